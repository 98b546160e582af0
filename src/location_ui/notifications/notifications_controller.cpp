/*
 * Schedules local notifications through the platform service and numbers them by their intents.
 * The number continues from the intent found at construction, so the count carries on from the
 * notification that opened the game.
 */
#include "location_ui/notifications/notifications_controller.h"

#include "engine/core/text.h"
#include "engine/platform/time.h"
#include "engine/services/services.h"
#include "location_ui/location_ui_compositions.h"

namespace quayvale::location_ui {

namespace {

constexpr const char* ChannelId = "Quayvale_CHANNEL_ID";
constexpr double SecondsPerMinute = 60;

INotificationService& Service() {
    return *Services::Current().notifications;
}

/// What is no 32-bit number counts as 0.
std::string NextIntent(std::string_view last) {
    // The range is checked before adding, and the sum is 64-bit, so it cannot overflow. For
    // example, 7 gives 8, abc gives 1 and 3000000000 gives 1.
    const std::int64_t number = ParseInteger(Trim(last)).value_or(0);
    return std::to_string((std::in_range<int>(number) ? number : 0) + 1);
}

class NotificationsControllerAndroid final : public INotificationsController, public Injectable {
public:
    void PostConstruct() override {
        Service().RegisterChannel(
            {.id = ChannelId, .name = "Quayvale_CHANNEL", .description = "Quayvale_NOTIFICATIONS"});
        // Kept as a copy, because CurrentNotificationIntent asks the service anew on each call.
        _launchIntent = CurrentNotificationIntent();
        _lastScheduledIntent = _launchIntent;
    }

    bool IsNotificationIntentExists() const override { return !CurrentNotificationIntent().empty(); }
    std::string LaunchNotificationIntent() const override { return _launchIntent; }
    std::string LastScheduledNotificationIntent() const override { return _lastScheduledIntent; }
    std::string CurrentNotificationIntent() const override { return Service().LastIntent(); }
    void CancelNotification(const std::string& /*title*/, int id) override { Service().Cancel(id); }
    void ClearScheduledNotifications() override { Service().CancelAll(); }

    void ScheduleNotification(const std::string& title, const std::string& text, float delayMinutes, int id) override {
        // Advanced before sending, so the notification carries the new number. Cancelling or
        // clearing does not turn it back.
        _lastScheduledIntent = NextIntent(_lastScheduledIntent);
        // The delay goes from minutes to seconds to ticks: 1440 minutes are 86400 seconds. The
        // addition saturates, so a huge delay ends at the limit instead of wrapping into the past.
        Service().Send({.id = id,
                        .channel = ChannelId,
                        .title = title,
                        .text = text,
                        .smallIcon = "icon_0",
                        .largeIcon = "icon_1",
                        .fireTime = SaturatingAdd(Time::LocalNow(), SecondsToTicks(delayMinutes * SecondsPerMinute)),
                        .autoCancel = true,
                        .intentData = _lastScheduledIntent});
    }

private:
    std::string _launchIntent;
    std::string _lastScheduledIntent;
};

} // namespace

void NotificationsComposition::Compose() {
    Bind<INotificationsController>().To<NotificationsControllerAndroid>().ToSingleton();
}

} // namespace quayvale::location_ui
