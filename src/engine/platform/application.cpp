/*
 * Holds the process-wide facts that the engine and the game share: settings, frame rate, exit
 * request, network and background flags. Most functions read or write one static state, which a
 * reset replaces as a whole. The two signals live outside it, so their listeners outlast a reset.
 */
#include "engine/platform/application.h"

#include <SDL_misc.h>

#include "engine/base/log.h"
#include "engine/engine.h"

namespace nm::Application {
namespace {

struct State {
    EngineSettings settings;
    int targetFrameRate = 60;
    std::optional<int> exitCode;
    bool reachable = true;
    bool inBackground = false;
} state;

}  // namespace

const std::string& identifier() {
    return state.settings.identifier;
}

const std::string& version() {
    return state.settings.version;
}

bool headless() {
    return state.settings.headless;
}

// Joins by a slash only; the folder is not made here.
std::string DataPath(std::string_view name) {
    return fmt::format("{}/{}", state.settings.dataFolder, name);
}

int targetFrameRate() {
    return state.targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    state.targetFrameRate = framesPerSecond;
}

// The first request wins: after Quit(2), a later Quit(0) leaves the code at 2.
void Quit(int exitCode) {
    if (!state.exitCode) state.exitCode = exitCode;
}

std::optional<int> exitCode() {
    return state.exitCode;
}

bool reachable() {
    return state.reachable;
}

void SetReachable(bool reachable) {
    state.reachable = reachable;
}

bool inBackground() {
    return state.inBackground;
}

void SetInBackground(bool inBackground) {
    state.inBackground = inBackground;
}

Signal<bool>& onBackground() {
    static Signal<bool> signal;
    return signal;
}

bool OpenPage(const std::string& address) {
    const bool isPage = address.starts_with("https://") || address.starts_with("http://");
    // Headless, the browser call is skipped and a web address still counts as opened, so listeners
    // hear of it. SDL answers 0 for success.
    if (!isPage || (!headless() && SDL_OpenURL(address.c_str()) != 0)) {
        Log::Warning("Cannot open the page {}", address);
        return false;
    }
    onPageOpened().Emit(address);
    return true;
}

Signal<const std::string&>& onPageOpened() {
    static Signal<const std::string&> signal;
    return signal;
}

void Reset(const EngineSettings& settings) {
    // Clears a leftover exit code and flags too, so that a new run does not end at once.
    state = {};
    state.settings = settings;
}

}  // namespace nm::Application
