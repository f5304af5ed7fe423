/*
 * Fetches addresses with libcurl on up to four background threads and posts each answer through
 * Dispatch. Get queues a request and starts a worker if fewer than four are busy; FetchWaiting
 * runs on that worker and takes requests in order of arrival until none is left. The mutex guards
 * `waiting` and `busy`, but not `workers`, so Get, AwaitAll and CancelAll have to be called from
 * one thread.
 */
#include "engine/platform/web_request.h"

#include <curl/curl.h>

#include <atomic>
#include <cctype>
#include <deque>
#include <future>
#include <mutex>
#include <vector>

#include <fmt/core.h>

#include "engine/base/dispatch.h"

namespace nm::Web {
namespace {

constexpr long MaxRedirects = 3;
constexpr int PollMilliseconds = 20;
// Requests fetched at once; the rest wait their turn.
constexpr int MostAtOnce = 4;

struct Waiting {
    Ref<const Referable> owner;
    Request request;
    std::function<void(const Response&)> onDone;
};

std::vector<std::future<void>> workers;
std::mutex mutex;
std::deque<Waiting> waiting;
int busy = 0;  // workers fetching
std::atomic<bool> cancelled = false;

struct Download {
    std::string body;
    size_t maxBytes;
};

size_t Receive(char* data, size_t, size_t size, void* context) {
    auto& download = *static_cast<Download*>(context);
    // Returning less than was offered makes curl end the transfer with CURLE_WRITE_ERROR, which
    // Fetch reports as too large. A body of exactly maxBytes still passes.
    if (download.body.size() + size > download.maxBytes) return 0;
    download.body.append(data, size);
    return size;
}

// Through the multi interface, which can be left at any moment: quitting never waits for a slow server.
CURLcode Perform(CURL* transfer) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    curl_multi_add_handle(multi.get(), transfer);
    int running = 1;
    while (!cancelled && curl_multi_perform(multi.get(), &running) == CURLM_OK && running) {
        // Sleeps until the connection has news, but 20 ms at most, so that `cancelled` is soon
        // noticed.
        curl_multi_poll(multi.get(), nullptr, 0, PollMilliseconds, nullptr);
    }
    int remaining = 0;
    const CURLMsg* message = curl_multi_info_read(multi.get(), &remaining);
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), transfer);
    return result;
}

Response Fetch(const Request& request) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer{curl_easy_init(), curl_easy_cleanup};
    Download download{"", request.maxBytes};
    curl_easy_setopt(transfer.get(), CURLOPT_URL, request.address.c_str());
    curl_easy_setopt(transfer.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer.get(), CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(transfer.get(), CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(transfer.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEDATA, &download);

    const CURLcode result = Perform(transfer.get());
    if (result == CURLE_WRITE_ERROR) return {"", "The answer is too large"};
    if (result != CURLE_OK) return {"", curl_easy_strerror(result)};
    return {std::move(download.body), ""};
}

// A worker fetches what waits until nothing does.
void FetchWaiting() {
    while (true) {
        std::unique_lock lock{mutex};
        if (waiting.empty()) {
            // Lowered under the same lock as the check for an empty queue: Get either queues
            // before it and is served here, or sees the lower count and starts a new worker.
            --busy;
            return;
        }
        Waiting next = std::move(waiting.front());
        waiting.pop_front();
        lock.unlock();
        // Fetch runs while the capture is built, on this worker and outside the lock, so Post is
        // reached only once the answer is there.
        Dispatch::Post(next.owner, [onDone = next.onDone, response = Fetch(next.request)] { onDone(response); });
    }
}

}  // namespace

void Get(const Referable& owner, Request request, std::function<void(const Response&)> onDone) {
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    // Destroying a future from std::async waits for its thread, so only finished ones are dropped
    // here.
    std::erase_if(workers, [](const auto& worker) {
        return worker.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
    });
    const std::lock_guard lock{mutex};
    waiting.push_back({Ref<const Referable>{owner}, std::move(request), std::move(onDone)});
    if (busy == MostAtOnce) return;
    ++busy;
    workers.push_back(std::async(std::launch::async, FetchWaiting));
}

std::string Escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // Bytes from 0x80 up are escaped one by one, whatever the locale calls a letter: é in
        // UTF-8 becomes %C3%A9.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain =
            (byte < 0x80 && std::isalnum(byte)) || std::string_view{"-._~"}.find(c) != std::string_view::npos;
        escaped += plain ? std::string(1, c) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

void AwaitAll() {
    // Each future's destructor blocks until its worker returns, by which time the queue is empty
    // too.
    workers.clear();
}

void CancelAll() {
    cancelled = true;
    // Queued requests still pass through Perform, which now gives up at once, so they end with an
    // error. The flag may fall only after the workers have gone, or they would go on fetching.
    AwaitAll();
    cancelled = false;
}

}  // namespace nm::Web
