/*
 * Serves HTTP on the loopback interface from a thread of its own, while the test goes on running
 * frames. One connection at a time is accepted, read to the end of its request, recorded and
 * answered. The lock covers the status, the body and the recorded requests, which both threads
 * use; the list of connections belongs to the serving thread until it has been joined.
 */
#include "support/loopback_server.h"

#include "engine/platform/application.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <mutex>
#include <thread>

namespace quayvale::test {

namespace {

bool ReadMore(int connection, std::string& text) {
    std::array<char, 4096> buffer{};
    const ssize_t count = read(connection, buffer.data(), buffer.size());
    // A failed read gives -1, which must not reach `append` as a length. Failure and the end of
    // the stream both answer false.
    text.append(buffer.data(), std::max<ssize_t>(count, 0));
    return count > 0;
}

std::optional<LoopbackServer::Request> ReadRequest(int connection) {
    std::string text;
    while (!Contains(text, "\r\n\r\n")) {
        if (!ReadMore(connection, text)) {
            return std::nullopt;
        }
    }
    // The views in `lines` and `words` point into this string, so it has to outlive them.
    const std::string head = text.substr(0, text.find("\r\n\r\n"));
    const std::vector<std::string_view> lines = Split(head, '\n');
    const std::vector<std::string_view> words = SplitWords(lines.at(0));
    // The last read may have brought part of the body along. It begins after the head and the four
    // characters of the blank line: a head of 50 puts it at 54.
    LoopbackServer::Request request{
        std::string(words.at(0)), std::string(words.at(1)), {}, text.substr(head.size() + 4)};
    for (const std::string_view line : std::span(lines).subspan(1)) {
        request.headers.emplace(line.substr(0, line.find(':')), Trim(line.substr(line.find(':') + 1)));
    }
    const auto length = request.headers.find("Content-Length");
    // Without a Content-Length nothing more is read. A peer that stops early leaves a shorter
    // body, and the request is still kept.
    while (length != request.headers.end() && request.body.size() < std::stoul(length->second) &&
           ReadMore(connection, request.body)) {
    }
    return request;
}

} // namespace

struct LoopbackServer::State {
    void Serve() {
        for (int connection = 0; (connection = accept(listener, nullptr, nullptr)) >= 0;) {
            connections.push_back(connection);
            if (std::optional<Request> request = ReadRequest(connection)) {
                Reply(connection, std::move(*request));
            }
        }
    }

    void Reply(int connection, Request request) {
        const std::scoped_lock guard(lock);
        // Recorded before the answer goes out, so a client that has its answer can already be
        // found in `Requests`.
        requests.push_back(std::move(request));
        // Status 0 is how `Stall` works: the connection stays open and silent.
        if (status != 0) {
            const std::string answer =
                fmt::format("HTTP/1.1 {} Answer\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
            // Without this flag, a client that has already hung up would end the whole test
            // process with SIGPIPE.
            send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        }
    }

    int listener = socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    std::vector<int> connections;
    std::mutex lock;
    int status = 200;
    std::string body;
    std::vector<Request> requests;
    std::thread thread;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The port is left at zero, so the system picks a free one, and `getsockname` writes it back
    // into the address.
    if (bind(_state->listener, generic, size) != 0 || listen(_state->listener, SOMAXCONN) != 0 ||
        getsockname(_state->listener, generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "LoopbackServer");
    }
    _state->port = ntohs(address.sin_port);
    _state->thread = std::thread(&State::Serve, _state.get());
}

LoopbackServer::~LoopbackServer() {
    // Shutting the listener down makes the waiting `accept` fail, which ends the loop. Descriptors
    // are closed only after the join, when the thread can no longer use them.
    shutdown(_state->listener, SHUT_RDWR);
    _state->thread.join();
    std::ranges::for_each(_state->connections, close);
    close(_state->listener);
}

std::string LoopbackServer::Address() const {
    return fmt::format("http://127.0.0.1:{}", _state->port);
}

void LoopbackServer::Answer(int status, std::string body) {
    const std::scoped_lock guard(_state->lock);
    _state->status = status;
    _state->body = std::move(body);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::scoped_lock guard(_state->lock);
    return _state->requests;
}

bool RunFramesUntil(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
        Application::Current().RunFrame();
    }
    // Asked once more, so a condition met by the last frame before the deadline counts. It must
    // bear being asked again after it has held.
    return condition();
}

} // namespace quayvale::test
