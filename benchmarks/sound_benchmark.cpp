#include <benchmark/benchmark.h>

#include "art/sounds/recipe_reader.h"
#include "art/sounds/sound_bank.h"
#include "engine/base/json.h"

namespace nm {
namespace {

// All that sound adds to the start-up.
void SoundsAtStartUp(benchmark::State& state) {
    for (auto _ : state) RegisterSounds();
}
BENCHMARK(SoundsAtStartUp)->Unit(benchmark::kMillisecond);

// The longest job of the worker thread, and so the longest that a sound can be late.
void SynthesiseHomeTune(benchmark::State& state) {
    const Instruments instruments = ReadInstruments(Json::Load("sounds/instruments.json"));
    const SoundRecipe tune = ReadSoundRecipe(Json::Load("sounds/music/home.json"), instruments);
    for (auto _ : state) benchmark::DoNotOptimize(RenderSound(tune));
}
BENCHMARK(SynthesiseHomeTune)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nm
