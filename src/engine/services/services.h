#pragma once

#include "engine/core/event.h"
#include "engine/core/ticks.h"
#include "engine/scene/scene.h"
#include "engine/services/web.h"

#include <variant>

// The world outside the game, as far as the game knows it. Addresses and keys are in assets/settings.ini.

namespace quayvale::inline engine {

using AnalyticsValue = std::variant<std::string, std::int64_t, double>;
using AnalyticsFields = std::vector<std::pair<std::string, AnalyticsValue>>;

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    /// `channel` names the back end that the event is meant for.
    virtual void Send(std::string_view channel, std::string_view event, const AnalyticsFields& fields = {}) = 0;
};

struct RemoteFetchSettings {
    std::chrono::milliseconds timeout{8000};
    /// Values that were fetched more recently than either of these are answered again without a request.
    Ticks minimumInterval = TicksPerSecond;
    Ticks cacheExpiry = 0;
};

/// Keys with their texts, in the order of the answer.
using RemoteValues = std::vector<std::pair<std::string, std::string>>;

class IRemoteConfiguration {
public:
    virtual ~IRemoteConfiguration() = default;

    /// Answers once, on the main thread, with nothing if the fetch failed. Without an address it fails at once.
    virtual void Fetch(const RemoteFetchSettings& settings, Delegate<std::optional<RemoteValues>> onDone) = 0;
};

enum class RewardedVideoEvent { Opened, Started, Ended, Rewarded, Failed, Closed };

struct RewardedVideoSetup {
    std::string applicationKey;
    bool consent = false;
    /// The text "true" or "false".
    std::string underAgeOfConsent;
};

class IRewardedVideoService {
public:
    virtual ~IRewardedVideoService() = default;

    virtual void Initialize(const RewardedVideoSetup& setup) = 0;
    virtual bool IsAvailable() const = 0;
    virtual void Show(std::string_view placement) = 0;

    /// Every video ends with `Rewarded` or `Failed`.
    Event<RewardedVideoEvent> Happened;
};

enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct Notification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    /// Local time.
    Ticks fireTime = 0;
    bool autoCancel = false;
    std::string intentData;
};

class INotificationService {
public:
    virtual ~INotificationService() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Replaces a pending notification with the same id.
    virtual void Send(const Notification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    virtual std::vector<Notification> Pending() const = 0;
    /// The intent data of the notification that opened the game; empty if none did.
    virtual std::string LastIntent() const = 0;
    /// Between frames, after any changes in the last one: a service that keeps the schedule itself stores it then.
    virtual void Settle() {}
};

/// The services of this run: `Services::Current().web->Send(...)`. They end with the scene, and take their pending
/// answers with them. A port to another platform, or a test, puts its own in place before the game first asks.
class Services final : public SceneSystem {
public:
    Services();

    static Services& Current();

    void BeforeFrame() override {
        web->DeliverAnswers();
        notifications->Settle();
    }

    std::unique_ptr<IWebClient> web;
    std::unique_ptr<IAnalyticsService> analytics;
    std::unique_ptr<IRemoteConfiguration> remoteConfiguration;
    std::unique_ptr<IRewardedVideoService> rewardedVideo;
    std::unique_ptr<INotificationService> notifications;
};

} // namespace quayvale::inline engine
