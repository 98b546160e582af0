#include "engine/platform/desktop/desktop.h"

#include "engine/audio/speakers.h"
#include "engine/core/log.h"
#include "engine/platform/desktop/window.h"
#include "engine/platform/host.h"
#include "engine/render/renderer.h"

#include <SDL.h>
#include <langinfo.h>

#include <clocale>
#include <ctime>
#include <thread>

namespace quayvale::inline engine {
namespace {

Ticks ReadClock(clockid_t clock) {
    constexpr int nanosecondsPerTick = 100;
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec * TicksPerSecond + time.tv_nsec / nanosecondsPerTick;
}

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

class DesktopHost final : public IHost {
public:
    explicit DesktopHost(const Window& window) : _window(window) {}

    Ticks UtcNow() const override { return UnixEpochTicks + ReadClock(CLOCK_REALTIME); }
    Ticks Uptime() const override { return ReadClock(CLOCK_BOOTTIME); }
    Vec2 ScreenSize() const override { return _window.Size(); }
    IAudioDevice& Audio() override { return _speakers; }
    bool RunsInRealTime() const override { return true; }

    Ticks LocalOffset() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return local.tm_gmtoff * TicksPerSecond;
    }

    std::string DeviceLanguage() const override { return DesktopLanguage(); }

    void OpenAddress(const std::string& address) override {
        if (SDL_OpenURL(address.c_str()) != 0) {
            Log::Warning("DesktopHost: cannot open {}: {}", address, SDL_GetError());
        }
    }

private:
    const Window& _window;
    Speakers _speakers;
};

/// Sleeps away what is left of each frame. Time lost to a slow frame is not made up for.
class FramePacer {
public:
    void AwaitNextFrame(int framesPerSecond) {
        const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
        _due = std::max(_due + period, std::chrono::steady_clock::now());
        std::this_thread::sleep_until(_due);
    }

private:
    std::chrono::steady_clock::time_point _due;
};

/// The window system's message box draws its letters in the encoding of the locale that the environment names, which
/// it takes on while it is shown. Where the system lacks that locale, or it writes no UTF-8, the box falls back to
/// ASCII and cuts each line at its first other letter. For as long as this lives, the environment names C.UTF-8 in
/// its place, which every system has.
class Utf8Locale {
public:
    Utf8Locale() {
        const std::string current = std::setlocale(LC_ALL, nullptr);
        const bool writesUtf8 =
            std::setlocale(LC_ALL, "") != nullptr && std::string_view(nl_langinfo(CODESET)) == "UTF-8";
        std::setlocale(LC_ALL, current.c_str());
        if (!writesUtf8) {
            _replaced = std::string(Environment("LC_ALL"));
            setenv("LC_ALL", "C.UTF-8", 1);
        }
    }

    ~Utf8Locale() {
        if (_replaced && _replaced->empty()) {
            unsetenv("LC_ALL");
        } else if (_replaced) {
            setenv("LC_ALL", _replaced->c_str(), 1);
        }
    }

    Utf8Locale(const Utf8Locale&) = delete;
    Utf8Locale& operator=(const Utf8Locale&) = delete;

private:
    std::optional<std::string> _replaced;
};

} // namespace

bool ShowStopMessage(const std::string& title, const std::string& message) {
    const Utf8Locale locale;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), message.c_str(), nullptr) == 0;
}

std::string DesktopLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::string_view locale = Environment(variable); !locale.empty()) {
            return std::string(locale.substr(0, locale.find_first_of(".@")));
        }
    }
    return "en";
}

std::filesystem::path DefaultDataFolder(std::string_view name) {
    if (const std::filesystem::path data = Environment("XDG_DATA_HOME"); data.is_absolute()) {
        return data / name;
    }
    if (Environment("HOME").empty()) {
        throw std::runtime_error("there is no home folder to keep the game's data in; name a folder with --data-dir");
    }
    return std::filesystem::path(Environment("HOME")) / ".local/share" / name;
}

void RunOnDesktop(const ApplicationOptions& options, const Vec2& windowSize, const std::string& title) {
    std::filesystem::create_directories(options.dataFolder);
    DataFolderLock dataFolderLock(options.dataFolder, options.heldFolders);
    Window window(title, windowSize);
    DesktopHost host(window);
    Renderer renderer;
    Application application(options, host, std::move(dataFolderLock));
    application.Start();

    FramePacer pacer;
    while (!window.IsClosed() && !application.IsQuitRequested()) {
        window.PumpEvents();
        // A frame comes before the news of focus, pause and quit. Each of those saves the game, and after a sleep of
        // the machine the time away must have been credited by then.
        application.RunFrame();
        application.SetFocused(window.IsFocused());
        application.SetPaused(window.IsMinimised());
        if (!window.IsMinimised()) {
            renderer.Draw();
            renderer.Present();
            window.Swap();
        }
        pacer.AwaitNextFrame(application.targetFrameRate);
    }
    application.RunFrame();
    application.Shutdown();
}

} // namespace quayvale::inline engine
