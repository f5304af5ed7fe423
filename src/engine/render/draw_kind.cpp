#include "engine/render/draw_kind.h"

#include <GLES3/gl3.h>

#include <fmt/core.h>

namespace nm {
namespace {

void Switch(GLenum capability, bool on) {
    if (on) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

bool IsPowerOfTwo(int side) {
    return (side & (side - 1)) == 0;
}

// What is drawn next only fills in where the picture is still empty, or has begun to dissolve.
void BlendUnder() {
    // The target's alpha says how much is already covered: at 1 nothing is added, at 0 the source
    // goes in whole.
    glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_ONE);
}

// Expects colours already multiplied by their alpha, since the source is added at full weight.
void BlendOver() {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

DrawKind DrawKind::Interface(std::string defines, int side, bool mipmaps) {
    return {
        .program = "ui", .defines = std::move(defines), .pass = Pass::Interface, .imageSide = side, .mipmaps = mipmaps};
}

DrawKind DrawKind::Present(std::string defines) {
    return {.program = "present",
            .defines = std::move(defines),
            .pass = Pass::Present,
            .imageSide = UnevenSide,
            .mipmaps = false};
}

DrawKind DrawKind::Shadow(bool instanced) {
    return {.program = "shadow", .defines = instanced ? "INSTANCED" : "", .pass = Pass::Shadow, .instanced = instanced};
}

DrawKind& DrawKind::Sampling(Size size, bool mipmapped, bool repeated) {
    const bool evenAcross = IsPowerOfTwo(size.x), evenDown = IsPowerOfTwo(size.y);
    imageSide = evenAcross ? EvenSide : UnevenSide;
    // A height of 0 means the same as the side, so that equal kinds compare equal. 256x100 gives
    // 64 and 48, while 256x256 and 512x128 both give 64 and 0.
    imageHeight = evenDown == evenAcross ? 0 : evenDown ? EvenSide : UnevenSide;
    mipmaps = mipmapped;
    repeats = repeated;
    return *this;
}

void DrawKind::ApplyState() const {
    const bool overFrame = pass == Pass::Interface || pass == Pass::Present;
    const bool under = pass == Pass::Backdrop || pass == Pass::Sky;
    Switch(GL_BLEND, pass == Pass::Interface || under || (pass == Pass::Solid && blended));
    if (under) {
        BlendUnder();
    } else {
        BlendOver();
    }
    Switch(GL_DEPTH_TEST, !overFrame);
    // See-through meshes and the sky are tested against depth but leave it alone, so they do not
    // hide what is drawn after them.
    glDepthMask(pass != Pass::Sky && !(pass == Pass::Solid && blended));
    Switch(GL_CULL_FACE, pass == Pass::Solid || pass == Pass::Backdrop);
    Switch(GL_SCISSOR_TEST, pass == Pass::Interface);
    Switch(GL_POLYGON_OFFSET_FILL, pass == Pass::Shadow);
    // Pushes the stored depth back a little, more on steep faces, so that lit surfaces do not
    // shadow themselves.
    if (pass == Pass::Shadow) glPolygonOffset(1.5f, 2);
}

std::string DrawKind::Describe() const {
    // Indexed by the value of Pass, so the order must match the enum's.
    constexpr const char* Passes[] = {"solid", "backdrop", "sky", "shadow", "interface", "present"};
    return fmt::format("{} \"{}\", {}{}{}{}, a picture {}x{}{}{}", program, defines, Passes[static_cast<int>(pass)],
                       blended ? ", see-through" : "", instanced ? ", in copies" : "", shadowed ? ", shadowed" : "",
                       imageSide, imageHeight ? imageHeight : imageSide, mipmaps ? " with mipmaps" : "",
                       repeats ? ", repeated" : "");
}

}  // namespace nm
