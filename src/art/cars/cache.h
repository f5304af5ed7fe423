#pragma once

#include <map>
#include <memory>

namespace nm {

// Things that are made on first use and then kept.
template <class Key, class Value>
class Cache {
public:
    const Value& Get(const Key& key, const auto& make) {
        const auto found = made.find(key);
        return found != made.end() ? found->second : made.emplace(key, make()).first->second;
    }

    bool Has(const Key& key) const { return made.contains(key); }

private:
    std::map<Key, Value> made;
};

// Things that are made on first use and kept for as long as something else holds them.
template <class Key, class Value>
class WeakCache {
public:
    std::shared_ptr<Value> Get(const Key& key, const auto& make) {
        std::weak_ptr<Value>& entry = made[key];
        std::shared_ptr<Value> value = entry.lock();
        if (!value) entry = value = make();
        return value;
    }

    // The value while something holds it, else none.
    std::shared_ptr<Value> Find(const Key& key) const {
        const auto found = made.find(key);
        return found != made.end() ? found->second.lock() : nullptr;
    }

private:
    std::map<Key, std::weak_ptr<Value>> made;
};

}  // namespace nm
