/*
 * Times one engine step with a crowded shop popup open, first without drawing and then with it.
 * Both benchmarks build the same BusyInterface, whose constructor fills 41 popups, shows one and
 * steps the engine 30 times. That happens before the timed loop begins, so neither the building
 * nor the first frames are measured.
 */
#include <benchmark/benchmark.h>

#include "core/ui/kit/kit.h"
#include "engine/engine.h"
#include "engine/platform/temporary_folder.h"
#include "flow/ui_manager.h"

namespace nm {
namespace {

// A popup of two dozen cells, among forty such that are hidden.
struct BusyInterface {
    BusyInterface() {
        UIManager& ui = GameObject::Create("UI").AddComponent<UIManager>();
        for (int i = 0; i <= 40; ++i) {
            const auto frame = AddPopupFrame(ui.AddScreen<PopupBase>(UiLayer::Popups), "SHOP", {1600, 860});
            const auto grid = AddGrid(frame, "grid", 6);
            for (int cell = 0; cell < 24; ++cell)
                AddReward(AddCell(grid), "reward", Sprite::Svg("coin"), "1500").Fill(8);
        }
        UIManager::GetUI<PopupBase>()->Show();
        for (int frame = 0; frame < 30; ++frame) engine.Step();
    }

    // Must stay above the engine, which takes its path. Members are made in this order and
    // destroyed in reverse, so the folder outlives the engine.
    TemporaryFolder folder;
    Engine engine{{.dataFolder = folder.path(), .headless = true, .seed = 1}};
};

void UndrawnInterfaceFrame(benchmark::State& state) {
    BusyInterface scene;
    for (auto _ : state) scene.engine.Step();
}
BENCHMARK(UndrawnInterfaceFrame)->Unit(benchmark::kMicrosecond);

void DrawnInterfaceFrame(benchmark::State& state) {
    BusyInterface scene;
    scene.engine.StepAndDraw();
    for (auto _ : state) scene.engine.StepAndDraw();
}
// The CPU time counts every thread's, the graphics driver's rasterisers among them.
BENCHMARK(DrawnInterfaceFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace nm
