/*
 * Turns asset names into paths under one root folder and leaves the file work to Files. Path
 * resolves the name for the other functions, so the first use of any of them searches for the
 * root, and throws AssetError if there is none.
 */
#include "engine/base/assets.h"

#include <filesystem>

#include <fmt/core.h>

#include "engine/base/files.h"

namespace nm::Assets {
namespace {

// The nearest assets/ beside or above the executable, whatever the working directory.
std::string FindRoot() {
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe");
    for (auto folder = executable.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (Files::Exists(folder / "assets/shaders")) return folder / "assets";
    }
    throw AssetError{fmt::format("There is no assets folder beside or above {}", executable.string())};
}

}  // namespace

std::string Path(std::string_view name) {
    // Set once, on the first call. If FindRoot throws, it stays unset and the next call searches
    // again.
    static const std::string root = FindRoot();
    return fmt::format("{}/{}", root, name);
}

bool Exists(std::string_view name) {
    return Files::Exists(Path(name));
}

std::string Read(std::string_view name) {
    auto contents = Files::Read(Path(name));
    if (!contents) throw AssetError{fmt::format("assets/{}: cannot be read", name)};
    return std::move(*contents);
}

std::vector<std::string> List(std::string_view folder) {
    return Files::List(Path(folder));
}

}  // namespace nm::Assets
