/*
 * Reads the command line, completes its options and runs the game on the desktop. Failures are
 * printed to stderr and give a failing exit code, and a data folder already in use is also
 * explained in a message window.
 */
#include "engine/platform/command_line.h"
#include "engine/platform/desktop/desktop.h"
#include "state/profile/profile_files.h"
#include "state/profile/second_game_message.h"

#include <fmt/format.h>

#include <cstdlib>
#include <random>

int main(int argumentCount, char** arguments) {
    using namespace quayvale;
    // Declared outside the try block so that the handler below can still name the folders; it is
    // filled just before the run starts.
    ApplicationOptions options;
    try {
        std::optional<CommandLine> line = CommandLine::Parse({arguments, arguments + argumentCount}, "quayvale",
                                                             "Quayvale, an idle game of trucks, ships and trains.");
        // Without a parsed line nothing is run, and the program still ends successfully.
        if (line) {
            if (line->options.dataFolder.empty()) {
                line->options.dataFolder = DefaultDataFolder("quayvale");
            }
            line->options.seed = std::random_device()();
            line->options.heldFolders = {state::ProfileFiles::FolderName};
            options = line->options;
            RunOnDesktop(line->options, line->screenSize, "Quayvale");
        }
        return EXIT_SUCCESS;
    } catch (const DataFolderInUse& error) {
        fmt::print(stderr, "quayvale: {}\n", error.what());
        ShowStopMessage("Quayvale",
                        state::SecondGameMessage(options.dataFolder, options.assetsFolder, DesktopLanguage()));
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quayvale: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
