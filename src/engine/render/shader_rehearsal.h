#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/base/threads.h"
#include "engine/render/draw_kind.h"

namespace nm {

// Compiles programs on a few threads, each with a context of its own, and draws once with each kind of draw on its
// list, unseen, as the frames will first draw it, so that the driver's cache of compiled code holds them by then: on
// a software driver that first draw compiles for longer than a frame may last. Where the driver keeps no such cache
// it only spends the threads' time. No frame waits for them for long, and neither does a quit. For the engine only.
class ShaderRehearsal {
public:
    // How long a frame leaves out a kind of draw that it waits for, from its first asking, before it draws it anyway
    // and so compiles for it itself.
    static constexpr double PatienceMilliseconds = 1000;

    // `shadowMapSize` is that of the frames' shadow map, bound beside the picture; 0 for none. `frameHasDepth` says
    // whether the frame that the interface and the finished picture are drawn on has a depth buffer.
    ShaderRehearsal(std::vector<DrawKind> kinds, int shadowMapSize, bool frameHasDepth = true,
                    double patienceMilliseconds = PatienceMilliseconds);
    // Stops unless stopped: waits for the kinds being drawn, at most QuitPatience.
    ~ShaderRehearsal();
    ShaderRehearsal(const ShaderRehearsal&) = delete;
    ShaderRehearsal& operator=(const ShaderRehearsal&) = delete;

    // Whether a frame may draw that kind: the threads have drawn it, or never will, or the frame has waited its
    // patience for it. A kind that is not on the list is waited for in the same way.
    bool HasPassed(const DrawKind& kind);
    bool Lists(const DrawKind& kind) const;
    // Whether every kind has passed, or the threads have stalled: they have finished none for the patience.
    bool isDone() const;
    // Whether the threads have ended, so that it can go without waiting.
    bool hasEnded() const;
    // Waits for the kinds that are being drawn until the deadline, skips the rest, and leaves the threads that are
    // still drawing.
    void Stop(Deadline deadline);

private:
    struct Shared;

    bool HasPassed(size_t index);
    bool HasWaitedTooLong(double& firstAsked);
    bool hasStalled() const;

    std::shared_ptr<Shared> shared;  // with the threads, which may outlive it
    std::vector<double> firstAsked;  // by place on the list, in milliseconds; 0 until asked
    std::map<DrawKind, double> unlistedAsked;
    double patience;
    bool toldStall = false;
    bool stopped = false;
    std::vector<LeavableThread> threads;
};

}  // namespace nm
