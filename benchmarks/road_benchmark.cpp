#include <benchmark/benchmark.h>

#include "core/data/data_manager.h"
#include "engine/engine.h"
#include "engine/platform/temporary_folder.h"
#include "world/road/road_spawn.h"

namespace nm {
namespace {

// A ring of three paths.
RoadSpawn& LayRoad(Engine& engine) {
    GameObject& object = GameObject::Create("Road");
    auto& road = object.AddComponent<RoadSpawn>();
    const RoadOrder order{.mode = ModeOption::Endless, .GetNextWaypoint = [] { return LoadWaypointPaths().back(); }};
    const RunningSequence laying = road.StartSequence(road.StartGame(object.AddComponent<DataManager>(), order));
    while (laying.running()) engine.Step();
    return road;
}

// Part of the half second that a race scene may take to load.
void LayARing(benchmark::State& state) {
    const TemporaryFolder folder;
    Engine engine{{.dataFolder = folder.path(), .headless = true, .seed = 1}};
    for (auto _ : state) LayRoad(engine).gameObject().Destroy();
}
BENCHMARK(LayARing)->Unit(benchmark::kMillisecond);

// It happens in the middle of a race, so it must be lost in a frame.
void RecycleAPath(benchmark::State& state) {
    const TemporaryFolder folder;
    Engine engine{{.dataFolder = folder.path(), .headless = true, .seed = 1}};
    RoadSpawn& road = LayRoad(engine);
    for (auto _ : state) road._Manager(road.endDistance(), 0);
}
BENCHMARK(RecycleAPath)->Unit(benchmark::kMicrosecond)->Iterations(70);

}  // namespace
}  // namespace nm
