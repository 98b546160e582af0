/*
 * Renews the two return invitations from a fixed table, taking their texts from the current
 * language when the command runs.
 */
#include "location_ui/notifications/schedule_return_back_notifications_command.h"

#include "location_ui/notifications/notifications_controller.h"
#include "state/localization/localization.h"

namespace quayvale::location_ui {

namespace {

// Table entries count in days while the controller expects minutes: 2 days become 2880.
constexpr float MinutesPerDay = 24 * 60;

struct Invitation {
    NotificationType type;
    const char* titleKey;
    const char* bodyKey;
    float days;
};

constexpr std::array Invitations{
    Invitation{NotificationType::ReturnBack01, "Notification_ReturnBack01_Title", "Notification_ReturnBack01_Body", 1},
    Invitation{NotificationType::ReturnBack02, "Notification_ReturnBack02_Title", "Notification_ReturnBack02_Body", 2}};

} // namespace

void ScheduleReturnBackNotificationsCommand::Execute() {
    for (const Invitation& invitation : Invitations) {
        // The enum value is the id, so reordering NotificationType would make this cancel the
        // wrong pending notification.
        const int id = static_cast<int>(invitation.type);
        const std::string title = _localization->GetText(invitation.titleKey);
        // Cancelled first, so that running the command again restarts the delay.
        _notifications->CancelNotification(title, id);
        _notifications->ScheduleNotification(title, _localization->GetText(invitation.bodyKey),
                                             invitation.days * MinutesPerDay, id);
    }
}

} // namespace quayvale::location_ui
