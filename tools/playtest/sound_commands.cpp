/*
 * Adds a playtest command that records the game's sound while it runs for a number of seconds, and
 * writes that as a WAV file of just that length.
 */
#include <fmt/core.h>

#include "engine/audio/audio_system.h"
#include "engine/base/files.h"
#include "playtest/commands.h"

namespace nm {

void AddSoundCommands(Playtest& playtest) {
    playtest.AddCommand("listen FILE.wav S", [&](const Arguments& args) {
        const std::string& path = args.Word(0);
        const float seconds = args.Number(1);
        AudioSystem::StartRecording();
        playtest.Wait(seconds);
        // Stopped first, as the length is counted at the recording's own rate: 2 s at 48000 a
        // second make 192000 values, two for each moment.
        Recording heard = AudioSystem::StopRecording();
        // No frames run in the background: that time is silence.
        heard.samples.resize(2 * static_cast<size_t>(RoundToInt(std::max(seconds, 0.f) * heard.sampleRate)));
        if (const auto error = Files::WriteAtomically(path, heard.ToWav())) {
            throw PlaytestFailure{fmt::format("cannot write {}: {}", path, error.message())};
        }
    });
}

}  // namespace nm
