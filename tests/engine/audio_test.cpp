/*
 * Plays sine tones through the mixer and judges the result by level, pitch and continuity, with
 * margins for rounding and blending. Most audio tests use the fixture to spawn sources, run the
 * engine while the mix is recorded, and reduce the second half of the recording to a few figures.
 * Clips are given as a length plus a generator, so some tests also count or hold back the
 * generator to see when samples are really made. The worker tests at the end use no engine and
 * synchronise through flags instead.
 */
#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_reverb_zone.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/clip_worker.h"
#include "engine/base/time.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace nm {
namespace {

constexpr int Rate = 44100;
constexpr float ToneHz = 440;
// The RMS of a sine is its peak divided by the square root of two, so a peak of 0.5 gives about
// 0.354.
constexpr float ToneRms = 0.5f / 1.4142f;

// The length is fixed at once but the samples are computed only when the generator runs. One
// second holds 440 whole cycles, so a loop's end meets its start without a jump; a length with a
// broken cycle would click when looped.
AudioClipPtr Tone(float seconds = 1) {
    const int frames = RoundToInt(seconds * Rate);
    return std::make_shared<AudioClip>("tone", AudioClip::Format{frames}, [frames] {
        std::vector<float> samples(frames);
        for (int i = 0; i < frames; ++i) samples[i] = 0.5f * std::sin(2 * Pi * ToneHz * i / Rate);
        return samples;
    });
}

// Measures the second half of a recording, when everything has settled.
struct Heard {
    float left = 0;  // RMS
    float right = 0;
    float hz = 0;

    // Samples interleave left and right, so a quarter of their count is half of the frames. One
    // second gives 88200 samples and frames = 22050, and the loop reads indices 44100 to 88198. An
    // empty recording leaves every figure at zero.
    explicit Heard(const Recording& recording) {
        const auto& samples = recording.samples;
        const size_t frames = samples.size() / 4;
        for (size_t i = frames * 2; i < frames * 4; i += 2) {
            left += std::pow(samples[i] / 32768.f, 2.f) / frames;
            right += std::pow(samples[i + 1] / 32768.f, 2.f) / frames;
            // Counts upward zero crossings of the left channel, one per cycle. Over half a second
            // each adds 44100 / 22050 = 2 Hz, which is why the pitch checks allow a few hertz.
            if (samples[i - 2] < 0 && samples[i] >= 0) hz += static_cast<float>(Rate) / frames;
        }
        left = std::sqrt(left);
        right = std::sqrt(right);
    }
};

class Audio : public EngineTest {
protected:
    AudioSource& PlayLoop() {
        auto& source = Spawn<AudioSource>();
        source.SetClip(Tone());
        source.loop = true;
        source.Play();
        return source;
    }

    // What a test changes just before the call has the first half of the run to settle; only the
    // rest is measured.
    Heard Listen(float seconds = 1) {
        AudioSystem::StartRecording();
        Run(seconds);
        return Heard{AudioSystem::StopRecording()};
    }
};

TEST_F(Audio, TheMixHoldsPitchAndVolume) {
    AudioSource& source = PlayLoop();
    const Heard plain = Listen();
    EXPECT_NEAR(plain.hz, ToneHz, 3);
    EXPECT_NEAR(plain.left, ToneRms, 0.04f);
    EXPECT_NEAR(plain.right, plain.left, 0.001f);

    source.SetPitch(1.5f);
    // The fade ends after 0.2 s, before the measured half begins at 0.5 s. Source and listener
    // volume multiply, 0.5 * 0.5, hence the ratio of 0.25 below.
    Tweens::Volume(source, source, 0.5f, 0.2f);
    AudioListener::SetVolume(0.5f);
    const Heard changed = Listen();
    EXPECT_NEAR(changed.hz, ToneHz * 1.5f, 3);
    EXPECT_NEAR(changed.left / plain.left, 0.25f, 0.01f);
}

TEST_F(Audio, APileUpIsLimitedRatherThanClipped) {
    // Six tones begun together add up to a peak of 3, far over full scale. The lower bound also
    // rules out a limiter that turns the mix down too much.
    for (int i = 0; i < 6; ++i) PlayLoop();
    // A sine at full scale measures 0.71; one with its tops cut off, up to 1.
    EXPECT_THAT(Listen().left, testing::AllOf(testing::Gt(0.5f), testing::Lt(0.72f)));
}

TEST_F(Audio, ASourceInSpaceIsPannedAndFadesWithDistance) {
    auto& listener = Spawn<AudioListener>();
    AudioSource& source = PlayLoop();
    source.spatialBlend = 1;
    source.transform().SetPosition({1, 0, 0});
    const Heard near = Listen();
    EXPECT_GT(near.right, 3 * near.left);

    source.transform().SetPosition({4, 0, 0});
    // Turning the listener half way round puts the source at its left, so the left ear is now
    // compared with what the right one heard. Four times the distance leaves a quarter of the
    // level.
    listener.transform().SetEulerAngles({0, 180, 0});
    EXPECT_NEAR(Listen().left, near.right / 4, 0.01f);

    source.rolloff = AudioRolloff::Linear;
    // The source stands exactly at the distance where the linear falloff reaches silence.
    source.maxDistance = 4;
    EXPECT_LT(Listen().left, 0.001f);
}

TEST_F(Audio, AnApproachingSourceSoundsHigher) {
    Spawn<AudioListener>();
    AudioSource& source = PlayLoop();
    source.spatialBlend = 1;
    // Keeps the whole path within the minimum distance, so that the level does not change on the
    // way.
    source.minDistance = 100;
    source.transform().SetPosition({0, 0, 100});
    // From 100 to 20 in 2 s is a steady 40 units a second towards the listener. With sound
    // travelling at 343, the tone rises to 440 * 343 / 303, about 498 Hz. An uneven ease would
    // make the pitch drift while it is measured.
    Tweens::Move(source, source.transform(), {0, 0, 20}, 2).SetEase(Ease::Linear);
    EXPECT_NEAR(Listen().hz, ToneHz * 343 / (343 - 40), 4);
}

TEST_F(Audio, AReverbZoneRingsOnOnlyAroundTheListener) {
    Spawn<AudioListener>();
    auto& zone = Spawn<AudioReverbZone>();
    zone.preset = ReverbPreset::Tunnel;
    auto& source = Spawn<AudioSource>();
    source.spatialBlend = 1;
    // The tone lasts 0.2 s and measuring starts at 0.5 s, so whatever is heard then is the
    // reverb's tail.
    source.PlayOneShot(Tone(0.2f));
    EXPECT_GT(Listen().left, 0.003f);

    zone.transform().SetPosition({0, 0, 50});
    source.PlayOneShot(Tone(0.2f));
    EXPECT_LT(Listen().left, 0.0002f);
}

TEST_F(Audio, LoopsComeAndGoWithoutAClick) {
    AudioSystem::StartRecording();
    AudioSource& source = PlayLoop();
    Step(7);
    source.Pause();
    Step(7);
    source.UnPause();
    Step(7);
    source.gameObject().Destroy();
    Step(7);
    const auto samples = AudioSystem::StopRecording().samples;

    // A sine climbs fastest at its zero crossing, by peak * 2 * Pi * hz / Rate per frame: here
    // 16384 * 0.0627, about 1027. A sound cut off or started in mid-wave could jump by many times
    // that.
    constexpr float SteepestStepOfTheTone = 0.5f * 32768 * 2 * Pi * ToneHz / Rate;
    for (size_t i = 2; i < samples.size(); ++i) {
        ASSERT_LT(std::abs(samples[i] - samples[i - 2]), 1.2f * SteepestStepOfTheTone) << i;
    }
    // Silence would pass the check on steps too, so the tone must have been heard, and must have
    // faded out by the end.
    EXPECT_GT(std::ranges::max(samples), 10000);
    EXPECT_NEAR(samples.back(), 0, 2);
}

TEST_F(Audio, SourcesKeepTimeWithNoDeviceAndAStoppedGame) {
    // With game time stopped, sources still have to advance.
    Time::SetScale(0);
    auto& source = Spawn<AudioSource>();
    source.SetClip(Tone());
    source.SetPitch(2);
    source.Play();
    Run(0.25f);
    source.Pause();
    Run(1);
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    // At double pitch 0.25 s played covers 0.5 s of the clip, and the second spent paused adds
    // nothing. Another 0.2 s reaches 0.9, still playing; 0.1 s more passes the clip's end at 1.
    EXPECT_NEAR(source.time(), 0.5f, 0.01f);
    Run(0.2f);
    EXPECT_TRUE(source.isPlaying());
    Run(0.1f);
    EXPECT_FALSE(source.isPlaying());

    source.PlayOneShot(source.clip());
    EXPECT_TRUE(source.isPlaying());
    source.SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    // Position and end were kept without the samples ever being made.
    EXPECT_FALSE(source.clip()->isGenerated());
}

TEST_F(Audio, AClipIsHeldOnceWhereItIsHeardAndALetGoOneIsMadeAgainTheSameWhenHeardAgain) {
    int made = 0;
    const AudioClipPtr tone = Tone(0.25f);
    const auto clip = std::make_shared<AudioClip>("counted", tone->format(), [&made, &tone] {
        ++made;
        return std::vector<float>(tone->samples().begin(), tone->samples().end());
    });
    auto& source = Spawn<AudioSource>();
    source.SetClip(clip);
    const auto heard = [&] {
        // The run outlasts the 0.25 s clip, which leaves silence between plays for the search for
        // onsets below.
        source.Play();
        Run(0.4f);
    };
    AudioSystem::StartRecording();
    heard();
    EXPECT_FALSE(clip->isGenerated());  // the recording has its own copy
    heard();
    EXPECT_EQ(made, 1);
    AudioSystem::LetGo(clip);
    Step(2);
    heard();
    EXPECT_EQ(made, 2);
    const std::vector<int16_t> recorded = AudioSystem::StopRecording().samples;

    // The three plays sound alike, the one made again too, but for what the mixer rounds.
    const auto quiet = [](int16_t sample) { return std::abs(sample) <= 2; };
    // Counted in interleaved samples: 400 are 200 frames, about two cycles of the tone, so its own
    // zero crossings never pass for a pause. 17640 are 0.2 s, which ends before the clip does.
    constexpr size_t Pause = 400, Heard = 2 * Rate / 5;
    std::vector<size_t> onsets;
    for (size_t i = 0; i < recorded.size(); ++i) {
        // The window is cut short near the start of the recording so that it does not reach before
        // index 0.
        if (!quiet(recorded[i]) && std::all_of(&recorded[i - std::min(i, Pause)], &recorded[i], quiet))
            onsets.push_back(i);
    }
    ASSERT_EQ(onsets.size(), 3u);
    // Guards the reads below: the last onset is the furthest, so if its stretch fits, the earlier
    // ones do too.
    ASSERT_LE(onsets.back() + Heard, recorded.size());
    for (const size_t onset : onsets) {
        int most = 0;
        for (size_t i = 0; i < Heard; ++i)
            most = std::max(most, std::abs(recorded[onsets[0] + i] - recorded[onset + i]));
        EXPECT_LE(most, 8) << onset;
    }
}

TEST(ClipWorker, AClipLetGoWhileItIsBeingMadeStaysMadeRatherThanHaveTheFrameWait) {
    std::atomic<bool> started = false, release = false;
    const auto clip = std::make_shared<AudioClip>("slow", AudioClip::Format{1}, [&] {
        started = true;
        while (!release) std::this_thread::yield();
        return std::vector<float>{0.5f};
    });
    ClipWorker worker;
    worker.Add(clip);
    while (!started) std::this_thread::yield();
    // The generator is still held here and is released only on the next line, so a call that
    // waited for it would hang the test.
    clip->LetGo();
    release = true;
    while (!clip->isGenerated()) std::this_thread::yield();
    EXPECT_EQ(clip->samples().size(), 1u);
}

TEST(ClipWorker, MakesEveryClipThatItIsGiven) {
    const AudioClipPtr queued = Tone(), hurried = Tone();
    ClipWorker worker;
    worker.Add(queued);
    worker.Hurry(hurried);
    while (!queued->isGenerated() || !hurried->isGenerated()) std::this_thread::yield();
    EXPECT_EQ(queued->samples().size(), static_cast<size_t>(Rate));
}

}  // namespace
}  // namespace nm
