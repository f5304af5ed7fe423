/*
 * Renders one band of an engine voice as a loop without a seam. FiringPulses lays out the pressure
 * of each firing, Exhaust colours it sample by sample, and RenderEngineLoop adds the whine and
 * sets the level. Whatever repeats must fit the loop a whole number of times, so the length is
 * derived from a rounded count of cycles.
 */
#include "art/sounds/engine_voice.h"

#include "art/sounds/dsp.h"

#include <algorithm>
#include <cmath>

namespace nm {
namespace {

// Long enough that the ear does not pick out the repeat.
constexpr float NominalLoopSeconds = 2;
constexpr float LowestAudibleHz = 35;
constexpr double LimiterCutsPerLoop = 24;
constexpr float LimiterDepth = 0.3f;

// One cycle is two turns of the crankshaft, in which every cylinder fires once.
float CyclesPerSecond(const EngineVoice& voice, const EngineBand& band) {
    return voice.topRpm * band.revs / 120;
}

int CycleCount(const EngineVoice& voice, const EngineBand& band) {
    // With 6200 top revs, a band at 0.35 runs 18.08 cycles a second. Two seconds would hold 36.17,
    // so 36 are kept and the loop lasts 1.99 s.
    return std::max(1, static_cast<int>(std::lround(NominalLoopSeconds * CyclesPerSecond(voice, band))));
}

// The pressure at the exhaust ports. Pulses near the end run on into the start.
std::vector<float> FiringPulses(const EngineVoice& voice, const EngineBand& band) {
    constexpr float TimingJitter = 0.12f;
    constexpr float UnevenTiming = 0.25f;
    constexpr float PulseSpan = 9;  // in widths, after which a pulse has died away

    std::vector<float> pressure(dsp::FrameCount(EngineLoopLength(voice, band)));
    const size_t firings = CycleCount(voice, band) * voice.firing.size();
    const double interval = static_cast<double>(pressure.size()) / static_cast<double>(firings);
    // A load above 1 extrapolates: at 1.6 the factor is 0.7, so a straining engine gets narrower
    // pulses than one at full throttle.
    const float width = static_cast<float>(interval) * voice.pulseWidth * std::lerp(1.5f, 1.0f, band.load);
    const float roughness = voice.roughness * std::lerp(1.8f, 1.0f, band.load);
    // Seeded from the count, so the same voice and band give the same loop each time.
    dsp::Noise noise(static_cast<std::uint32_t>(firings));

    for (size_t firing = 0; firing < firings; ++firing) {
        const float cylinder = voice.firing[firing % voice.firing.size()];
        float strength = cylinder * (1 + roughness * noise.Next());
        const double late = (1 - cylinder) * UnevenTiming + TimingJitter * roughness * noise.Next();
        // The added 1 leaves room for a negative `late`, as the start is cast to an unsigned index
        // below.
        const double start = (static_cast<double>(firing) + 1 + late) * interval;
        if (band.limiter)
            strength *= 1 + LimiterDepth * dsp::Sine(LimiterCutsPerLoop * start / static_cast<double>(pressure.size()));

        for (auto i = static_cast<size_t>(std::ceil(start)); static_cast<double>(i) < start + width * PulseSpan; ++i) {
            const float age = static_cast<float>(static_cast<double>(i) - start) / width;
            // The pulse rises to its full strength one width after the start and is down to about
            // 0.3% after nine.
            pressure[i % pressure.size()] += strength * age * std::exp(1 - age) * (1 + voice.rasp * noise.Next());
        }
    }
    return pressure;
}

// Pipes, a little distortion, and the muffler.
class Exhaust {
public:
    Exhaust(const EngineVoice& voice, const EngineBand& band)
        : voice(voice),
          drive(voice.drive * std::lerp(0.5f, 1.0f, band.load)),
          muffler(dsp::FilterMode::LowPass,
                  voice.brightness * std::lerp(0.35f, 1.0f, band.revs) * std::lerp(0.5f, 1.0f, band.load), 0.7f) {
        for (const auto& resonance : voice.resonances)
            pipes.emplace_back(dsp::FilterMode::BandPass, resonance.hz, resonance.q);
    }

    float Process(float pressure) {
        // The pulses push mostly one way, so the steady part is removed before they are distorted.
        // The outlet does the same for what the distortion adds.
        const float pulses = inlet.Process(pressure);
        float sound = pulses;
        for (size_t i = 0; i < pipes.size(); ++i) sound += pipes[i].Process(pulses) * voice.resonances[i].gain;
        return outlet.Process(muffler.Process(dsp::Saturate(sound * drive)));
    }

private:
    // Only referred to, so the voice must outlive this. Its resonances are matched to the pipes by
    // index.
    const EngineVoice& voice;
    float drive;
    dsp::Filter muffler;
    dsp::Filter inlet{dsp::FilterMode::HighPass, LowestAudibleHz, 0.7f};
    dsp::Filter outlet{dsp::FilterMode::HighPass, LowestAudibleHz, 0.7f};
    std::vector<dsp::Filter> pipes;
};

}  // namespace

float EngineLoopLength(const EngineVoice& voice, const EngineBand& band) {
    return static_cast<float>(CycleCount(voice, band)) / CyclesPerSecond(voice, band);
}

std::vector<float> RenderEngineLoop(const EngineVoice& voice, const EngineBand& band) {
    std::vector<float> samples = FiringPulses(voice, band);
    Exhaust exhaust(voice, band);
    // The end goes through first, which leaves the pipes ringing as they will be when the loop comes round.
    for (size_t i = samples.size() * 3 / 4; i < samples.size(); ++i) exhaust.Process(samples[i]);

    // Rounded to whole turns per loop, so that the whine meets its own start at the seam.
    const double whineTurns = std::round(voice.whineOrder * static_cast<float>(CycleCount(voice, band)));
    const double whineStep = whineTurns / static_cast<double>(samples.size());
    const float whine = voice.whine * std::lerp(0.4f, 1.0f, band.load);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = exhaust.Process(samples[i]) + whine * dsp::Sine(static_cast<double>(i) * whineStep);

    dsp::Normalise(samples, 1, band.level);
    return samples;
}

}  // namespace nm
