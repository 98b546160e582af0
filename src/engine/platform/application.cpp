/*
 * Runs the program's one application: it keeps the clock, the settings and the current scene, and
 * passes window and focus events on to listeners. Start fills the scene, then each RunFrame
 * advances the clock before the scene runs, so the scene sees this frame's times. Shutdown ends
 * the scene for good, while a restart replaces it and leaves the clock running.
 */
#include "engine/platform/application.h"

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/platform/host.h"
#include "engine/scene/scene.h"

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace quayvale::inline engine {
namespace {

// After a stall of 2 seconds, unscaledDelta is 2 but delta and the growth of gameSeconds are only
// 1/3.
constexpr float LongestFrame = 1.0f / 3;
constexpr std::string_view SettingsFile = "settings.ini";

Application* current = nullptr;

} // namespace

// For /opt/game/bin/app it tries /opt/game/bin, /opt/game, /opt and then the root. The path is
// empty if none fits or the link can't be read.
std::filesystem::path FindAssetsFolder() {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error);
    while (folder.has_relative_path()) {
        folder = folder.parent_path();
        if (std::filesystem::is_directory(folder / "assets" / "Configuration", error)) {
            return folder / "assets";
        }
    }
    return {};
}

// The options are copied, not moved, as the lock reads its folders from them in the same call and
// arguments have no fixed order.
Application::Application(ApplicationOptions options, IHost& host)
    : Application(options, host, DataFolderLock(options.dataFolder, options.heldFolders)) {}

Application::Application(ApplicationOptions options, IHost& host, DataFolderLock dataFolderLock)
    : _options(std::move(options)), _host(host), _dataFolderLock(std::move(dataFolderLock)),
      _preferences(_options.dataFolder / "preferences.ini"), _settings(_options.dataFolder / SettingsFile) {
    if (current != nullptr) {
        throw std::logic_error("Application: another one is still running.");
    }
#if defined(__GLIBC__)
    // The threads beside the frame's, the background save's above all, allocate seldom. With an arena of their own the
    // C library keeps what they freed resident beside the frame's heap, some 300 KB after the first save; sharing the
    // frame's, they use it again.
    mallopt(M_ARENA_MAX, 1);
#endif
    _settings.FillFrom(KeyValueFile(_options.assetsFolder / SettingsFile));
    _clock.startedAt = _clock.lastFrameAt = host.Uptime();
    _resources = std::make_unique<Resources>(_options.assetsFolder);
    _scene = std::make_unique<Scene>();
    Random::Shared() = Random(_options.seed);
    // Set last, so Current() still throws while the scene is being constructed.
    current = this;
}

Application::~Application() {
    // The scene goes first, so that what it tears down can still call Current().
    _scene.reset();
    current = nullptr;
}

Application& Application::Current() {
    if (current == nullptr) {
        throw std::logic_error("Application: none is running.");
    }
    return *current;
}

std::string_view Application::Version() {
    return QUAYVALE_VERSION;
}

void Application::Start() {
    if (!_options.startScene.empty()) {
        Resources::RequireTemplate(_options.startScene).Instantiate();
    }
}

void Application::RunFrame() {
    if (!_scene) {
        throw std::logic_error("Application: it has been shut down.");
    }
    AdvanceClock();
    _scene->RunFrame();
    ++_clock.frameCount;
    // Replaced only once the scene's frame has returned. The flag is cleared first, so a request
    // made during Restart waits for the next frame.
    if (std::exchange(_restartRequested, false)) {
        Restart();
    }
}

void Application::SetFocused(bool focused) {
    // The new state is stored before listeners run, and repeating the same state raises nothing.
    if (std::exchange(_focused, focused) != focused) {
        RunGuarded([&] { FocusChanged.Raise(focused); });
    }
}

void Application::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) != paused) {
        RunGuarded([&] { PauseChanged.Raise(paused); });
    }
}

void Application::Shutdown() {
    if (_scene) {
        // Listeners run while the scene still exists; a second call does nothing.
        RunGuarded([&] { Quitting.Raise(); });
        _scene.reset();
    }
}

Vec2 Application::ScreenSize() const {
    return _host.ScreenSize();
}

Rect Application::SafeArea() const {
    return {Vec2{}, ScreenSize()};
}

void Application::OpenAddress(const std::string& address) {
    _host.OpenAddress(address);
}

void Application::AdvanceClock() {
    const Ticks now = _host.Uptime();
    _clock.unscaledDelta = static_cast<float>(TicksToSeconds(now - std::exchange(_clock.lastFrameAt, now)));
    _clock.delta = std::min(_clock.unscaledDelta, LongestFrame);
    _clock.gameSeconds += _clock.delta;
}

void Application::Restart() {
    // Emptied first, as assignment alone would construct the new scene while the old one still
    // lived.
    _scene.reset();
    _scene = std::make_unique<Scene>();
    Start();
}

} // namespace quayvale::inline engine
