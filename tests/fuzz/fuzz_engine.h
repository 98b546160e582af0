#pragma once

#include "engine/core/handle.h"
#include "engine/core/temporary_folder.h"
#include "engine/platform/host.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace quayvale::inline engine {
class Application;
}

namespace quayvale::inline framework {
class MVCSSContext;
}

namespace quayvale::fuzz {

/// The engine that a fuzz target feeds its inputs to, made once for the whole run: the shipped assets, an empty data
/// folder, a virtual clock and one started context with silent analytics. Nothing is printed, but an exception that
/// reaches the log aborts the run, since in the game it would have escaped to the frame loop.
class FuzzEngine final : public Trackable {
public:
    /// The settings are the lines of the data folder's "settings.ini"; only the first call's count.
    static FuzzEngine& Get(std::string_view settings = {});

    FuzzEngine(const FuzzEngine&) = delete;
    FuzzEngine& operator=(const FuzzEngine&) = delete;
    ~FuzzEngine() override;

    MVCSSContext& Context() const { return *_context; }
    VirtualHost& Host() { return _host; }
    /// Destroyed objects are freed at the end of a frame, so a target that makes any runs one after each input.
    void RunFrame();

private:
    explicit FuzzEngine(std::string_view settings);

    TemporaryFolder _dataFolder;
    VirtualHost _host;
    std::unique_ptr<Application> _application;
    MVCSSContext* _context = nullptr;
};

/// The input as text, which is what every reader takes.
inline std::string_view TextOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace quayvale::fuzz
