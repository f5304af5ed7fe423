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
        int imageHeight = 0;  // 0 for as tall as it is wide
        bool mipmaps = true;
        bool repeats = false;
        bool covers = false;       // draws over the whole target, under what is there, as the sky does
        bool backdrop = false;     // drawn in the pass of the backdrop: blended under what is there, writing depth
        bool presents = false;     // puts the finished picture on the frame: from no vertices, unblended, undepthed
        bool interface = false;    // drawn as the interface is: from its vertices, blended over the frame, clipped
        bool castsShadow = false;  // drawn into the shadow map: depth alone, pushed back
        bool instanced = false;    // each copy with a matrix of its own, from a buffer beside the vertices

        bool operator==(const Program&) const = default;
    };

    // `shadowMapSize` is that of the frames' shadow map, bound beside the picture; 0 for none. `frameHasDepth` says
    // whether the frame that the interface and the finished picture are drawn on has a depth buffer.
    ShaderRehearsal(std::vector<Program> programs, int shadowMapSize, bool frameHasDepth = true);
    // Waits for the programs that are being rehearsed, and skips the rest.
    ~ShaderRehearsal();
    ShaderRehearsal(const ShaderRehearsal&) = delete;
    ShaderRehearsal& operator=(const ShaderRehearsal&) = delete;

    // Whether the program at that place is done, or will never be.
    bool HasPassed(size_t index) const;
    // Whether the first program of that name and defines is done, or will never be; true for one not rehearsed.
    bool HasPassed(const std::string& name, const std::string& defines) const;
    // Whether that very program is done, or will never be; true for one not rehearsed.
    bool HasPassed(const Program& program) const;
    bool isDone() const;

private:
    void Rehearse(int shadowMapSize, bool frameHasDepth);

    std::vector<Program> programs;
    std::unique_ptr<std::atomic<bool>[]> passed;
    std::atomic<size_t> next{0};
    std::atomic<int> running{0};
    std::vector<std::thread> threads;
};

}  // namespace nm
