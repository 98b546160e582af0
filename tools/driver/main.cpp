/*
 * Reads the options and the script, sets up a virtual host, and runs the script against an
 * application and its driver. The host lives through the whole run, while application and driver
 * are replaced together whenever the script asks for a relaunch. Errors travel as exceptions up to
 * `main`, which turns them into a message and a failing exit status.
 */
#include "driver/driver.h"
#include "driver/script.h"
#include "engine/core/temporary_folder.h"
#include "engine/platform/command_line.h"
#include "engine/platform/host.h"
#include "state/profile/profile_files.h"

#include <fmt/format.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

namespace quayvale::driver {
namespace {

std::uint64_t ParseSeed(const std::string& text) {
    // Negative numbers are accepted and wrap round: -1 becomes the largest 64-bit seed.
    const std::optional<std::int64_t> seed = ParseInteger(text);
    if (!seed) {
        throw DriverError(fmt::format("--seed takes a whole number, not \"{}\"", text));
    }
    return static_cast<std::uint64_t>(*seed);
}

Ticks ParseMoment(const std::string& text) {
    if (text.empty()) {
        return UnixEpochTicks + std::time(nullptr) * TicksPerSecond;
    }
    CalendarTime time;
    // Stays 0 unless `sscanf` gets past the closing `Z` to `%n`. For `2026-01-31T12:00:00Z` it
    // becomes 20, the length of the text; a cut-off time or anything after the `Z` makes the two
    // differ.
    int length = 0;
    std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ%n", &time.year, &time.month, &time.day, &time.hour,
                &time.minute, &time.second, &length);
    if (length != std::ssize(text) || !time.ToTicks()) {
        throw DriverError(fmt::format("--now takes a time such as 2026-01-31T12:00:00Z, not \"{}\"", text));
    }
    return *time.ToTicks();
}

std::stringstream ReadScript(const std::string& name) {
    std::ifstream file(name);
    if (name != "-" && !file) {
        throw DriverError(fmt::format("cannot read the script \"{}\"", name));
    }
    // Read to its end before the game starts, so standard input must be closed before anything
    // runs.
    return std::stringstream(std::string(std::istreambuf_iterator<char>(name == "-" ? std::cin : file), {}));
}

/// Such a script looks at templates, and has no use for the game.
bool BeginsOnStage(std::string_view script) {
    for (const std::string_view line : Split(script, '\n')) {
        // Blank lines and comments are passed over; the first real command decides.
        if (!Trim(line).empty() && !Trim(line).starts_with('#')) {
            return Trim(line).starts_with("show ");
        }
    }
    return false;
}

void Run(std::span<char* const> arguments) {
    std::string scriptName;
    std::string seed = "1";
    std::string now;
    std::string language = "en";
    std::string scene;
    const std::array<CommandLine::Extra, 5> extras{{
        {"SCRIPT", "One command a line (docs/driver.md); - is standard input", &scriptName},
        {"--seed", "Seeds the game's random numbers (1)", &seed},
        {"--now", "The time at the start, such as 2026-01-31T12:00:00Z (the real time)", &now},
        {"--language", "The device's language (en)", &language},
        {"--scene", "The template to start from in place of the game, or none", &scene},
    }};
    std::optional<CommandLine> line = CommandLine::Parse(
        arguments, "quayvale-drive", "Plays Quayvale from a script, without a window and on a virtual clock.", extras);
    if (!line) {
        // Without a parsed command line there is nothing to play, and the program ends with
        // success.
        return;
    }
    std::stringstream script = ReadScript(scriptName);

    // Unless told otherwise, a script never touches the player's own profile.
    std::optional<TemporaryFolder> scratch;
    ApplicationOptions& options = line->options;
    if (options.dataFolder.empty()) {
        // `scratch` is declared ahead of the application and the driver, so it is destroyed after
        // both and the folder outlasts their use of it.
        options.dataFolder = scratch.emplace("quayvale").Path();
    }
    options.seed = ParseSeed(seed);
    options.heldFolders = {state::ProfileFiles::FolderName};
    if (!scene.empty() || BeginsOnStage(script.view())) {
        // An empty name, from `none` or from a script that begins with `show`, is still set, which
        // differs from leaving the option alone to start the game.
        options.startScene = scene == "none" ? "" : scene;
    }
    VirtualHost host;
    host.utcNow = ParseMoment(now);
    host.screenSize = line->screenSize;
    host.deviceLanguage = language;

    std::filesystem::create_directories(options.dataFolder);
    auto application = std::make_unique<Application>(options, host);
    // Made before `Start`, so that errors logged while the game starts are counted.
    auto driver = std::make_unique<Driver>(*application, host);
    // As in the window, a last frame credits any time away before the game is saved.
    const auto quit = [&] {
        // Captured by reference, so after a relaunch this acts on the new driver and application.
        driver->RunFrames(1);
        application->Shutdown();
    };
    const auto relaunch = [&](double secondsAway) -> Driver& {
        quit();
        // Copied before the driver goes, because `Measured` returns a reference into it. The
        // driver is then destroyed before the application that it refers to.
        const Measures before = driver->Measured();
        driver.reset();
        application.reset();
        // The time away passes while no application exists. The next one starts with the same
        // options, and so with the same data folder and seed.
        host.Advance(SecondsToTicks(secondsAway));
        application = std::make_unique<Application>(options, host);
        driver = std::make_unique<Driver>(*application, host, before);
        application->Start();
        // The old driver is gone by now, so the caller must go on with this one.
        return *driver;
    };
    application->Start();
    RunScript(*driver, script, std::cout, relaunch);
    quit();
}

} // namespace
} // namespace quayvale::driver

int main(int argumentCount, char** arguments) {
    try {
        quayvale::driver::Run({arguments, arguments + argumentCount});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quayvale-drive: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
