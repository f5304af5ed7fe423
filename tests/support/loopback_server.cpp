/*
 * Answers HTTP requests on the loopback interface with one fixed response, from a thread of its
 * own. The constructor listens before it starts that thread, so a client can connect as soon as it
 * returns.
 */
#include "support/loopback_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

#include <fmt/core.h>

namespace nm {

LoopbackServer::LoopbackServer(std::string body, int status) : listener(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in place{};
    place.sin_family = AF_INET;
    place.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is still zero here, which lets the system pick a free one; `getsockname` then
    // writes the choice back into `place`.
    socklen_t size = sizeof place;
    auto* generic = reinterpret_cast<sockaddr*>(&place);
    if (bind(listener, generic, size) || listen(listener, SOMAXCONN) || getsockname(listener, generic, &size)) {
        throw std::runtime_error{"Cannot listen on the loopback interface"};
    }
    port = ntohs(place.sin_port);
    const std::string response =
        fmt::format("HTTP/1.1 {} X\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status, body.size(), body);
    thread = std::thread{[this, response] { Serve(response); }};
}

LoopbackServer::~LoopbackServer() {
    // Clearing `stalled` frees a waiting thread, and the shutdown makes `accept` fail, which ends
    // the loop. Without either, the join could hang.
    stalled = false;
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

void LoopbackServer::Serve(const std::string& response) {
    for (int client; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) {
        char request[4096];
        recv(client, request, sizeof request, 0);
        while (stalled) std::this_thread::sleep_for(std::chrono::milliseconds{1});
        // Without the flag, a client that has hung up would end the whole process with SIGPIPE.
        send(client, response.data(), response.size(), MSG_NOSIGNAL);
    }
}

}  // namespace nm
