#include <fmt/core.h>

#include <chrono>
#include <memory>

#include "engine/base/format.h"
#include "engine/platform/application.h"
#include "engine/platform/frame_pacer.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_painter.h"
#include "engine/ui/atlas.h"
#include "playtest/commands.h"

namespace nm {
namespace {

using Clock = std::chrono::steady_clock;

// A frame that a player sees as the screen standing still.
constexpr double SlowFrameMilliseconds = 100;

// The frames since the last report.
struct FrameRecord {
    FramePacer pacer;
    Clock::time_point start = Clock::now();
    int frames = 0;
    int slowFrames = 0;
    double longestMilliseconds = 0;
};

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// From now on every frame is drawn, readies what is to come as a window's frames do, and lasts as long as the last
// one took, on a clock that runs at 60 frames a second at most.
void PlayAsAWindow(Playtest& playtest, const std::shared_ptr<FrameRecord>& record) {
    Renderer::SetPreparesAhead(true);
    playtest.frameOverride = [&playtest, record] {
        const float elapsed = record->pacer.AwaitNextFrame(Application::targetFrameRate());
        const Clock::time_point begin = Clock::now();
        playtest.engine.StepAndDraw(elapsed);
        const double milliseconds = MillisecondsSince(begin);
        ++record->frames;
        record->slowFrames += milliseconds > SlowFrameMilliseconds;
        record->longestMilliseconds = std::max(record->longestMilliseconds, milliseconds);
    };
}

void Report(const std::string& name, FrameRecord& record) {
    fmt::print("{}: frames={} over_100ms={} longest_ms={:.0f} at_s={:.2f}\n", name, record.frames, record.slowFrames,
               record.longestMilliseconds, MillisecondsSince(record.start) / 1000);
    record.frames = record.slowFrames = 0;
    record.longestMilliseconds = 0;
}

}  // namespace

void AddWindowCommands(Playtest& playtest) {
    auto record = std::make_shared<FrameRecord>();
    playtest.AddCommand("frames start|NAME", [&playtest, record](const Arguments& args) {
        if (args.Word(0) != "start") return Report(args.Word(0), *record);
        *record = {};
        PlayAsAWindow(playtest, record);
    });
    // Large drawings that a frame began to paint as it first showed them, rather than the screens before it.
    playtest.AddValue("ui.largePaintedWhenShown",
                      [] { return std::to_string(Atlas::activity().largePaintedWhenShown); });
    // How full the interface's atlas is: what a race still has to paint must find room, or the atlas is wiped.
    playtest.AddValue("ui.atlasFilled", [] { return ToText(Atlas::activity().filled); });
    // Whether the last frame drawn painted the 3D view, which an opaque screen over all of it leaves out.
    playtest.AddValue("frame.viewDrawn", [] { return Renderer::statistics().drewView ? "1" : "0"; });
    // The draw calls of the last frame drawn: none while it waits for every program it needs.
    playtest.AddValue("frame.draws", [] { return std::to_string(Renderer::statistics().drawCalls); });
    // Kinds of draw that frames first drew without the threads that compile ahead having drawn them before.
    playtest.AddValue("frame.unrehearsedKinds",
                      [] { return std::to_string(ScenePainter::shared().unrehearsedKinds()); });
}

}  // namespace nm
