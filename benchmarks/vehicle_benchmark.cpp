#include <benchmark/benchmark.h>

#include "art/cars/vehicle_mesher.h"
#include "art/showroom/hall_meshes.h"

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

BENCHMARK_CAPTURE(MakeVehicles, showroom, "cars/models", Fineness::Showroom)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MakeVehicles, race, "cars/models", Fineness::Race)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MakeVehicles, rival, "cars/models", Fineness::Rival)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MakeVehicles, traffic, "cars/traffic", Fineness::Traffic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MakeVehicles, far_traffic, "cars/traffic", Fineness::Far)->Unit(benchmark::kMillisecond);
BENCHMARK(MakeShowroom)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nm
