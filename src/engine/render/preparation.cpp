/*
 * Decides whether preparation work may run in the current frame or has to wait. Each Piece adds
 * its time to one global state, which HasTime and MayPhotograph compare with the budget, and
 * BeginFrame starts the count anew. The state has no lock, so its users must share a thread.
 */
#include "engine/render/preparation.h"

#include <chrono>

namespace nm::Preparation {
namespace {

struct FrameState {
    double spentMilliseconds = 0;
    int pieces = 0;
    int depth = 0;  // of pieces inside pieces
    int unhurried = 0;
    bool budgeted = false;
    bool shadersPending = false;
    bool pieceSpreads = false;  // whether the outermost piece may leave work to later frames
    bool behind = false;
    bool wasBehind = false;
};

FrameState state;

}  // namespace

double NowMilliseconds() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

void BeginFrame(bool budgeted) {
    state.budgeted = budgeted;
    state.wasBehind = state.behind;
    // Depth and unhurried are not reset, as they follow the lifetimes of objects.
    state.behind = false;
    state.spentMilliseconds = 0;
    state.pieces = 0;
}

bool HasTime() {
    if (!state.budgeted || state.depth > 0 || state.unhurried > 0 || state.pieces == 0) return true;
    // Looks at time already spent, not at what comes: after 19 ms another piece starts, however
    // long it takes.
    const bool fits = state.spentMilliseconds < FrameBudget;
    state.behind |= !fits;
    return fits;
}

bool wasBehind() {
    return state.wasBehind;
}

bool SpreadsOverFrames() {
    return state.depth > 0 ? state.pieceSpreads : state.budgeted && state.unhurried == 0;
}

void SetShadersPending(bool pending) {
    state.shadersPending = pending;
}

bool shadersPending() {
    return state.shadersPending;
}

bool MayPhotograph() {
    const bool waits = state.budgeted && state.unhurried == 0 && state.depth == 0 && state.shadersPending;
    // Noted here because HasTime is skipped when the shaders are what it waits for.
    state.behind |= waits;
    return !waits && HasTime();
}

Piece::Piece() : startMilliseconds(NowMilliseconds()) {
    // Settled before the depth rises, since inside a piece SpreadsOverFrames returns this very
    // value.
    if (state.depth == 0) state.pieceSpreads = SpreadsOverFrames();
    ++state.depth;
}

Piece::~Piece() {
    // The outermost piece's span covers the nested ones, so adding theirs would count time twice.
    if (--state.depth > 0) return;
    ++state.pieces;
    state.spentMilliseconds += NowMilliseconds() - startMilliseconds;
}

Unhurried::Unhurried() {
    ++state.unhurried;
}

Unhurried::~Unhurried() {
    --state.unhurried;
}

}  // namespace nm::Preparation
