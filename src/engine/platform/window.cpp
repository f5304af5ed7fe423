#include "engine/platform/window.h"

#include <EGL/egl.h>
#include <SDL.h>

#include <stdexcept>

#include <fmt/core.h>

#include "engine/platform/screen.h"
#include "engine/platform/system_events.h"

namespace nm::Window {
namespace {

constexpr Size SmallestWindow{640, 360};

SDL_Window* window = nullptr;
bool offscreen = false;
FrameKind frame;
SystemEvents events;

[[noreturn]] void Fail(std::string_view problem) {
    throw std::runtime_error{fmt::format("{} ({})", problem, SDL_GetError())};
}

void Create(const std::string& title, Size size, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    constexpr int Centred = SDL_WINDOWPOS_CENTERED;
    SDL_Window* created = SDL_CreateWindow(title.c_str(), Centred, Centred, size.x, size.y, SDL_WINDOW_OPENGL | flags);
    if (!created || !SDL_GL_CreateContext(created)) Fail("The game needs OpenGL ES 3, which this machine lacks");
    window = created;
}

// The window's frame is drawn through EGL, and its surface's configuration says its colour and depth.
void NoteFrameKind() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    EGLint id = 0, found = 0;
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE ||
        !eglQuerySurface(display, surface, EGL_CONFIG_ID, &id)) {
        return;
    }
    const EGLint wanted[] = {EGL_CONFIG_ID, id, EGL_NONE};
    EGLConfig config = nullptr;
    if (eglChooseConfig(display, wanted, &config, 1, &found) && found == 1) frame = {display, config};
}

void ReadSize() {
    Size pixels;
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    Screen::SetSize(pixels);
}

}  // namespace

void Open(const std::string& title, Size size, bool fullscreen) {
    // The mouse and the fingers are told apart here, so neither should pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Without this, a machine with no display gets a driver that shows nothing. Wayland's library prints a line
    // of its own when it has no runtime folder to look in, so it is only asked where there is one.
    const bool mayHaveWayland = SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("XDG_RUNTIME_DIR");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, mayHaveWayland ? "x11,wayland,KMSDRM,Android" : "x11,KMSDRM,Android",
                            SDL_HINT_DEFAULT);
    // OpenGL ES through EGL, as on a phone. Through GLX, a machine with no driver ends the process with an X error
    // before the game can say why.
    SDL_SetHintWithPriority(SDL_HINT_VIDEO_X11_FORCE_EGL, "1", SDL_HINT_DEFAULT);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display to open the game's window on");

    Create(title, size,
           SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    NoteFrameKind();
    SDL_SetWindowMinimumSize(window, SmallestWindow.x, SmallestWindow.y);
    SDL_GL_SetSwapInterval(0);
    SDL_StopTextInput();
    events.OpenDevices();
    ReadSize();
}

void OpenOffscreen() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("Cannot draw without a window");
    Create("", Size{16}, SDL_WINDOW_HIDDEN);
    offscreen = true;
}

bool isOpen() {
    return window != nullptr;
}

bool isOffscreen() {
    return offscreen;
}

void PollEvents() {
    events.Poll(*window);
    ReadSize();
}

void Present() {
    SDL_GL_SwapWindow(window);
}

void SetTitle(const std::string& title) {
    if (window) SDL_SetWindowTitle(window, title.c_str());
}

void Rumble(float seconds, float strength) {
    events.Rumble(seconds, strength);
}

void Alert(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

FrameKind frameKind() {
    return frame;
}

std::string UserDataFolder(const std::string& name) {
    char* path = SDL_GetPrefPath(nullptr, name.c_str());
    if (!path) Fail("Cannot make a data folder; name one with --data-dir");
    std::string folder = path;
    SDL_free(path);
    folder.pop_back();  // the closing slash
    return folder;
}

}  // namespace nm::Window
