#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quayvale::test {

/// A real HTTP peer on this machine. It keeps each request exactly as it came, whatever its verb, and gives them all
/// the answer that was set last.
class LoopbackServer {
public:
    struct Request {
        std::string verb;
        std::string target;
        std::map<std::string, std::string> headers;
        std::string body;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// Without a trailing slash.
    std::string Address() const;
    void Answer(int status, std::string body = {});
    /// Takes requests and never answers them.
    void Stall() { Answer(0); }
    std::vector<Request> Requests() const;

private:
    struct State;

    std::unique_ptr<State> _state;
};

/// Runs frames in real time until the condition holds; false if it does not within a few seconds.
bool RunFramesUntil(const std::function<bool()>& condition);

} // namespace quayvale::test
