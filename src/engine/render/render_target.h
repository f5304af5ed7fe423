#pragma once

#include "engine/base/math.h"

namespace nm {

// Something to draw into other than the window, with a depth buffer unless it is told otherwise. For the engine only.
class RenderTarget {
public:
    struct Format {
        Size size{0};
        bool depthOnly = false;  // a shadow map; its texture compares depths
        bool hasDepth = true;    // a colour target without depth, for what is drawn flat over it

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

private:
    unsigned AttachTexture(unsigned attachment, unsigned storage) const;
    unsigned AttachDepthBuffer() const;

    Format format;
    unsigned framebuffer = 0;
    unsigned texture = 0;
    unsigned depthBuffer = 0;
};

}  // namespace nm
