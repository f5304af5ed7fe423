#include "engine/audio/audio_clip.h"

#include <algorithm>

namespace nm {

AudioClip::AudioClip(std::string name, Format format, Generator generator)
    : name_(std::move(name)), format_(format), generator(std::move(generator)) {}

const std::vector<int16_t>& AudioClip::samples() const {
    std::call_once(once, [this] {
        const std::vector<float> made = generator();
        samples_.resize(made.size());
        std::ranges::transform(made, samples_.begin(), [](float sample) {
            return static_cast<int16_t>(std::clamp(sample, -1.f, 1.f) * INT16_MAX);
        });
        generated = true;
    });
    return samples_;
}

}  // namespace nm
