#include <benchmark/benchmark.h>

#include <numeric>

#include "art/cars/vehicle_mesher.h"
#include "art/roads/road_thumbnail.h"
#include "art/roads/scenery.h"
#include "engine/base/assets.h"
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
        PreloadRaceArt(true);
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

// The meshes of a vehicle, made afresh as on its first race.
size_t MakeVehicle(const std::string& file, Fineness fineness) {
    const VehicleMeshes meshes = VehicleMesher::Build(VehicleRecipe::Read(Json::Load(file)), fineness);
    return meshes.body.triangleCount();
}

// All that a race scene makes before its countdown: the scenery, the player's car, the rival, and every traffic vehicle
// both near and far. It must stay within 500 ms.
void MakeRaceScene(benchmark::State& state) {
    Bench bench;
    const std::string car = "cars/models/" + Assets::List("cars/models").front();
    for (auto _ : state) {
        bench.BuildScene(state).Destroy();
        benchmark::DoNotOptimize(MakeVehicle(car, Fineness::Race) + MakeVehicle(car, Fineness::Rival));
        for (const std::string& file : Assets::List("cars/traffic")) {
            for (const Fineness fineness : {Fineness::Traffic, Fineness::Far})
                benchmark::DoNotOptimize(MakeVehicle("cars/traffic/" + file, fineness));
        }
        bench.engine.Step();
    }
}
BENCHMARK(MakeRaceScene)->DenseRange(0, LastFolder)->Unit(benchmark::kMillisecond);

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
