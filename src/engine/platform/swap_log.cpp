#include "engine/platform/swap_log.h"

#include <cstdlib>

#include <fmt/core.h>

#include "engine/base/file_writer.h"
#include "engine/base/files.h"

namespace nm {
namespace {

// Taken as the program's static objects are made, before the window, the driver or anything else of the game's.
const auto began = std::chrono::steady_clock::now();

}  // namespace

SwapLog::SwapLog() {
    const char* named = std::getenv(Variable);
    if (!named || !*named) return;
    path = named;
    FileWriter::Write(path, "", *this, nullptr);  // a new run, a new list
}

void SwapLog::Swapped() {
    if (path.empty()) return;
    const std::chrono::duration<double, std::milli> since = std::chrono::steady_clock::now() - began;
    FileWriter::Append(path, fmt::format("{:.1f}\n", since.count()), *this, nullptr);
}

}  // namespace nm
