#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <numeric>

#include "core/data/data_manager.h"
#include "core/data/enum_names.h"
#include "core/ui/quality_manager.h"
#include "engine/base/format.h"
#include "engine/base/heap.h"
#include "engine/base/time.h"
#include "engine/platform/screen.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/ui/atlas.h"
#include "engine/ui/inspection.h"
#include "flow/route_controller.h"
#include "playtest/bot/race_bot.h"
#include "playtest/commands.h"
#include "playtest/screen_driver.h"
#include "race/camera/camera_controller.h"
#include "race/game_controller.h"
#include "race/game_race_controller.h"
#include "race/hud/ui_ingame_controller.h"
#include "world/vehicles/vehicle_prop_manager.h"

namespace nm {
namespace {

// Drawn before the measuring begins, while meshes and textures reach the card.
constexpr int WarmUpFrames = 5;
// Driven first without drawing, for the time that the game itself takes a frame.
constexpr float UndrawnSeconds = 2;

const GameRaceController& CurrentRace() {
    const GameController* game = GameController::Instance();
    if (!game || !game->raceController.player) throw PlaytestFailure{"there is no race"};
    return game->raceController;
}

void AddRaceValues(Playtest& playtest) {
    const auto add = [&playtest](const std::string& name, auto read) {
        playtest.AddValue("race." + name, [read] { return fmt::format("{}", read(CurrentRace())); });
    };
    using Race = const GameRaceController&;
    add("mode", [](Race race) { return NameOf(race.currentMode); });
    add("distance", [](Race race) { return ToText(race.distance()); });
    add("speed", [](Race race) { return race.displayedSpeed(); });
    add("points", [](Race race) { return race.points(); });
    add("respawns", [](Race race) { return race.player->vehicleStandardInput.respawnCount(); });
    add("flames", [](Race race) { return race.player->vehicleNitro.useEffect; });
    add("itemSlot", [](Race race) {
        return fmt::format("{}", std::max(race.hud.countDownItemFill(0), race.hud.countDownItemFill(1)));
    });
    add("view",
        [](Race race) { return race.cameraController.currentState() == CameraState::OutSide ? "OutSide" : "Default"; });
    playtest.AddValue("time.scale", [] { return ToText(Time::scale()); });
    playtest.AddValue("time.step", [] { return ToText(Time::fixedDelta()); });
}

// What the frames of the interface painted into its atlas, and the times it was wiped, since the current race's GO,
// which should be nothing: the race paints ahead before GO what it may show, and what it learns of later while it is
// not racing.
void AddAtlasValues(Playtest& playtest) {
    struct Watch {
        Ref<GameController> race;
        Atlas::Activity atGo;
    };
    auto watch = std::make_shared<Watch>();
    playtest.Watch([watch] {
        GameController* game = GameController::Instance();
        if (!game || !game->isRace() || watch->race == Ref{game}) return;
        watch->race = game;
        watch->atGo = Atlas::activity();
    });
    const auto since = [watch](int Atlas::Activity::*count) {
        if (!watch->race) throw PlaytestFailure{"there is no race"};
        return Atlas::activity().*count - watch->atGo.*count;
    };
    playtest.AddValue("race.atlasWrites", [since] {
        return std::to_string(since(&Atlas::Activity::writes) - since(&Atlas::Activity::paintedAhead));
    });
    playtest.AddValue("race.atlasWipes", [since] { return std::to_string(since(&Atlas::Activity::wipes)); });
}

using enum TutorialID;
constexpr std::pair<TutorialID, const char*> Lessons[]{{HoldGas, "HoldGas"},
                                                       {UseNitro, "UseNitro"},
                                                       {HighRisk, "HighRisk"},
                                                       {DestroyBot, "DestroyBot"},
                                                       {SwitchCam, "SwitchCam"}};

std::string NamesOf(const std::vector<TutorialID>& lessons) {
    std::vector<std::string> names;
    for (const auto& [id, name] : Lessons) {
        if (std::ranges::find(lessons, id) != lessons.end()) names.emplace_back(name);
    }
    return names.empty() ? std::string{"none"} : fmt::format("{}", fmt::join(names, ","));
}

// The HUD's control that a lesson's talk names and its step points at.
const char* ControlOf(TutorialID lesson) {
    switch (lesson) {
        case HoldGas: return "UIIngame.gasBtn";
        case UseNitro: return "UIIngame.nitroBtn";
        case SwitchCam: return "UIIngame.switchCameraBtn";
        default: return nullptr;
    }
}

// Whether the control, or the copy of it under the step's hand, is shown within the screen.
bool IsShownOnScreen(const char* control) {
    const RectTransform* element = FindElement(control);
    return element && Rect{Vec2{0}, Vec2{Screen::size()}}.Contains(UiInspection::ScreenPointOf(*element));
}

// The in-race lessons that are not done yet; the least share of its clock that a race had left as a step of one
// came up; and the lessons whose control was not on screen in some frame while their talk or their step was up.
void AddLessonValues(Playtest& playtest) {
    struct Watch {
        bool stepUp = false;
        float leastClockLeft = 1;
        std::vector<TutorialID> unseenControls;
    };
    auto watch = std::make_shared<Watch>();
    playtest.Watch([watch] {
        const GameController* game = GameController::Instance();
        const GameRaceController* race = game && game->raceController.player ? &game->raceController : nullptr;
        const bool stepUp = race && race->hud.isUseTutorial();
        if (stepUp && !std::exchange(watch->stepUp, true) && race->clock().hasLimit) {
            const RaceClock& clock = race->clock();
            watch->leastClockLeft = std::min(watch->leastClockLeft, clock.timeRemain() / clock.maxTime);
        }
        watch->stepUp = stepUp;

        const TutorialID lesson = race && race->isRace() ? race->tutor.lessonOnScreen() : None;
        const char* control = ControlOf(lesson);
        if (control && !IsShownOnScreen(control) &&
            std::ranges::find(watch->unseenControls, lesson) == watch->unseenControls.end())
            watch->unseenControls.push_back(lesson);
    });
    playtest.AddValue("tutorials.leastClockLeft", [watch] { return ToText(watch->leastClockLeft); });
    playtest.AddValue("tutorials.unseenControls", [watch] { return NamesOf(watch->unseenControls); });

    playtest.AddValue("tutorials.untaught", [] {
        std::vector<TutorialID> untaught;
        for (const auto& [id, name] : Lessons) {
            if (!TheData().GetTutorialStatus(id)) untaught.push_back(id);
        }
        return NamesOf(untaught);
    });
}

// The resident part of the graphics driver's code and data, as the system maps it.
int64_t DriverBytes() {
    constexpr std::string_view Driver[] = {"libLLVM", "libgallium", "_dri.so", "libGLES", "libEGL", "libglapi"};
    std::ifstream maps{"/proc/self/smaps"};
    int64_t bytes = 0;
    bool isDriver = false;
    for (std::string line; std::getline(maps, line);) {
        if (line.starts_with("Rss:")) {
            if (isDriver) bytes += std::stoll(line.substr(4)) * 1024;
        } else if (line.find('-') < line.find(' ')) {  // the first line of a mapping: its address range
            isDriver = std::ranges::any_of(Driver,
                                           [&](std::string_view name) { return line.find(name) != std::string::npos; });
        }
    }
    return bytes;
}

// Where the memory goes now, in MB. The meshes and the atlas count their copies on the card too, which a software
// driver keeps in main memory. The rest is the game's own, the libraries' and the driver's working memory.
void PrintMemory() {
    const auto mb = [](int64_t bytes) { return static_cast<double>(bytes) / (1 << 20); };
    const int64_t parts[] = {Heap::HeldBytes(Heap::Held::RenderTargets), Heap::HeldBytes(Heap::Held::Programs),
                             Mesh::heldBytes() + Mesh::cardBytes(), Atlas::activity().cardBytes, DriverBytes()};
    fmt::print("memory_mb targets={:.1f} programs={:.1f} meshes={:.1f} atlas={:.1f} driver={:.1f} rest={:.1f}\n",
               mb(parts[0]), mb(parts[1]), mb(parts[2]), mb(parts[3]), mb(parts[4]),
               mb(Heap::ResidentBytes() - std::reduce(std::begin(parts), std::end(parts))));
}

template <class Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Mean(const std::vector<double>& values) {
    return std::reduce(values.begin(), values.end()) / values.size();
}

// Drives for that long, or only waits where there is no race, measuring each frame.
void Measure(Playtest& playtest, float seconds, std::function<void()> frame) {
    playtest.frameOverride = std::move(frame);
    const double end = Time::unscaledNow() + seconds;
    Drive(playtest, seconds);
    playtest.Wait(static_cast<float>(end - Time::unscaledNow()));
    playtest.frameOverride = nullptr;
}

// The CPU time of the whole process so far, every thread's, the graphics driver's rasterisers among them.
double ProcessCpuMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& time) { return static_cast<double>(time.tv_sec) * 1000 + time.tv_usec / 1000.; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// What is measured: the race, or else the screens that are up, at the graphics level and screen size in use.
std::string BenchedScene() {
    const GameController* game = GameController::Instance();
    const std::vector<std::string> screens = ShownScreens();
    const std::string phase = game && game->raceController.player ? "race"
                              : screens.empty()                   ? "none"
                                                                  : fmt::format("{}", fmt::join(screens, "+"));
    return fmt::format("phase={} quality={} size={}x{}", phase, QualityManager::QualityInt(), Screen::size().x,
                       Screen::size().y);
}

void Bench(Playtest& playtest, float seconds) {
    Engine& engine = playtest.engine;
    const Atlas::Activity atStart = Atlas::activity();
    std::vector<double> undrawn;
    Measure(playtest, UndrawnSeconds, [&] { undrawn.push_back(Milliseconds([&] { engine.Step(); })); });
    for (int frame = 0; frame < WarmUpFrames; ++frame) engine.DrawAndWait();

    std::vector<double> frames, simulations;
    Renderer::Statistics most;
    const double cpuAtStart = ProcessCpuMilliseconds();
    Measure(playtest, seconds, [&] {
        simulations.push_back(Milliseconds([&] { engine.Step(); }));
        frames.push_back(simulations.back() + Milliseconds([&] { engine.DrawAndWait(); }));
        most.drawCalls = std::max(most.drawCalls, Renderer::statistics().drawCalls);
        most.triangles = std::max(most.triangles, Renderer::statistics().triangles);
    });
    const double cpu = ProcessCpuMilliseconds() - cpuAtStart;
    if (frames.empty() || undrawn.empty()) throw PlaytestFailure{"there was no frame to measure"};

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::ranges::sort(frames);
    const Atlas::Activity& now = Atlas::activity();
    const auto percentile = [&frames](int share) { return frames[(frames.size() - 1) * share / 100]; };
    fmt::print(
        "{} fps={:.1f} cpu_ms={:.2f} p50_ms={:.2f} p95_ms={:.2f} p99_ms={:.2f} max_ms={:.2f} sim_ms={:.3f} "
        "undrawn_ms={:.3f} draws={} triangles={} rss_mb={} atlas_writes={} atlas_ahead={} atlas_wipes={}\n",
        BenchedScene(), 1000 / Mean(frames), cpu / static_cast<double>(frames.size()), percentile(50), percentile(95),
        percentile(99), frames.back(), Mean(simulations), Mean(undrawn), most.drawCalls, most.triangles,
        usage.ru_maxrss / 1024, (now.writes - now.paintedAhead) - (atStart.writes - atStart.paintedAhead),
        now.paintedAhead - atStart.paintedAhead, now.wipes - atStart.wipes);
    PrintMemory();
}

}  // namespace

void AddRaceCommands(Playtest& playtest) {
    playtest.AddCommand("drive [S]", [&](const Arguments& args) {
        const RouteController* route = RouteController::Instance();
        if (!route || !route->isOnRace) throw PlaytestFailure{"there is no race"};
        Drive(playtest, args.count() > 0 ? std::optional{args.Number(0)} : std::nullopt);
    });
    playtest.AddCommand("bench S", [&](const Arguments& args) { Bench(playtest, args.Number(0)); });
    AddRaceValues(playtest);
    AddAtlasValues(playtest);
    AddLessonValues(playtest);
}

}  // namespace nm
