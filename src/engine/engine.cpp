#include "engine/engine.h"

#include <random>

#include "engine/audio/audio_system.h"
#include "engine/base/dispatch.h"
#include "engine/base/file_writer.h"
#include "engine/base/heap.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/engine_system.h"
#include "engine/physics/physics_system.h"
#include "engine/platform/application.h"
#include "engine/platform/folder_lock.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/platform/swap_log.h"
#include "engine/platform/web_request.h"
#include "engine/platform/window.h"
#include "engine/render/gpu.h"
#include "engine/render/preparation.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_painter.h"
#include "engine/scene/component.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/scene/sequence_runner.h"
#include "engine/scene/step_interpolation.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_system.h"

namespace nm {
namespace {

// FNV-1a.
void Mix(uint64_t& hash, const void* data, size_t size) {
    for (size_t i = 0; i < size; ++i) hash = (hash ^ static_cast<const uint8_t*>(data)[i]) * 0x100000001B3;
}

// Inactive trees are skipped: pictures are made from those, and only in games that are drawn.
void MixTree(uint64_t& hash, const GameObject& object) {
    if (!object.activeSelf()) return;
    Mix(hash, object.name().data(), object.name().size());
    const Vec3 position = object.transform().localPosition();
    Mix(hash, &position, sizeof position);
    for (const GameObject* child : object.children()) MixTree(hash, *child);
}

void Tell(const std::string& title, bool headless, const CannotGoOn& reason) {
    if (!headless) Window::Alert(title, reason.what());
}

// So that two copies of the game never write over each other's save.
std::unique_ptr<FolderLock> LockDataFolder(const EngineSettings& settings) {
    try {
        return std::make_unique<FolderLock>(settings.dataFolder);
    } catch (const CannotGoOn& reason) {
        Tell(settings.title, settings.headless, reason);
        throw;
    }
}

}  // namespace

Engine::Engine(EngineSettings settings) : title(settings.title) {
    Heap::KeepSmall();
    if (settings.dataFolder.empty()) settings.dataFolder = Window::UserDataFolder(settings.identifier);
    lock = LockDataFolder(settings);
    Application::Reset(settings);
    Time::Reset(settings.now);
    Random::SeedAll(settings.seed ? *settings.seed : std::random_device{}());
    Preferences::Load();
    Input::Reset();
    Screen::SetSize(settings.size);
    if (!settings.headless) Window::Open(settings.title, settings.size, settings.fullscreen);
    Scenes::Open();

    // In the order in which they run and draw.
    systems.push_back(std::make_unique<PhysicsSystem>());
    systems.push_back(std::make_unique<AudioSystem>(!settings.headless));
    systems.push_back(std::make_unique<RenderSystem>());
    systems.push_back(std::make_unique<UiSystem>());
}

Engine::~Engine() {
    for (GameObject* root : Scenes::roots()) Lifecycle::NotifyQuit(*root);
    Scenes::Close();
    SequenceRunner::Sweep();
    Tweens::KillAll();
    Web::CancelAll();
    Dispatch::Clear();
    Preferences::Save();
    WaitForTheDisk();
    Dispatch::Clear();
    while (!systems.empty()) systems.pop_back();
}

int Engine::Run() {
    FramePacer pacer;
    SwapLog swaps;
    try {
        while (!Application::exitCode()) {
            Window::PollEvents();
            const bool visible = !Application::inBackground();
            Frame(pacer.AwaitNextFrame(Application::targetFrameRate()), visible);
            if (!visible) continue;
            Window::Present();
            swaps.Swapped();
        }
    } catch (const CannotGoOn& reason) {
        Tell(title, Application::headless(), reason);
        throw;
    }
    return *Application::exitCode();
}

void Engine::Step() {
    Frame(FrameLength, false);
}

void Engine::StepAndDraw(float elapsed) {
    Frame(elapsed, true);
    Gpu::Finish();
}

void Engine::DrawAndWait() {
    Draw();
    Gpu::Finish();
}

Bitmap Engine::Screenshot() {
    const Preparation::Unhurried whole;
    Draw();
    return Gpu::ReadFrame();
}

uint64_t Engine::Digest() const {
    uint64_t hash = Random::game().fingerprint();
    const double now = Time::now();
    Mix(hash, &now, sizeof now);
    for (const GameObject* root : Scenes::roots()) MixTree(hash, *root);
    return hash;
}

void Engine::Frame(float elapsed, bool drawn) {
    // As on a phone, a game in the background stands still.
    NotifyBackground();
    if (Application::inBackground()) return Time::Sleep(elapsed);

    Time::BeginFrame(elapsed);
    Input::BeginFrame();
    for (const auto& system : systems) system->HandleInput();
    Dispatch::RunPending();
    Scenes::AdvanceOperations();
    Lifecycle::RunStarts();
    while (Time::BeginStep()) PhysicsStep();
    StepInterpolation::BlendAll();

    Lifecycle::RunUpdates();
    SequenceRunner::Resume(SequenceRunner::Phase::Frame);
    Tweens::AdvanceFrame();
    Lifecycle::RunLateUpdates();
    for (const auto& system : systems) system->LateUpdate();
    if (drawn && !MadeContextOnly()) Draw();

    SequenceRunner::Resume(SequenceRunner::Phase::EndOfFrame);
    Preferences::SaveWhenDue();
    Lifecycle::RunDestruction();
    SequenceRunner::Sweep();
    Tweens::Sweep();
}

void Engine::PhysicsStep() {
    StepInterpolation::BeginStepForAll();
    Lifecycle::RunFixedUpdates();
    for (const auto& system : systems) system->Simulate(Time::fixedDelta());
    SequenceRunner::Resume(SequenceRunner::Phase::Step);
    Tweens::AdvanceStep();
    Time::EndStep();
}

void Engine::Draw() {
    Gpu::Require();
    for (const auto& system : systems) system->BeforeDraw();
    for (const auto& system : systems) system->Draw();
    Renderer::FinishFrame();
}

// A game without a window makes its context at the first frame that it draws, which takes most of a frame. When
// frames are spread, that one only starts the compiling ahead and shows black, as a new window does before its first
// frame; the drawing starts with the next.
bool Engine::MadeContextOnly() {
    if (Window::isOpen() || !Renderer::preparesAhead()) return false;
    Gpu::Require();
    ScenePainter::shared();
    Gpu::ClearFrame();
    return true;
}

void Engine::NotifyBackground() {
    const bool inBackground = Application::inBackground();
    if (std::exchange(notifiedInBackground, inBackground) == inBackground) return;
    if (inBackground) Input::ReleaseAll();
    for (GameObject* root : Scenes::roots()) Lifecycle::NotifyPause(*root, inBackground);
    Application::onBackground().Emit(inBackground);
    // A phone may end a game in the background without a word.
    if (inBackground) {
        Preferences::Save();
        FileWriter::RetryNow();
    }
}

// A quit waits for the disk, but not for long: a file that is not written by then keeps its last copy that was, and the
// data folder is let go for the next copy of the game.
void Engine::WaitForTheDisk() {
    constexpr FileWriter::Milliseconds Patience{3000}, Moment{300};
    bool told = false;
    const auto unwritten = FileWriter::Finish(Patience, [&](FileWriter::Milliseconds waited) {
        if (!Window::isOpen()) return;
        Window::PollEvents();
        if (waited >= Moment && !std::exchange(told, true)) Window::SetTitle(title + ": saving your game...");
    });
    for (const std::string& path : unwritten) Log::Warning("The game quit before {} was written", path);
}

}  // namespace nm
