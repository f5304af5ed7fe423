#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

// The debug log, on standard error. Safe from any thread.
namespace nm::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

// For what the surroundings may do to a sound game: a failed download, a missing device.
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

// For what must not happen. An error fails a playtest.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

int errorCount();

// Hears every line while it lives. The callback runs on the writer's thread.
class Listener {
public:
    using Callback = std::function<void(Level, std::string_view)>;
    explicit Listener(Callback callback);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    Callback callback;
};

}  // namespace nm::Log
