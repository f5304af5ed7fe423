#pragma once

namespace nm {

enum class ReverbPreset { Off, Room, Hangar, Tunnel, City };

// The space that the listener is in.
struct Reverb {
    ReverbPreset preset = ReverbPreset::Off;
    float amount = 0;  // 0..1
};

}  // namespace nm
