#pragma once

#include <vector>

namespace nm {

// The enabled components of one type, oldest first, for the system that serves them. They add themselves in
// OnEnable and leave in OnDisable, so walk a copy if game code can run meanwhile.
template <class T>
class Roster {
public:
    static void Add(T& member) { members.push_back(&member); }
    static void Remove(T& member) { std::erase(members, &member); }
    static const std::vector<T*>& all() { return members; }
    static T* newest() { return members.empty() ? nullptr : members.back(); }

private:
    static inline std::vector<T*> members;
};

}  // namespace nm
