#pragma once

#include <functional>

#include "engine/base/ref.h"

namespace nm {

class AudioSource;

// A looping sound whose volume and pitch glide towards an on or an off setting. Rates are per second.
class ConditionalSound {
public:
    explicit ConditionalSound(AudioSource* source = nullptr, float maxVolume = 1, float onRate = 1, float offRate = 1);

    std::function<bool()> condition = [] { return false; };
    Ref<AudioSource> snd;
    float maxVolume;
    float volumePower = 2;
    float onRate;
    float offRate;
    float onPitch = 1;
    float offPitch = 1;
    float onPitchRate = 1;
    float offPitchRate = 1;

    // Once a frame.
    void Update();

private:
    float volume = 0;  // before volumePower
    float pitch = 1;
};

}  // namespace nm
