#pragma once

#include "framework/mvc/command.h"

namespace quayvale::location_ui {

/// Starts the music and applies the saved sound switches, when a location starts.
class StartSoundCommand final : public Command {
public:
    void Execute() override;
};

} // namespace quayvale::location_ui
