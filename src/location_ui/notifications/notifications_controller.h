#pragma once

namespace quayvale::location_ui {

/// The values are the notifications' ids.
enum class NotificationType { IdleGains, ReturnBack01, ReturnBack02 };

/// Local notifications. Each carries a running number as its intent, which tells later which one opened the game.
/// An intent that does not exist is the empty text.
class INotificationsController {
public:
    virtual ~INotificationsController() = default;

    virtual bool IsNotificationIntentExists() const = 0;
    virtual std::string LaunchNotificationIntent() const = 0;
    virtual std::string LastScheduledNotificationIntent() const = 0;
    virtual std::string CurrentNotificationIntent() const = 0;
    virtual void CancelNotification(const std::string& title, int id) = 0;
    /// Replaces a pending notification with the same id.
    virtual void ScheduleNotification(const std::string& title, const std::string& text, float delayMinutes,
                                      int id) = 0;
    virtual void ClearScheduledNotifications() = 0;
};

} // namespace quayvale::location_ui
