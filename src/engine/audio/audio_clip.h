#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace nm {

// A sound. Its length is known at once; its samples are made only when somebody is there to hear them, and can be let
// go and made again, the same, when somebody needs them again. Clips are shared by path:
// `Resources<AudioClip>::Load("Sounds/sfx_click")`.
class AudioClip {
public:
    struct Format {
        int frames = 0;
        int channels = 1;  // only a mono clip can be placed in space
        int sampleRate = 44100;
    };
    // Interleaved, in -1..1. Runs on any thread, and gives the same each time.
    using Generator = std::function<std::vector<float>()>;

    AudioClip(std::string name, Format format, Generator generator);

    const std::string& name() const { return name_; }
    const Format& format() const { return format_; }
    // Seconds.
    float length() const { return static_cast<float>(format_.frames) / static_cast<float>(format_.sampleRate); }

    // Makes them, or waits for the thread that does. Good until they are let go.
    const std::vector<int16_t>& samples() const;
    bool isGenerated() const { return generated; }
    // Main thread only, as is the use of what samples() gave. Never waits: one being made stays.
    void LetGo() const;

private:
    std::string name_;
    Format format_;
    Generator generator;
    mutable std::mutex making;
    mutable std::atomic<bool> generated = false;
    mutable std::vector<int16_t> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace nm
