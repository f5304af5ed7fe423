/*
 * Writes all sheets, or those whose names start with a prefix, as PNG files, each from a new
 * engine with the same seed and its own data folder, so that no sheet depends on another.
 */
#include <fmt/core.h>

#include "app/game.h"
#include "engine/base/files.h"
#include "engine/platform/temporary_folder.h"
#include "shots/sheets.h"

namespace {

void Write(const nm::Sheet& sheet, const std::string& folder) {
    // Declared before the engine and so destroyed after it: the folder outlasts its user.
    const nm::TemporaryFolder scratch;
    nm::EngineSettings settings = nm::GameSettings();
    settings.dataFolder = scratch.path();
    settings.headless = true;
    settings.seed = 1;
    nm::Engine engine{settings};

    const std::string path = fmt::format("{}/{}.png", folder, sheet.name);
    if (const auto error = nm::Files::WriteAtomically(path, sheet.make(engine).EncodePng()))
        throw std::system_error{error, path};
    fmt::print("{}\n", path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        fmt::print(stderr, "usage: shots FOLDER [PREFIX]  writes every sheet whose name starts with PREFIX\n");
        return 1;
    }
    try {
        // A prefix that matches nothing writes nothing and still succeeds.
        for (const nm::Sheet& sheet : nm::AllSheets()) {
            if (argc == 2 || sheet.name.starts_with(argv[2])) Write(sheet, argv[1]);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
