/*
 * Turns the command line into the options and screen size that a run starts with. CLI11 first
 * collects the texts, and the helpers then check and convert the size, the mode and the assets
 * folder, so a bad value ends in a std::invalid_argument. When the help or the version was asked
 * for, none of that conversion takes place.
 */
#include "engine/platform/command_line.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace quayvale::inline engine {
namespace {

constexpr std::string_view StartScene = "Scenes/Start";
constexpr int SmallestSide = 64;
constexpr int LargestSide = 8192;

// Text that is not a number counts as 0 and so fails the lower limit. The number of sides is
// checked as well, because "540" alone would be read as both front and back and pass as 540 by
// 540.
Vec2 ParseSize(std::string_view text) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    const std::int64_t width = ParseInteger(sides.front()).value_or(0);
    const std::int64_t height = ParseInteger(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(width, height) < SmallestSide || std::max(width, height) > LargestSide) {
        throw std::invalid_argument(
            fmt::format("--size takes WxH, each from {} to {}, not \"{}\"", SmallestSide, LargestSide, text));
    }
    return {width, height};
}

RunMode ParseMode(std::string_view text) {
    const std::optional<RunMode> mode = ParseEnum<RunMode>(text, LetterCase::Ignored);
    if (!mode) {
        throw std::invalid_argument(fmt::format("--mode takes release, development or editor, not \"{}\"", text));
    }
    return *mode;
}

std::filesystem::path RequireAssetsFolder(const std::string& given) {
    std::filesystem::path folder = given.empty() ? FindAssetsFolder() : std::filesystem::path(given);
    if (folder.empty()) {
        throw std::invalid_argument("there is no assets folder beside the program; name one with --assets");
    }
    // Applies to a folder that was found as well as to one that was given.
    if (!std::filesystem::is_directory(folder / "Configuration")) {
        throw std::invalid_argument(fmt::format("\"{}\" is not the game's assets folder", folder.string()));
    }
    return folder;
}

} // namespace

std::optional<CommandLine> CommandLine::Parse(std::span<char* const> arguments, const std::string& program,
                                              const std::string& description, std::span<const Extra> extras) {
    CommandLine line;
    std::string dataFolder;
    std::string assetsFolder;
    std::string size = "540x960";
    std::string mode = "release";

    CLI::App parser(description, program);
    parser.set_version_flag("--version", fmt::format("{} {}", program, Application::Version()));
    parser.add_option("--data-dir", dataFolder, "Where the game keeps what it saves and its settings")
        ->type_name("FOLDER");
    parser.add_option("--assets", assetsFolder, "Where the assets are, if not beside the program")->type_name("FOLDER");
    parser.add_option("--size", size, "The size of the screen in pixels (540x960)")->type_name("WxH");
    parser.add_option("--mode", mode, "release (the default), development or editor")->type_name("MODE");
    parser.add_flag("--touch", line.options.touch, "Behave as on a phone: the pointer is a finger");
    // The parse writes through `value`, so it must point to a string that is still alive then.
    // "SCRIPT" has no dash and is therefore required, while "--seed" may be left out.
    for (const Extra& extra : extras) {
        parser.add_option(extra.name, *extra.value, extra.help)->required(!extra.name.starts_with('-'));
    }
    try {
        // CLI11 skips the first argument as the program's own name, so `arguments` must include
        // it.
        parser.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::Success& request) {
        // Help and version arrive as exceptions of the success kind, and this call prints their
        // text. Real parse errors are not caught here and reach the caller.
        parser.exit(request);
        return std::nullopt;
    }

    line.screenSize = ParseSize(size);
    line.options.mode = ParseMode(mode);
    line.options.dataFolder = dataFolder;
    line.options.assetsFolder = RequireAssetsFolder(assetsFolder);
    line.options.startScene = StartScene;
    return line;
}

} // namespace quayvale::inline engine
