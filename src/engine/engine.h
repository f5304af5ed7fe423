#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/math.h"
#include "engine/render/bitmap.h"

namespace nm {

class EngineSystem;
class FolderLock;

struct EngineSettings {
    std::string title = "";
    std::string identifier = "";
    std::string version = "";
    std::string dataFolder = "";  // empty for the user's own
    Size size{1280, 720};
    bool fullscreen = false;
    // No window, no sound device, and no graphics until something is drawn.
    bool headless = false;
    std::optional<uint64_t> seed = {};  // none for a different game each time
    // Starts a virtual wall clock there, which runs with the frames.
    std::optional<DateTime> now = {};
};

// Owns the systems and runs the frames. There is one at a time, and the static facades (Time, Input, Scenes...)
// work while it lives. The constructor throws, with a line for the player, if the machine cannot run the game.
class Engine {
public:
    static constexpr float FrameLength = 1.f / 60;

    explicit Engine(EngineSettings settings);
    // Tells the components that the game quits, then destroys them.
    ~Engine();

    // Runs drawn frames in real time until the game quits, and returns the exit code. A CannotGoOn thrown by a frame
    // is shown to the player and thrown on.
    int Run();

    // One frame of FrameLength, not drawn.
    void Step();
    // The same, drawn; returns when the graphics card has finished. A window's frame lasts as long as the last one
    // took, which `elapsed` stands for.
    void StepAndDraw(float elapsed = FrameLength);
    // The drawing alone.
    void DrawAndWait();
    // What the screen shows now. No time passes.
    Bitmap Screenshot();

    // A hash of the game's chance, time and every object in it.
    uint64_t Digest() const;

private:
    void Frame(float elapsed, bool drawn);
    void PhysicsStep();
    void Draw();
    bool MadeContextOnly();
    void NotifyBackground();
    void WaitForTheDisk();

    std::string title;
    std::unique_ptr<FolderLock> lock;
    std::vector<std::unique_ptr<EngineSystem>> systems;
    bool notifiedInBackground = false;
};

}  // namespace nm
