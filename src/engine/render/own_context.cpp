/*
 * Gives the thread that constructs it an OpenGL ES 3.0 context of its own through EGL. The
 * constructor tries the window's display and configuration first if asked to, and falls back to a
 * display without surfaces. Failure throws nothing: the handles stay null, and callers learn of it
 * from ready(). Construction and destruction belong on the same thread, since a current context is
 * a thread's own state.
 */
#include "engine/render/own_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <atomic>

#include "engine/base/log.h"
#include "engine/platform/window.h"

namespace nm {
namespace {

// Said once: every such thread fails alike.
void TellNoContext() {
    static std::atomic<bool> told = false;
    // The exchange returns the old value, so of several threads failing at once just one logs.
    if (!told.exchange(true)) {
        Log::Warning(
            "No graphics context can be made beside the window's: the frames compile and make mipmaps "
            "for themselves");
    }
}

}  // namespace

OwnContext::OwnContext(Frame frame) {
    if (frame == Frame::LikeTheWindow && MakeLikeTheWindow()) return;
    MakeSurfaceless();
}

// On the window's display, with its configuration, so that a small surface is of the frame's kind.
bool OwnContext::MakeLikeTheWindow() {
    constexpr EGLint Side = 16;
    const Window::FrameKind frame = Window::frameKind();
    if (!frame.display || !frame.config) return false;
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    const EGLint size[] = {EGL_WIDTH, Side, EGL_HEIGHT, Side, EGL_NONE};
    const EGLContext made = eglCreateContext(frame.display, frame.config, EGL_NO_CONTEXT, attributes);
    if (made == EGL_NO_CONTEXT) return false;
    const EGLSurface pbuffer = eglCreatePbufferSurface(frame.display, frame.config, size);
    // The members are set after everything has succeeded, so a failure here leaves them null and
    // MakeSurfaceless starts afresh.
    if (pbuffer == EGL_NO_SURFACE || !eglMakeCurrent(frame.display, pbuffer, pbuffer, made)) {
        if (pbuffer != EGL_NO_SURFACE) eglDestroySurface(frame.display, pbuffer);
        eglDestroyContext(frame.display, made);
        return false;
    }
    display = frame.display;
    context = made;
    surface = pbuffer;
    return true;
}

void OwnContext::MakeSurfaceless() {
    display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
        display = EGL_NO_DISPLAY;
        TellNoContext();
        return;
    }
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (context != EGL_NO_CONTEXT && !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        eglDestroyContext(display, context);
        context = EGL_NO_CONTEXT;
    }
    // The display is kept even without a context, so that the destructor still releases the
    // thread's EGL state.
    if (context == EGL_NO_CONTEXT) TellNoContext();
}

OwnContext::~OwnContext() {
    if (context != EGL_NO_CONTEXT) {
        // A context that is still current is not really destroyed until it is let go, so it is
        // unbound first. The display is not terminated, as it may be the window's.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, context);
    }
    if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
    if (display != EGL_NO_DISPLAY) eglReleaseThread();
}

}  // namespace nm
