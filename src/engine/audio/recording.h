#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nm {

// What the player heard.
struct Recording {
    int sampleRate = 0;
    std::vector<int16_t> samples;  // left and right, interleaved

    // The bytes of a WAV file.
    std::string ToWav() const;
};

}  // namespace nm
