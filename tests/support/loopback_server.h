#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace nm {

// A web server on this machine that gives every request the same answer.
class LoopbackServer {
public:
    explicit LoopbackServer(std::string body, int status = 200);
    ~LoopbackServer();

    std::string address() const { return "http://127.0.0.1:" + std::to_string(port); }

    // While this is set, requests get no answer.
    std::atomic<bool> stalled = false;

private:
    void Serve(const std::string& response);

    int listener;
    int port = 0;
    std::thread thread;
};

}  // namespace nm
