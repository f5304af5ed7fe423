/*
 * Owns a framebuffer with one texture and, for colour targets that want it, a depth renderbuffer.
 * Configure builds them for a format and Release deletes them, each telling Heap the same number
 * of bytes, so the count balances. All of it needs the context current, the destructor of a
 * configured target included.
 */
#include "engine/render/render_target.h"

#include <GLES3/gl3.h>

#include "engine/base/heap.h"

namespace nm {
namespace {

// A colour target's depth buffer has 24 bits, which drivers keep in four bytes.
int64_t BytesOf(const RenderTarget::Format& format) {
    // Widened before multiplying, so large sizes do not overflow an int. A 1024x1024 shadow map
    // counts 2 MiB, and a colour target of that size with depth 8 MiB.
    return int64_t{format.size.x} * format.size.y * (format.depthOnly ? 2 : format.hasDepth ? 4 + 4 : 4);
}

}  // namespace

void RenderTarget::Configure(const Format& wanted) {
    if (format == wanted) return;
    // Must come before the format changes, because Release subtracts the bytes of the old one.
    Release();
    format = wanted;
    Heap::Count(Heap::Held::RenderTargets, BytesOf(format));
    glGenFramebuffers(1, &framebuffer);
    // The attach calls below act on whichever framebuffer is bound. A call that returns early
    // above binds nothing, so callers bind for themselves.
    Bind();
    if (format.depthOnly) {
        texture = AttachTexture(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        return;
    }
    if (format.hasDepth) depthBuffer = AttachDepthBuffer();
    texture = AttachTexture(GL_COLOR_ATTACHMENT0, GL_RGBA8);
}

unsigned RenderTarget::AttachTexture(unsigned attachment, unsigned storage) const {
    unsigned handle = 0;
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    // This storage is immutable, so a new size needs a new texture.
    glTexStorage2D(GL_TEXTURE_2D, 1, storage, format.size.x, format.size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, handle, 0);
    return handle;
}

unsigned RenderTarget::AttachDepthBuffer() const {
    unsigned handle = 0;
    glGenRenderbuffers(1, &handle);
    glBindRenderbuffer(GL_RENDERBUFFER, handle);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, format.size.x, format.size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, handle);
    return handle;
}

void RenderTarget::Release() {
    // A target never configured, or already released, makes no GL calls here.
    if (!framebuffer) return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
    // GL ignores the name 0, so a target without a depth buffer needs no check.
    glDeleteRenderbuffers(1, &depthBuffer);
    framebuffer = texture = depthBuffer = 0;
    Heap::Count(Heap::Held::RenderTargets, -BytesOf(format));
    // Cleared so that asking for the same format again builds it anew instead of returning early.
    format = {};
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The viewport is not part of a framebuffer's state, so it is set with each bind.
    glViewport(0, 0, format.size.x, format.size.y);
}

void RenderTarget::BindTexture(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

}  // namespace nm
