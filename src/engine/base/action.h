#pragma once

#include <functional>

namespace nm {

// A callback that may be absent.
using Action = std::function<void()>;

// Calls a callback if there is one. It runs on a copy, so it may replace or clear itself.
template <class... Params, class... Args>
void Call(std::function<void(Params...)> callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace nm
