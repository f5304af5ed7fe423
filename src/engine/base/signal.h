#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/ref.h"

namespace nm {

// An event with any number of listeners, called in the order they connected. A connection ends with its owner.
// A listener may connect, disconnect or destroy the signal itself; one added during an Emit hears the next.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { Clear(); }

    void Connect(const Referable& owner, std::function<void(Args...)> listener) {
        std::erase_if(connections, [](const auto& connection) { return !connection->owner; });
        connections.push_back(std::make_shared<Connection>(Connection{owner, std::move(listener)}));
    }

    template <class Owner, class Base, class... Params>
    void Connect(Owner& owner, void (Base::*method)(Params...)) {
        Connect(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    // Ends every connection of that owner.
    void Disconnect(const Referable& owner) {
        for (const auto& connection : connections) {
            if (connection->owner.get() == &owner) connection->owner = nullptr;
        }
    }

    void Clear() {
        for (const auto& connection : connections) connection->owner = nullptr;
        connections.clear();
    }

    bool hasListeners() const {
        for (const auto& connection : connections) {
            if (connection->owner) return true;
        }
        return false;
    }

    void Emit(Args... args) const {
        const auto current = connections;
        for (const auto& connection : current) {
            if (connection->owner) connection->listener(args...);
        }
    }

private:
    struct Connection {
        Ref<const Referable> owner;
        std::function<void(Args...)> listener;
    };

    std::vector<std::shared_ptr<Connection>> connections;
};

}  // namespace nm
