#pragma once

#include <string>

#include "engine/base/math.h"

// The process's one window and graphics context, which stay until it ends. For the engine only.
namespace nm::Window {

// These throw, with a line for the player, when there is no display or no OpenGL ES 3.
void Open(const std::string& title, Size size, bool fullscreen);
void OpenOffscreen();

bool isOpen();
bool isOffscreen();

// Turns the system's events into Input, Screen and Application calls.
void PollEvents();
void Present();
void SetTitle(const std::string& title);
void Rumble(float seconds, float strength);

// The EGL display and configuration of the window's frame, for a context of another thread that is to draw into a
// surface of the same kind; both null with no window, or offscreen.
struct FrameKind {
    void* display = nullptr;
    void* config = nullptr;
};
FrameKind frameKind();

std::string UserDataFolder(const std::string& name);
// Shows the player a message, for a failure that a game started from a desktop would otherwise meet in silence, and
// waits until it is closed. Where there is no display it does nothing.
void Alert(const std::string& title, const std::string& text);

}  // namespace nm::Window
