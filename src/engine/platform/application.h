#pragma once

#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/ticks.h"
#include "engine/platform/data_folder_lock.h"
#include "engine/platform/key_value_file.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace quayvale::inline engine {

class IHost;
class Resources;
class Scene;

BOOST_DEFINE_ENUM_CLASS(RunMode, Release, Development, Editor)

struct ApplicationOptions {
    std::filesystem::path assetsFolder;
    std::filesystem::path dataFolder;
    RunMode mode = RunMode::Release;
    /// Behave as on a phone: the pointer is a finger.
    bool touch = false;
    std::uint64_t seed = 1;
    /// The template that a run starts from; none leaves the scene empty.
    std::string startScene;
    /// Folders within the data folder that the game saves into, which may lead elsewhere. Each is held with it.
    std::vector<std::filesystem::path> heldFolders;
};

/// The `assets` folder of the checkout or installation that the running program lies in; empty if there is none.
std::filesystem::path FindAssetsFolder();

/// One run of the game: its scene, resources, clocks and preferences. There is one at a time.
/// Whoever owns it, the desktop program or a test, drives it frame by frame. It holds its data folder from its first
/// moment to its last, with the folders that the game saves into, and throws `DataFolderInUse` if another game holds
/// one of them.
class Application {
public:
    Application(ApplicationOptions options, IHost& host);
    /// With the data folder already held, for a program that checks before it opens a window.
    Application(ApplicationOptions options, IHost& host, DataFolderLock dataFolderLock);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    static Application& Current();
    static std::string_view Version();

    /// Loads the start scene.
    void Start();
    void RunFrame();
    void SetFocused(bool focused);
    void SetPaused(bool paused);
    /// Raises `Quitting` while everything is still alive, then ends the scene.
    void Shutdown();

    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }
    /// At the end of this frame the whole scene is torn down and the start scene is loaded again.
    void RequestRestart() { _restartRequested = true; }

    const ApplicationOptions& Options() const { return _options; }
    bool IsEditor() const { return _options.mode == RunMode::Editor; }
    /// True in the editor too.
    bool IsDevelopmentBuild() const { return _options.mode != RunMode::Release; }
    bool IsMobilePlatform() const { return _options.touch; }
    bool IsFocused() const { return _focused; }
    const std::filesystem::path& DataFolder() const { return _options.dataFolder; }
    /// Holds the folders again as they stand now, before anything is saved into them; throws `DataFolderInUse` once
    /// another game has them.
    void RenewHold() { _dataFolderLock.Renew(); }

    IHost& Host() const { return _host; }
    Vec2 ScreenSize() const;
    Rect SafeArea() const;
    void OpenAddress(const std::string& address);

    /// The player's switches: "preferences.ini" in the data folder.
    KeyValueFile& Preferences() { return _preferences; }
    /// Addresses and keys: "settings.ini" in the data folder, over the documented defaults in the assets folder.
    const KeyValueFile& Settings() const { return _settings; }

    Event<bool> FocusChanged;
    Event<bool> PauseChanged;
    Event<> Quitting;

    int targetFrameRate = 60;
    int sleepTimeoutSeconds = 0;

    struct FrameClock {
        Ticks startedAt = 0;
        Ticks lastFrameAt = 0;
        double gameSeconds = 0;
        float delta = 0;
        float unscaledDelta = 0;
        int frameCount = 0;
    };

    const FrameClock& Clock() const { return _clock; }

private:
    void AdvanceClock();
    void Restart();

    ApplicationOptions _options;
    IHost& _host;
    /// Before anything that reads the folder.
    DataFolderLock _dataFolderLock;
    KeyValueFile _preferences;
    KeyValueFile _settings;
    FrameClock _clock;
    std::unique_ptr<Resources> _resources;
    std::unique_ptr<Scene> _scene;
    bool _focused = true;
    bool _paused = false;
    bool _quitRequested = false;
    bool _restartRequested = false;
};

} // namespace quayvale::inline engine
