#pragma once

#include <cstdint>

namespace nm {

// What an object is to cameras and casts. Cameras cull Near, Middle and Far scenery at distances of their own.
enum class Layer : uint8_t { Default, Road, Barrier, Player, Traffic, Trigger, Debris, Near, Middle, Far };

constexpr int LayerCount = 32;

using LayerMask = uint32_t;
constexpr LayerMask AllLayers = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return ((LayerMask{1} << static_cast<int>(layers)) | ...);
}

}  // namespace nm
