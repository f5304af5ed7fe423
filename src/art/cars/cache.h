#pragma once

#include <map>

namespace nm {

// Things that are made on first use and then kept.
template <class Key, class Value>
class Cache {
public:
    const Value& Get(const Key& key, const auto& make) {
        const auto found = made.find(key);
        return found != made.end() ? found->second : made.emplace(key, make()).first->second;
    }

private:
    std::map<Key, Value> made;
};

}  // namespace nm
