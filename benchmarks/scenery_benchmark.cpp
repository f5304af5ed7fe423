#include <benchmark/benchmark.h>

#include <numeric>

#include "art/roads/road_thumbnail.h"
#include "art/roads/scenery.h"
#include "engine/engine.h"
#include "engine/platform/temporary_folder.h"
#include "engine/render/renderer.h"

namespace nm {
namespace {

const char* const Folders[] = {"Road/_desert/curve/day",  "Road/_desert/curve/night",  "Road/_forest/curve/day",
                               "Road/_forest/curve/rain", "Road/_forest/curve/winter", "Road/_desert"};
constexpr int LastFolder = std::size(Folders) - 1;
// As many as in the longest ring of paths.
constexpr int PieceCount = 42;

struct Bench {
    static EngineSettings SettingsIn(const TemporaryFolder& folder) {
        EngineSettings settings;
        settings.dataFolder = folder.path();
        settings.headless = true;
        return settings;
    }

    GameObject& BuildScene(benchmark::State& state) const {
        const char* folder = Folders[state.range(0)];
        state.SetLabel(folder);
        std::vector<int> pieces(PieceCount);
        std::iota(pieces.begin(), pieces.end(), 0);
        GameObject& scene = GameObject::Create("Scene");
        BuildScenery(scene, folder);
        PreloadRaceArt();
        LaySampleRoad(scene, folder, false, pieces);
        return scene;
    }

    TemporaryFolder data;
    Engine engine{SettingsIn(data)};
};

// Every piece made and bent. A race scene may take 500 ms.
void MakeScenery(benchmark::State& state) {
    Bench bench;
    for (auto _ : state) {
        bench.BuildScene(state).Destroy();
        bench.engine.Step();
    }
}
BENCHMARK(MakeScenery)->DenseRange(0, LastFolder)->Unit(benchmark::kMillisecond);

// A frame without cars, at normal quality. They leave it 35,000 triangles and 100 calls.
void DrawScenery(benchmark::State& state) {
    Bench bench;
    GameObject& camera = bench.BuildScene(state).CreateChild("Camera");
    camera.AddComponent<Camera>();
    camera.transform().SetLocalPosition({2, 2.5f, 50});
    bench.engine.StepAndDraw();
    for (auto _ : state) bench.engine.StepAndDraw();
    state.counters["triangles"] = Renderer::statistics().triangles;
    state.counters["calls"] = Renderer::statistics().drawCalls;
}
BENCHMARK(DrawScenery)
    ->DenseRange(0, LastFolder)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
}  // namespace nm
