#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace nm {

class Referable;

// A slot in the table of living things, and which of that slot's tenants is meant.
struct RefId {
    uint32_t index = 0;
    uint32_t generation = 0;  // never 0 for a living thing

    Referable* Resolve() const;
    bool operator==(const RefId&) const = default;
};

// The base of whatever a Ref can point at. Main thread only.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    RefId refId() const { return id; }

protected:
    Referable();
    ~Referable() { ExpireRefs(); }

    // Turns every Ref to this null, ahead of the destructors.
    void ExpireRefs();

private:
    RefId id;
};

[[noreturn]] void FailOnNullRef();

// A pointer that turns null once its target is gone. Keep one for whatever may not outlive you.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id(target ? target->refId() : RefId{}) {}
    Ref(T& target) : id(target.refId()) {}

    T* get() const { return static_cast<T*>(id.Resolve()); }
    T& operator*() const {
        T* target = get();
        if (!target) FailOnNullRef();
        return *target;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return id.Resolve() != nullptr; }
    bool operator==(const Ref& other) const { return id.Resolve() == other.id.Resolve(); }

private:
    RefId id;
};

}  // namespace nm
