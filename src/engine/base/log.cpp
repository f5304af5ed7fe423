/*
 * Writes each line to standard error and then to the registered listeners, under one lock that
 * keeps lines whole and in the same order for all.
 */
#include "engine/base/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace nm::Log {
namespace {

// Recursive, so that a callback may itself write to the log.
std::recursive_mutex mutex;
std::vector<const Listener::Callback*> listeners;
std::atomic<int> errors = 0;

const char* Prefix(Level level) {
    return level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
}

}  // namespace

void Write(Level level, std::string_view message) {
    const std::lock_guard lock{mutex};
    if (level == Level::Error) ++errors;
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
    for (const Listener::Callback* listener : listeners) (*listener)(level, message);
}

int errorCount() {
    return errors;
}

Listener::Listener(Callback callback) : callback(std::move(callback)) {
    const std::lock_guard lock{mutex};
    listeners.push_back(&this->callback);
}

Listener::~Listener() {
    // Waits for a line being written on another thread, so the callback is not called once it is
    // destroyed.
    const std::lock_guard lock{mutex};
    std::erase(listeners, &callback);
}

}  // namespace nm::Log
