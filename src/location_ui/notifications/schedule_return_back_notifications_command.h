#pragma once

#include "framework/mvc/command.h"

namespace quayvale::state {
class ILocalizationController;
} // namespace quayvale::state

namespace quayvale::location_ui {

class INotificationsController;

/// Invites the player back, a day and two days from now, in place of any earlier invitation.
class ScheduleReturnBackNotificationsCommand final : public Command {
public:
    void Execute() override;

private:
    Inject<INotificationsController> _notifications{this};
    Inject<state::ILocalizationController> _localization{this};
};

} // namespace quayvale::location_ui
