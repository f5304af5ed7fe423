/*
 * Plays effects and music through the real managers and judges them by the recorded samples, the
 * music source's clip, time and volume, and the errors logged. The fixture boots the managers
 * before each test, and tests that restart the engine have to boot them again. Playback and fades
 * advance only as the tests run frames, so the lengths passed to Run decide which phase of a fade
 * is seen.
 */
#include <regex>
#include <set>

#include "art/sounds/sound_bank.h"
#include "core/audio/audio_listener_target.h"
#include "core/audio/music_manager.h"
#include "core/audio/sound_fx.h"
#include "core/audio/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/base/files.h"
#include "engine/base/resources.h"
#include "engine/base/time.h"
#include "support/engine_test.h"

namespace nm {
namespace {

class SoundManagers : public EngineTest {
protected:
    SoundManagers() { Boot(); }

    // Sounds are registered before the managers that use them are spawned, and the step gives
    // those a first frame. Restart leaves no managers behind, so a test calls this again after it.
    void Boot() {
        RegisterSounds();
        Spawn<SoundFX>();
        Spawn<SoundManager>();
        Spawn<MusicManager>();
        Step();
    }

    static AudioSource& music() { return *MusicManager::Instance()->GetComponent<AudioSource>(); }
    // Gives null when no temporary object for this clip exists, which is how the tests tell a
    // pooled play from a fallback.
    static GameObject* Temporary(const std::string& clip) {
        return SoundManager::Instance()->gameObject().Find("TempAudio - " + clip);
    }

    // Returns the largest sample of two recorded seconds. The crash is placed 500 units away, so a
    // loud result also shows that distance does not weaken it.
    int PeakOfACrash() {
        AudioSystem::StartRecording();
        SoundFX::crashSnd({500, 0, 0});
        Run(2);
        return std::ranges::max(AudioSystem::StopRecording().samples);
    }
};

TEST_F(SoundManagers, EveryEffectHasAClipOfItsOwn) {
    // The names are read from the header itself, so an effect added there is checked without a
    // change here.
    const std::string header = Files::Read(TestFile("../src/core/audio/sound_fx.h")).value();
    const std::regex clipName{"sfx_\\w+"};
    std::set<AudioClipPtr> clips;
    for (std::sregex_iterator match{header.begin(), header.end(), clipName}, end; match != end; ++match) {
        const AudioClipPtr clip = SoundManager::FindClip(match->str());
        // The insertion fails for a clip already in the set, so two names that share a clip are
        // caught as well as a name without one.
        EXPECT_TRUE(clip && clips.insert(clip).second) << match->str();
    }
    // Guards against a pattern that matches nothing, which would let the loop pass without a
    // check.
    EXPECT_GE(clips.size(), 32u);
}

TEST_F(SoundManagers, AnEffectIsHeardAnywhereAtTheVolumeAndThenRemoved) {
    // With music silent the peak belongs to the effect alone. The time scale of 0 shows that
    // effects play, and their temporary objects go, while the game stands still.
    MusicManager::SetVolume(0);
    Spawn<AudioListenerTarget>();
    Time::SetScale(0);
    SoundManager::SetVolume(0.5f);
    const int half = PeakOfACrash();
    SoundManager::SetVolume(0.25f);
    EXPECT_GT(half, 8000);
    EXPECT_NEAR(PeakOfACrash(), half / 2, 100);
    EXPECT_EQ(Temporary("sfx_crash"), nullptr);
}

TEST_F(SoundManagers, AFullPoolFallsBackToATemporaryObject) {
    // Ten plays at once fit in the pool, and the eleventh needs an object of its own.
    for (int i = 0; i < 10; ++i) SoundManager::Play("sfx_notice");
    EXPECT_EQ(Temporary("sfx_notice"), nullptr);
    SoundManager::Play("sfx_notice");
    EXPECT_NE(Temporary("sfx_notice"), nullptr);

    // After two seconds the notices have ended and their places in the pool are free again.
    Run(2);
    SoundManager::Play("sfx_win");
    EXPECT_EQ(Temporary("sfx_win"), nullptr);
    SoundManager::LoadAllSounds("Noises");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("[LoadAllSounds] Noises is not correct!?"));
}

TEST_F(SoundManagers, VolumesSurviveARestart) {
    EXPECT_EQ(SoundManager::volumeText(), "100%");
    EXPECT_EQ(MusicManager::volumeText(), "100%");
    SoundManager::SetVolume(0.125f);
    // Music is shown relative to its default of 0.75, so 0.375 reads as 50%. Effects have a
    // default of 1, and their 12.5% is shown as 12%.
    MusicManager::SetVolume(0.375f);

    // A start in another folder first, so that nothing can be left over in memory.
    const TemporaryFolder otherFolder;
    settings.dataFolder = otherFolder.path();
    Restart();
    Boot();
    EXPECT_EQ(SoundManager::volume(), 1);
    EXPECT_EQ(MusicManager::volume(), 0.75f);

    // Back in the first folder, the volumes saved there have to return.
    settings.dataFolder = folder.path();
    Restart();
    Boot();
    Run(2);
    EXPECT_EQ(SoundManager::volumeText(), "12%");
    EXPECT_EQ(MusicManager::volumeText(), "50%");
    EXPECT_FLOAT_EQ(music().volume(), 0.375f);
}

TEST_F(SoundManagers, OneTuneFadesOutBeforeTheNextFadesIn) {
    Run(2);
    // Home is already playing, so asking for it again must not start it over: its time stays past
    // two seconds.
    MusicManager::PlayMusic(true);
    Step();
    EXPECT_GT(music().time(), 2);
    EXPECT_FLOAT_EQ(music().volume(), 0.75f);

    MusicManager::PlayMusic(false);
    // Half a second in, the old tune is still the clip but nearly silent. The change of clip comes
    // only after that.
    Run(0.5f);
    EXPECT_EQ(music().clip()->name(), "home");
    EXPECT_LT(music().volume(), 0.05f);
    Run(1.7f);
    EXPECT_EQ(music().clip()->name(), "select_mode");
    EXPECT_FLOAT_EQ(music().volume(), 0.75f);
    // Running for the clip's whole length passes its end, so music that still plays has looped.
    Run(music().clip()->length());
    EXPECT_TRUE(MusicManager::IsPlaying());
}

TEST_F(SoundManagers, MusicIsSilentForARaceAndComesBackWhenHomeAsksDuringTheFade) {
    MusicManager::ScaleVolume(0);
    Run(2);
    // A new volume set while the scale is 0 must not be heard, but has to be remembered for when
    // the scale returns.
    MusicManager::SetVolume(0.5f);
    EXPECT_EQ(music().volume(), 0);

    MusicManager::ScaleVolume(1);
    Step();
    // The request comes one frame into the fade back, and must neither stop it nor leave it short
    // of the full 0.5.
    MusicManager::PlayMusic(true);
    Run(2);
    EXPECT_FLOAT_EQ(music().volume(), 0.5f);
}

TEST_F(SoundManagers, ARaceLetsTheTuneThatIsNotOnGoAndItPlaysAgainFromTheSameClip) {
    const AudioClipPtr home = music().clip(), selectMode = Resources<AudioClip>::Load("Music/select_mode");
    ASSERT_EQ(home->name(), "home");
    // As the sound thread makes them.
    home->samples();
    selectMode->samples();
    // Only the tune that is playing keeps its samples. The other clip object stays valid, and its
    // samples are made again when it is played.
    MusicManager::LetIdleTunesGo();
    EXPECT_TRUE(home->isGenerated());
    EXPECT_FALSE(selectMode->isGenerated());

    MusicManager::PlayMusic(false);
    Run(2.5f);
    EXPECT_EQ(music().clip(), selectMode);
    EXPECT_TRUE(MusicManager::IsPlaying());
}

TEST_F(SoundManagers, ZeroVolumePausesTheTuneWhereItIs) {
    Run(2);
    MusicManager::SetVolume(0);
    Run(1);
    EXPECT_FALSE(MusicManager::IsPlaying());
    MusicManager::SetVolume(0.2f);
    EXPECT_TRUE(MusicManager::IsPlaying());
    // A second passed at zero volume, yet the tune resumes near second 2, so it was paused and not
    // just muted.
    EXPECT_NEAR(music().time(), 2, 0.05f);
}

TEST_F(SoundManagers, TheListenerMovesUnderItsTarget) {
    GameObject& camera = GameObject::Create("camera");
    camera.transform().SetPosition({1, 2, 3});
    // There is no listener yet to follow the target, and that is an error rather than a silent
    // no-op.
    EXPECT_THROW(AudioListenerTarget::LookTarget(camera.transform()), std::logic_error);

    auto& listener = Spawn<AudioListenerTarget>();
    AudioListenerTarget::LookTarget(camera.transform());
    camera.transform().Translate({0, 0, 10});
    // The target went from z 3 to 13, and the listener's position follows without a frame in
    // between.
    EXPECT_EQ(listener.transform().position(), Vec3(1, 2, 13));
}

}  // namespace
}  // namespace nm
