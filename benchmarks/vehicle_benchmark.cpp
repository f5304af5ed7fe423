#include <benchmark/benchmark.h>

#include "art/cars/vehicle_mesher.h"
#include "art/showroom/hall_meshes.h"
#include "art/showroom/showroom.h"
#include "engine/engine.h"
#include "engine/platform/temporary_folder.h"

namespace nm {
namespace {

// Makes every vehicle of a folder. The counters give the triangles of a body, without its wheels.
void MakeVehicles(benchmark::State& state, const std::string& folder, Fineness fineness) {
    const std::vector<std::string> files = Assets::List(folder);
    int most = 0, total = 0;
    for (auto _ : state) {
        total = 0;
        for (const std::string& file : files) {
            const VehicleMeshes meshes =
                VehicleMesher::Build(VehicleRecipe::Read(Json::Load(folder + "/" + file)), fineness);
            const int triangles = meshes.body.triangleCount() + meshes.glass.triangleCount();
            most = std::max(most, triangles);
            total += triangles;
        }
    }
    state.counters["vehicles"] = files.size();
    state.counters["mean_triangles"] = total / files.size();
    state.counters["most_triangles"] = most;
}

void MakeShowroom(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(HallMeshes::Make());
}

// The art of the first screen, which has a second of the start-up: the hall with its effects, the car on the stand and
// its image in the floor, and the car of the title picture.
void MakeGarageArt(benchmark::State& state) {
    const TemporaryFolder data;
    Engine engine{{.dataFolder = data.path(), .headless = true, .seed = 1}};
    const auto make = [](const std::string& file, Fineness fineness) {
        return VehicleMesher::Build(VehicleRecipe::Read(Json::Load("cars/models/" + file)), fineness).body;
    };
    const std::string car = Assets::List("cars/models").front();
    for (auto _ : state) {
        GameObject& scene = GameObject::Create("Garage");
        BuildShowroom(scene);
        benchmark::DoNotOptimize(make(car, Fineness::Showroom));
        benchmark::DoNotOptimize(make(car, Fineness::Rival));
        benchmark::DoNotOptimize(make("afterglow_gtr.json", Fineness::Showroom));
        scene.Destroy();
        engine.Step();
    }
}

BENCHMARK_CAPTURE(MakeVehicles, showroom, "cars/models", Fineness::Showroom)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MakeVehicles, race, "cars/models", Fineness::Race)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MakeVehicles, rival, "cars/models", Fineness::Rival)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MakeVehicles, traffic, "cars/traffic", Fineness::Traffic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MakeVehicles, far_traffic, "cars/traffic", Fineness::Far)->Unit(benchmark::kMillisecond);
BENCHMARK(MakeShowroom)->Unit(benchmark::kMillisecond);
BENCHMARK(MakeGarageArt)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nm
