#pragma once

#include "engine/base/math.h"

namespace nm {

// Something to draw into other than the window, with a depth buffer unless it only takes resolved pictures. For the
// engine only.
class RenderTarget {
public:
    struct Format {
        Size size{0};
        int samples = 0;         // a multisampled target cannot be a texture: resolve it into a plain one
        bool depthOnly = false;  // a shadow map; its texture compares depths
        bool colorOnly = false;  // what a multisampled target is resolved into

        bool operator==(const Format&) const = default;
    };

    RenderTarget() = default;
    ~RenderTarget() { Release(); }
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Does nothing if it has that format already.
    void Configure(const Format& wanted);
    Size size() const { return format.size; }

    // Gives its memory back until it is configured again.
    void Release();

    void Bind() const;
    void BindTexture(int unit) const;
    // Copies it into the bound target, which is as large.
    void Resolve() const;

private:
    unsigned AttachTexture(unsigned attachment, unsigned storage) const;
    unsigned AttachBuffer(unsigned attachment, unsigned storage) const;

    Format format;
    unsigned framebuffer = 0;
    unsigned texture = 0;
    unsigned buffers[2] = {};
};

}  // namespace nm
