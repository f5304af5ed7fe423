/*
 * Runs the sound once a frame: it gathers voice states from the enabled sources, orders them by
 * priority, and hands them to the speakers, the offline recorder or both. Recording renders what
 * was just handed over, and only then do the sources move on. The worker exists only together with
 * the speakers, so a check for it covers both.
 */
#include "engine/audio/audio_system.h"

#include <stdexcept>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_reverb_zone.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_worker.h"
#include "engine/audio/mixer.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/platform/application.h"

namespace nm {
namespace {

Reverb StrongestReverbAt(const Vec3& point) {
    Reverb strongest;
    for (const AudioReverbZone* zone : Roster<AudioReverbZone>::all()) {
        const Reverb reverb = zone->ReverbAt(point);
        if (reverb.amount > strongest.amount) strongest = reverb;
    }
    return strongest;
}

}  // namespace

AudioSystem::AudioSystem(bool openSpeakers) {
    current = this;
    // The volume is static and would otherwise carry over from an earlier system.
    AudioListener::SetVolume(1);
    if (!openSpeakers) return;
    speakers = Mixer::OpenSpeakers();
    if (!speakers) {
        Log::Warning("There is no sound device: the game will be silent");
        return;
    }
    worker = std::make_unique<ClipWorker>();
    Application::onBackground().Connect(*this, [this](bool inBackground) { speakers->SetSuspended(inBackground); });
}

// Defined here, where Mixer and ClipWorker are complete types, as deleting them through unique_ptr
// needs.
AudioSystem::~AudioSystem() = default;

void AudioSystem::Prepare(AudioClipPtr clip) {
    if (current && current->worker && !current->speakers->Holds(clip)) current->worker->Add(std::move(clip));
}

void AudioSystem::LetGo(const AudioClipPtr& clip) {
    clip->LetGo();
    if (!current) return;
    for (Mixer* mixer : {current->speakers.get(), current->recorder.get()}) {
        if (mixer) mixer->LetGo(clip);
    }
}

void AudioSystem::StartRecording() {
    current->recorder = Mixer::OpenOffline();
    if (!current->recorder) throw std::runtime_error{"OpenAL cannot mix offline"};
    current->recording = {Mixer::OfflineRate, {}};
    current->recordedSeconds = 0;
}

Recording AudioSystem::StopRecording() {
    current->recorder.reset();
    return std::move(current->recording);
}

void AudioSystem::LateUpdate() {
    const float seconds = Time::unscaledDelta();
    if (speakers || recorder) Mix(seconds);
    if (recorder) Record(seconds);
    for (AudioSource* source : Roster<AudioSource>::all()) source->Advance(seconds);
}

void AudioSystem::Mix(float seconds) {
    const AudioListener* listener = Roster<AudioListener>::newest();
    const Transform* ears = listener ? &listener->transform() : nullptr;
    std::vector<VoiceState> voices;
    for (AudioSource* source : Roster<AudioSource>::all()) source->Describe(ears, seconds, voices);
    // Free channels go to the first voices in the list, so 10 comes before 128; equal numbers keep
    // their order.
    std::ranges::stable_sort(voices, {}, &VoiceState::priority);
    const Reverb reverb = ears ? StrongestReverbAt(ears->position()) : Reverb{};

    // The recorder gets the whole list before it is thinned out for the speakers: it makes missing
    // samples on the spot, so a recording leaves out no voice for being unready.
    if (recorder) recorder->Follow(voices, AudioListener::volume(), reverb);
    if (!speakers) return;
    // A clip that is still being made joins in when it is ready.
    std::erase_if(voices, [this](const VoiceState& voice) {
        if (speakers->Holds(voice.clip) || voice.clip->isGenerated()) return false;
        worker->Hurry(voice.clip);
        return true;
    });
    speakers->Follow(voices, AudioListener::volume(), reverb);
}

void AudioSystem::Record(float seconds) {
    recordedSeconds += seconds;
    const size_t mixed = recording.samples.size();
    // Counts from the total time, so that rounding does not add up: at 44100 Hz, steps of 7 ms
    // give 309 and then 308 stereo frames.
    recording.samples.resize(2 * static_cast<size_t>(RoundToInt(recordedSeconds * recording.sampleRate)));
    recorder->Render(std::span{recording.samples}.subspan(mixed));
}

}  // namespace nm
