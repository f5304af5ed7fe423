#pragma once

namespace nm {

// What readies pictures and programs before they are first needed runs in pieces, a few a frame, so that the screen
// keeps moving while it is done. A piece that does not fit waits for a later frame. For the engine only.
namespace Preparation {

// Milliseconds of pieces that a frame takes on, beyond its first piece, which always runs.
constexpr double FrameBudget = 20;

// The steady clock, in milliseconds.
double NowMilliseconds();

// Called as each frame starts to draw. A frame that is not `budgeted` takes on every piece, as a picture drawn now
// and then does.
void BeginFrame(bool budgeted);
// Whether one more piece fits into this frame. Inside a piece, and while an `Unhurried` lives, everything fits.
// False also notes that something waits.
bool HasTime();
// Whether a piece had to wait in the frame drawn before this one.
bool wasBehind();

// Whether what is being readied may leave the rest of its work to later frames, rather than finish it now.
bool SpreadsOverFrames();

// A photograph waits while the shaders are being prepared, so that it does not compile them itself in one piece.
void SetShadersPending(bool pending);
// Whether the frames are still compiling programs ahead, a piece each.
bool shadersPending();
// Whether a piece that photographs fits into this frame.
bool MayPhotograph();

// Times one piece: a piece that it runs in turn belongs to it.
class Piece {
public:
    Piece();
    ~Piece();
    Piece(const Piece&) = delete;
    Piece& operator=(const Piece&) = delete;

private:
    double startMilliseconds;
};

// For a picture that must be whole, such as a screenshot.
class Unhurried {
public:
    Unhurried();
    ~Unhurried();
    Unhurried(const Unhurried&) = delete;
    Unhurried& operator=(const Unhurried&) = delete;
};

}  // namespace Preparation
}  // namespace nm
