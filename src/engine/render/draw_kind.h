#pragma once

#include <compare>
#include <string>

#include "engine/base/math.h"

namespace nm {

// What the driver compiles a draw's code for: its program, the picture that it samples and how, how it blends, and
// what it draws from and into. The painter sets its state from it and notes each kind that it has drawn; the threads
// that compile ahead draw each kind on their list from it, so that they draw as the frames will.
struct DrawKind {
    enum class Pass {
        Solid,      // a mesh in the picture: over what is there, and see-through ones without writing depth
        Backdrop,   // a mesh in the pass of the backdrop: blended under what is there, writing depth
        Sky,        // over the whole picture from no vertices, under what is there
        Shadow,     // a mesh into the shadow map: depth alone, pushed back
        Interface,  // from the interface's vertices, blended over the frame, clipped
        Present,    // the finished picture put on the frame: from no vertices, unblended, undepthed
    };

    // The sides of the pictures that stand for all others: the driver's code differs for sides that are powers of
    // two and sides that are not.
    static constexpr int EvenSide = 64;
    static constexpr int UnevenSide = 48;

    std::string program;  // as for Shader::Get
    std::string defines;
    Pass pass = Pass::Solid;
    bool blended = false;    // a see-through mesh
    bool instanced = false;  // each copy with a matrix of its own, from a buffer beside the vertices
    bool shadowed = false;   // samples the shadow map
    // The picture that it samples, as Texture puts one on the card.
    int imageSide = EvenSide;
    int imageHeight = 0;  // 0 for as tall as it is wide
    bool mipmaps = true;
    bool repeats = false;

    auto operator<=>(const DrawKind&) const = default;

    static DrawKind Interface(std::string defines, int side, bool mipmaps);
    static DrawKind Present(std::string defines);
    static DrawKind Shadow(bool instanced);

    // Samples a picture of that size, as it stands for the driver.
    DrawKind& Sampling(Size size, bool mipmaps, bool repeats);
    // Sets the state that the kind decides: blending, depth, facing, offset and clipping. What a material adds, such
    // as facing both ways, comes after.
    void ApplyState() const;
    // For the log.
    std::string Describe() const;
};

}  // namespace nm
