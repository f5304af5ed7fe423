#pragma once

namespace nm {

// The tabs of the customise screen, and the showroom camera's states. None is the car list.
enum class CustomizeType { Color, Rim, Tire, Spoiler, Plate, None, Home, SelectCarMission, Power, Count };

constexpr int CustomizeTypeCount = static_cast<int>(CustomizeType::Count);

}  // namespace nm
