#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/ref.h"

namespace nm::Web {

struct Request {
    std::string address;  // http or https
    float timeoutSeconds = 10;
    size_t maxBytes = 1 << 20;
};

struct Response {
    std::string body;
    std::string error;  // empty on success

    bool ok() const { return error.empty(); }
};

// Fetches on a worker thread and answers on the main thread, unless the owner is gone by then.
void Get(const Referable& owner, Request request, std::function<void(const Response&)> onDone);

// Percent-encodes a text for use inside an address.
std::string Escape(std::string_view text);

// Blocks until every request has ended. Virtual time runs far faster than a network, so tests wait here.
void AwaitAll();
// For the engine.
void CancelAll();

}  // namespace nm::Web
