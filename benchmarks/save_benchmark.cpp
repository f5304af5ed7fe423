#include <benchmark/benchmark.h>

#include "core/data/content/content_loader.h"
#include "core/data/player_model.h"
#include "core/data/save/save_codec.h"
#include "engine/base/file_writer.h"
#include "engine/base/files.h"
#include "engine/platform/temporary_folder.h"

namespace nm {
namespace {

// What a save does before it touches the disk. It runs at every change of gold, so it must stay under 2 ms.
std::string Encode(PlayerModel& player, const Catalogues& catalogues) {
    catalogues.CopyStatesTo(player);
    return EncodeSave(player);
}

Catalogues LateGameCatalogues() {
    Catalogues catalogues = LoadCatalogues();
    catalogues.carData.UnlockAll();
    return catalogues;
}

void EncodeLateGameSave(benchmark::State& state) {
    const Catalogues catalogues = LateGameCatalogues();
    PlayerModel player;
    for (auto _ : state) benchmark::DoNotOptimize(Encode(player, catalogues));
}
BENCHMARK(EncodeLateGameSave)->Unit(benchmark::kMillisecond);

void DecodeLateGameSave(benchmark::State& state) {
    PlayerModel player;
    const std::string bytes = Encode(player, LateGameCatalogues());
    for (auto _ : state) benchmark::DoNotOptimize(DecodeSave(bytes));
}
BENCHMARK(DecodeLateGameSave)->Unit(benchmark::kMillisecond);

// What a save costs the main thread once it is encoded: the whole write, with its syncs, when it was written at once,
// and only the handing over now that the writer thread writes it.
void WriteLateGameSaveAtOnce(benchmark::State& state) {
    PlayerModel player;
    const std::string bytes = Encode(player, LateGameCatalogues());
    const TemporaryFolder folder;
    for (auto _ : state) Files::WriteAtomically(folder.path() + "/save.gd", bytes);
}
BENCHMARK(WriteLateGameSaveAtOnce)->Unit(benchmark::kMillisecond);

void HandLateGameSaveToTheWriter(benchmark::State& state) {
    struct Owner : Referable {};
    PlayerModel player;
    const std::string bytes = Encode(player, LateGameCatalogues());
    const TemporaryFolder folder;
    const Owner owner;
    for (auto _ : state) FileWriter::Write(folder.path() + "/save.gd", bytes, owner, nullptr);
    FileWriter::AwaitAll();
}
BENCHMARK(HandLateGameSaveToTheWriter)->Unit(benchmark::kMillisecond);

// An analytics line is still appended on the main thread, with no sync: it must stay far below a frame.
void AppendAnalyticsLine(benchmark::State& state) {
    const std::string line =
        R"({"name":"Endless_crash","params":{"time_play":3,"distance":2412,"car":13,"map":"Forest","theme":"Rain"}})"
        "\n";
    const TemporaryFolder folder;
    for (auto _ : state) Files::Append(folder.path() + "/analytics.jsonl", line);
}
BENCHMARK(AppendAnalyticsLine)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nm
