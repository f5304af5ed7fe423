#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/recording.h"
#include "engine/base/ref.h"
#include "engine/engine_system.h"

namespace nm {

class ClipWorker;
class Mixer;

// Moves every source on through its sounds, and has them mixed for whoever listens: the speakers, a recording, or
// nobody, which costs nothing.
class AudioSystem : public EngineSystem, public Referable {
public:
    // Without a sound device the game is silent, and otherwise the same.
    explicit AudioSystem(bool openSpeakers);
    ~AudioSystem() override;

    // Has the clip's samples made in the background, if there are speakers to hear it and they do not hold it yet.
    static void Prepare(AudioClipPtr clip);
    // Lets go of the clip's samples, and of the speakers' and the recording's copies once nothing plays it. It is made
    // again when it is next prepared or heard.
    static void LetGo(const AudioClipPtr& clip);

    // Mixes the frames in between offline, at the pace of the game's clock. Throws std::runtime_error if it cannot.
    static void StartRecording();
    static Recording StopRecording();

    void LateUpdate() override;

private:
    void Mix(float seconds);
    void Record(float seconds);

    static inline Ref<AudioSystem> current;
    std::unique_ptr<Mixer> speakers;
    std::unique_ptr<ClipWorker> worker;  // with the speakers
    std::unique_ptr<Mixer> recorder;
    Recording recording;
    double recordedSeconds = 0;
};

}  // namespace nm
