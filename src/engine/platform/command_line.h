#pragma once

#include "engine/platform/application.h"

#include <optional>

namespace quayvale::inline engine {

/// The options that every program which runs the game takes, and any that one program adds.
class CommandLine {
public:
    struct Extra {
        /// "--seed", or "SCRIPT" for an argument that must be given.
        std::string name;
        std::string help;
        std::string* value = nullptr;
    };

    /// Answers nothing if the help or the version was asked for, and has been printed. Throws, with a message of one
    /// line, for a bad option or a missing assets folder. The data folder stays empty unless it is given.
    static std::optional<CommandLine> Parse(std::span<char* const> arguments, const std::string& program,
                                            const std::string& description, std::span<const Extra> extras = {});

    ApplicationOptions options;
    Vec2 screenSize{};
};

} // namespace quayvale::inline engine
