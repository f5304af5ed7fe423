#include "engine/render/gpu.h"

#include <GLES3/gl3.h>

#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/render_target.h"

namespace nm::Gpu {

void Require() {
    if (!Window::isOpen()) Window::OpenOffscreen();
}

bool isSoftware() {
    Require();
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

// The window's frame has the depth buffer that it was made with. Its stand-in has none: only the finished picture and
// the interface are drawn on the frame, and neither needs depth.
bool frameHasDepth() {
    Require();
    return !Window::isOffscreen();
}

void BindFrame() {
    if (Window::isOffscreen()) {
        static RenderTarget& standIn = *new RenderTarget;  // lives as long as the context
        standIn.Configure({.size = Screen::size(), .hasDepth = frameHasDepth()});
        return standIn.Bind();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Screen::size().x, Screen::size().y);
}

void ClearFrame() {
    BindFrame();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

Bitmap ReadFrame() {
    BindFrame();
    Bitmap frame = ReadPixels(Screen::size());
    for (Rgba8& pixel : frame.pixels) pixel.a = 255;
    return frame;
}

Bitmap ReadPixels(Size size) {
    Bitmap picture{size};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    for (int y = 0; y < size.y / 2; ++y) {
        std::swap_ranges(&picture.at(0, y), &picture.at(0, y) + size.x, &picture.at(0, size.y - 1 - y));
    }
    return picture;
}

void Finish() {
    glFinish();
}

}  // namespace nm::Gpu
