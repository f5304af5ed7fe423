#pragma once

namespace nm {

// The steps in which a vehicle's meshes are made, in rising order of cost.
enum class Fineness { Far, Traffic, Rival, Race, Showroom };

// The value of a setting at a fineness.
template <class T>
constexpr T ByFineness(Fineness fineness, T far, T traffic, T rival, T race, T showroom) {
    const T values[] = {far, traffic, rival, race, showroom};
    return values[static_cast<int>(fineness)];
}

}  // namespace nm
