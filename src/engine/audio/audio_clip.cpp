#include "engine/audio/audio_clip.h"

#include <algorithm>

namespace nm {

AudioClip::AudioClip(std::string name, Format format, Generator generator)
    : name_(std::move(name)), format_(format), generator(std::move(generator)) {}

const std::vector<int16_t>& AudioClip::samples() const {
    const std::lock_guard lock{making};
    if (generated) return samples_;
    const std::vector<float> made = generator();
    samples_.resize(made.size());
    std::ranges::transform(made, samples_.begin(), [](float sample) {
        return static_cast<int16_t>(std::clamp(sample, -1.f, 1.f) * INT16_MAX);
    });
    generated = true;
    return samples_;
}

void AudioClip::LetGo() const {
    // One that the sound thread is making now stays made, rather than have the frame wait for it.
    const std::unique_lock lock{making, std::try_to_lock};
    if (!lock) return;
    generated = false;
    samples_ = {};
}

}  // namespace nm
