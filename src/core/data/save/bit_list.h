#pragma once

#include <cstdint>
#include <vector>

// A list of flags is saved as one number: flag i is bit i.
namespace nm {

constexpr int MaxSavedFlags = 32;  // further flags are lost

inline int SaveBoolList(const std::vector<bool>& bools) {
    std::uint32_t mask = 0;
    for (int i = 0; i < std::ssize(bools) && i < MaxSavedFlags; ++i) mask |= std::uint32_t{bools[i]} << i;
    return static_cast<int>(mask);
}

inline std::vector<bool> RetrieveBoolList(int savedData, std::size_t count) {
    std::vector<bool> bools(count);
    for (int i = 0; i < std::ssize(bools) && i < MaxSavedFlags; ++i) bools[i] = (savedData >> i & 1) != 0;
    return bools;
}

}  // namespace nm
