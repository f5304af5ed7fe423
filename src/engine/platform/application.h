#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/signal.h"

namespace nm {

struct EngineSettings;

// A reason why the game cannot go on that the player must read, such as a data folder or a save that it may not use.
// Thrown, it ends the game; the engine first shows it in a message box where there is a display.
struct CannotGoOn : std::runtime_error {
    using runtime_error::runtime_error;
};

// The running game as the operating system sees it.
namespace Application {

const std::string& identifier();
const std::string& version();
bool headless();

// A path in the folder that the game may write to.
std::string DataPath(std::string_view name);

int targetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// Ends the game after this frame.
void Quit(int exitCode = 0);
std::optional<int> exitCode();

// Whether the network can be used: true unless told otherwise.
bool reachable();
void SetReachable(bool reachable);

// No frames run in the background. The signal tells of the way there (true) and back (false).
bool inBackground();
void SetInBackground(bool inBackground);
Signal<bool>& onBackground();

// Shows an http(s) address in the system's browser, and refuses any other. Without a window it only signals.
bool OpenPage(const std::string& address);
Signal<const std::string&>& onPageOpened();

// For the engine.
void Reset(const EngineSettings& settings);

}  // namespace Application
}  // namespace nm
