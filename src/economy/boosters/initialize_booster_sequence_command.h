#pragma once

#include "framework/mvc/command.h"

namespace quayvale::economy {

/// Starts a location's banner cycle, once everything that shows or answers a banner is listening.
class InitializeBoosterSequenceCommand final : public Command {
public:
    void Execute() override;
};

} // namespace quayvale::economy
