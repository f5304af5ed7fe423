#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace nm {

// Compiles programs on a few threads, each with a context of its own, and draws once with each, unseen, in the state
// in which the frames will first draw with it, so that the driver's cache of compiled code holds them by then: on a
// software driver that first draw compiles for longer than a frame may last. Where the driver keeps no such cache it
// only spends the threads' time. For the engine only.
class ShaderRehearsal {
public:
    struct Program {
        std::string name;  // as for Shader::Get
        std::string defines;
        bool textured = false;
        bool blended = false;
        // The picture that it samples, as Texture puts one on the card.
        int imageSide = 64;
        bool mipmaps = true;
        bool repeats = false;
        bool covers = false;  // draws over the whole target, under what is there, as the sky does
    };

    // `shadowMapSize` is that of the frames' shadow map, bound beside the picture; 0 for none.
    ShaderRehearsal(std::vector<Program> programs, int shadowMapSize);
    // Waits for the programs that are being rehearsed, and skips the rest.
    ~ShaderRehearsal();
    ShaderRehearsal(const ShaderRehearsal&) = delete;
    ShaderRehearsal& operator=(const ShaderRehearsal&) = delete;

    // Whether the program at that place is done, or will never be.
    bool HasPassed(size_t index) const;
    bool isDone() const;

private:
    void Rehearse(int shadowMapSize);

    std::vector<Program> programs;
    std::unique_ptr<std::atomic<bool>[]> passed;
    std::atomic<size_t> next{0};
    std::atomic<int> running{0};
    std::vector<std::thread> threads;
};

}  // namespace nm
