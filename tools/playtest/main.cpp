/*
 * Reads the command line, starts the game without a window, runs one script against it and turns
 * the outcome into an exit code: 0 if the script held and no unforgiven error was logged, else 1.
 * Play owns the whole life of the engine, including its shutdown, whose errors count too.
 */
#include <fstream>
#include <iostream>
#include <optional>

#include <CLI/CLI.hpp>

#include "app/game.h"
#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "engine/platform/temporary_folder.h"
#include "playtest/commands.h"

namespace {

// The fixed seed and start time give runs the same starting point unless they are overridden. A
// quality of -1 means that none was given, and the stored preference is then left alone.
struct Options {
    std::string dataFolder;
    uint64_t seed = 1;
    std::string now = "2027-01-05T10:00:00Z";
    std::string size = "1280x720";
    int quality = -1;
    std::string script;
};

nm::EngineSettings SettingsFor(const Options& options, const std::string& scratchFolder) {
    nm::EngineSettings settings = nm::GameSettings();
    settings.headless = true;
    settings.dataFolder = options.dataFolder.empty() ? scratchFolder : options.dataFolder;
    settings.seed = options.seed;
    settings.size = nm::ParseSize(options.size);
    settings.now = nm::DateTime::Parse(options.now);
    if (!settings.now) throw std::invalid_argument{"--now: expected a time such as 2027-01-05T10:00:00Z"};
    return settings;
}

// Whether every command held and no error was logged but those that the script allowed, the quit's included.
bool Play(const Options& options) {
    const bool fromInput = options.script == "-";
    std::ifstream file{options.script};
    if (!fromInput && !file) throw std::invalid_argument{"Cannot read the script " + options.script};

    // Declared before the engine, so that it is destroyed after it: the engine may be using this
    // folder for its data until it is gone.
    const nm::TemporaryFolder scratch;
    std::optional<nm::Engine> engine{std::in_place, SettingsFor(options, scratch.path())};
    // As if the player had chosen it in an earlier run.
    if (options.quality >= 0) nm::Preferences::SetInt("GraphicManager", options.quality);
    nm::StartGame();

    nm::Playtest playtest{*engine};
    nm::AddAllCommands(playtest);
    const bool held = playtest.RunScript(fromInput ? std::cin : file, fromInput ? "<stdin>" : options.script);
    // The verdict on the script is taken while the engine lives. The shutdown is then judged by
    // the log alone: a count of 2 before and 3 after it fails the run, unless the script allows
    // errors.
    const int unforgiven = playtest.unforgivenErrors();
    const int before = nm::Log::errorCount();
    const bool allowed = playtest.allowsErrors();
    engine.reset();
    return held && unforgiven == 0 && (allowed || nm::Log::errorCount() == before);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App parser{"Plays Near Miss from a script, without a window. The commands are in docs/playtest.md."};
    parser.add_option("--data-dir", options.dataFolder, "The data folder; a fresh, temporary one by default");
    parser.add_option("--seed", options.seed, "The seed of all chance")->capture_default_str();
    parser.add_option("--now", options.now, "The date and time at the start")->capture_default_str();
    parser.add_option("--size", options.size, "The screen's size")->capture_default_str();
    parser.add_option("--quality", options.quality, "The graphics level")->check(CLI::Range(0, 3));
    parser.add_option("script", options.script, "The script, or - for standard input")->required();
    // On a parse error or --help this macro returns from main by itself, so the code below sees
    // only complete options.
    CLI11_PARSE(parser, argc, argv);

    try {
        return Play(options) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
