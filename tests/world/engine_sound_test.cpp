/*
 * Tests the engine and nitro sounds on a straight road, partly by analysing recorded output and
 * partly by checking which sound layers have a source and how loud they are. Keys, speeds and
 * volumes are set first, then time is run so that the sound can follow before it is checked.
 */
#include "core/audio/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/clip_worker.h"
#include "engine/render/camera.h"
#include "track_test.h"
#include "world/vehicles/sound/layered_engine_sound.h"

namespace nm {
namespace {

// This has to match the rate of the recording, or the notes found would be off by the ratio of the
// two.
constexpr float SampleRate = 44100;

class EngineSoundTest : public TrackTest {
protected:
    EngineSoundTest() { BuildStraightRoad(); }

    // The strongest note of the next tenth of a second, in the range of a four-cylinder engine's firing.
    float ListenForNote() {
        AudioSystem::StartRecording();
        Run(0.1f);
        const auto samples = AudioSystem::StopRecording().samples;
        float note = 0, strongest = 0;
        // Compares the recording with a cosine and a sine at each whole hertz from 110 to 259. The
        // length of the summed pair is the strength of that note, whatever its phase.
        for (float hz = 110; hz < 260; hz += 1) {
            Vec2 sum{0};
            // The samples are in pairs, one for each channel; only the first of each pair is used.
            for (size_t i = 0; i < samples.size() / 2; ++i) {
                const float phase = 2 * Pi * hz * i / SampleRate;
                sum += Vec2{std::cos(phase), std::sin(phase)} * static_cast<float>(samples[2 * i]);
            }
            if (glm::length(sum) > strongest) std::tie(note, strongest) = std::pair{hz, glm::length(sum)};
        }
        // Silence gives 0, since no sum is then longer than the starting value.
        return note;
    }
};

TEST_F(EngineSoundTest, PitchClimbsThroughEachGearAndDropsAtTheChange) {
    const VehiclePropManager& car = StartPlayer(SlowestCar);
    Input::PostKey(Key::Up, true);
    float lastTop = 0;
    for (int gear = 3; gear <= 5; ++gear) {
        ASSERT_TRUE(RunUntil([&] { return car.vehicleAudio.m_gear() == gear; }));
        Run(0.2f);
        const float bottom = ListenForNote();
        // The top note is taken at 94% of the speed for changing up, while the gear still holds.
        ASSERT_TRUE(
            RunUntil([&] { return car.vehicleAudio.m_engineRpm() > 0.94f * car.vehicleAudio.engine.gearUpRpm; }));
        const float top = ListenForNote();
        EXPECT_GT(top, bottom * 1.06f) << gear;
        // `lastTop` is 0 only in the first gear measured. After that a gear must start more than
        // 5% below the top of the one before: after a top of 200 Hz, below 190.
        EXPECT_TRUE(lastTop == 0 || bottom < lastTop * 0.95f) << gear;
        lastTop = top;
    }
}

TEST_F(EngineSoundTest, LayersExistOnlyWhileTheyCanBeHeard) {
    const VehiclePropManager& player = StartPlayer(SlowestCar);
    const LayeredSoundBase& sound = *player.GetComponent<LayeredSoundBase>();
    Run(1);
    EXPECT_TRUE(sound.source(EngineLayer::Idle));
    EXPECT_FALSE(sound.source(EngineLayer::LowOn));

    // The player has not touched the gas yet, so the rival is heard at first and then leaves it
    // behind.
    const VehiclePropManager& rival = StartRival(1, 20, LaneX(0));
    const LayeredSoundBase& rivalSound = *rival.GetComponent<LayeredSoundBase>();
    Run(0.7f);
    EXPECT_TRUE(rivalSound.source(EngineLayer::HighOn));
    Run(2);
    EXPECT_FALSE(rivalSound.source(EngineLayer::HighOn)) << "out of earshot";

    // With the gas held, the idle and off-gas layers must lose their sources; letting go has to
    // bring the off-gas one back within 0.4 seconds.
    Input::PostKey(Key::Up, true);
    Run(10);
    EXPECT_FALSE(sound.source(EngineLayer::Idle) || sound.source(EngineLayer::HighOff));
    Input::PostKey(Key::Up, false);
    Run(0.4f);
    EXPECT_TRUE(sound.source(EngineLayer::HighOff));

    SoundManager::SetVolume(0);
    Step();
    EXPECT_FALSE(sound.source(EngineLayer::HighOn));
    // The volume is set through a static call, so it is put back for whatever runs next.
    SoundManager::SetVolume(1);
}

TEST_F(EngineSoundTest, LimiterDrownsTheHighBandAndAPressCanShudder) {
    auto& sound = Spawn<LayeredEngineSound>(LayeredSoundConfig::Load("coupe"));
    // No car is involved: the test sets the engine speed and the pedal itself, and calls
    // `_OnUpdate` once a frame.
    sound.engineCurrentRPM = sound.maxRPMLimit;
    sound.engineShakeSetting = LayeredEngineSound::EngineShake::AlwaysOn;
    sound.gasPedalPressing = true;
    // Keeps the deepest dip of the pedal over the 120 frames. It must fall to about 0.65 although
    // the pedal is held, and be back at 1 by the end.
    float lowestPedal = 1;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        sound._OnUpdate();
        lowestPedal = std::min(lowestPedal, sound.gasPedalValue);
    }
    EXPECT_NEAR(lowestPedal, 0.65f, 0.03f);
    EXPECT_NEAR(sound.gasPedalValue, 1, 0.01f);
    // At the limit the high layer plays at 1 / 3.3, about 0.30 of full volume.
    EXPECT_NEAR(sound.source(EngineLayer::HighOn)->volume(), 1 / 3.3f, 1e-3);
}

TEST_F(EngineSoundTest, NitroHissFadesInAndOutAndOnlyInARace) {
    VehicleNitro& nitro = StartPlayer(SlowestCar).vehicleNitro;
    nitro.boostSnd.maxVolume = nitro.boostSnd.onRate = 1;
    nitro.useEffect = true;
    nitro.SetBoostSuccess(true);
    Run(0.5f);
    // A straight climb of 1 a second would stand at 0.5 by now; the expected 0.25 shows that the
    // fade starts more gently.
    EXPECT_NEAR(nitro.boostSnd.snd->volume(), 0.25f, 0.02f);
    // The boost is left on, so the end of the race alone must silence the hiss.
    race->racing = false;
    Run(0.5f);
    EXPECT_FALSE(nitro.boostSnd.snd->isPlaying());
}

}  // namespace
}  // namespace nm
