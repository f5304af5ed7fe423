/*
 * Reads the command line, then runs the game and returns the engine's exit code. The size is
 * parsed inside the try block, so a bad one is printed to stderr and gives 1.
 */
#include <cstdio>

#include <CLI/CLI.hpp>

#include "app/game.h"

int main(int argc, char** argv) {
    nm::EngineSettings settings = nm::GameSettings();
    std::string size = "1280x720";

    CLI::App options{"Near Miss, a highway racing game"};
    options.add_option("--data-dir", settings.dataFolder, "Where the save and the settings are kept")->type_name("DIR");
    options.add_option("--size", size, "The window's size")->type_name("WxH");
    options.add_flag("--fullscreen", settings.fullscreen, "Fill the screen");
    CLI11_PARSE(options, argc, argv);

    try {
        settings.size = nm::ParseSize(size);
        nm::Engine engine{settings};
        // Needs the engine above, with which it registers the scenes.
        nm::StartGame();
        return engine.Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
