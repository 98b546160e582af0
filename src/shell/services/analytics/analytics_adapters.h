#pragma once

#include "engine/services/services.h"
#include "framework/mvc/inject.h"
#include "shell/services/analytics/analytics.h"

namespace quayvale::inline engine {
struct LogEntry;
}

namespace quayvale::shell {

/// The base of the adapters that send the game's events to one channel of the analytics service.
/// The service needs no time to start, so they are ready as soon as they are set up.
class ChannelAdapter : public IAnalyticsEventReceiver, public Injectable {
public:
    bool IsInitialized() const override { return true; }
    void ReceiveEvent(std::string_view eventName, std::string_view parameterName, int value) override;
    void ReceiveEvent(std::string_view eventName, std::string_view parameterName, std::string_view value) override;
    void ReceiveEvent(std::string_view eventName, const std::vector<AnalyticsEventParameter>& parameters) override;
    void ReceiveCurrencyEarnedEvent(std::string_view code, std::int64_t amount,
                                    state::CurrencySourceContext source) override;
    void ReceiveCurrencySpendEvent(std::string_view code, std::int64_t amount, std::string_view context) override;

protected:
    /// `spendContextKey` names the parameter that says what currency was spent on.
    ChannelAdapter(std::string_view channel, std::string_view spendContextKey)
        : _channel(channel), _spendContextKey(spendContextKey) {}

    virtual AnalyticsValue ValueOf(const AnalyticsEventParameter& parameter) const;
    void Send(std::string_view eventName, const AnalyticsFields& fields = {}) const;

private:
    std::string_view _channel;
    std::string_view _spendContextKey;
    /// The fields of the last currency earned.
    AnalyticsFields _earned;
};

/// Events and crash reports. Every error in the game's log becomes a line of the crash report.
class CloudAnalyticsAdapter final : public ChannelAdapter, public IAnalyticsErrorConsumer {
public:
    CloudAnalyticsAdapter() : ChannelAdapter("cloud", "item_name") {}

    void PostConstruct() override;
    void LogError(std::string_view text) override;

private:
    void OnMessageLogged(const LogEntry& entry);
};

/// The engine's own analytics.
class TavikAnalyticsAdapter final : public ChannelAdapter {
public:
    TavikAnalyticsAdapter() : ChannelAdapter("engine", "source") {}

    void PostConstruct() override;
};

/// A social network's app events. It knows a few of the game's events under standard names, and takes only the text
/// values of a parameter list.
class SocialAnalyticsAdapter final : public ChannelAdapter {
public:
    SocialAnalyticsAdapter() : ChannelAdapter("social", "item_name") {}

    void PostConstruct() override;
    using ChannelAdapter::ReceiveEvent;
    void ReceiveEvent(std::string_view eventName, std::string_view parameterName, int value) override;

private:
    AnalyticsValue ValueOf(const AnalyticsEventParameter& parameter) const override;
};

/// The base of the adapters whose service takes its own measurements: they start it and pass nothing on.
class SilentAdapter : public IAnalyticsEventReceiver, public IAnalyticsErrorConsumer, public Injectable {
public:
    bool IsInitialized() const override { return true; }
    void ReceiveEvent(std::string_view, std::string_view, int) override {}
    void ReceiveEvent(std::string_view, std::string_view, std::string_view) override {}
    void ReceiveEvent(std::string_view, const std::vector<AnalyticsEventParameter>&) override {}
    void ReceiveCurrencyEarnedEvent(std::string_view, std::int64_t, state::CurrencySourceContext) override {}
    void ReceiveCurrencySpendEvent(std::string_view, std::int64_t, std::string_view) override {}
    void LogError(std::string_view) override {}
};

class AndroidPerformanceAdapter final : public SilentAdapter {
public:
    void PostConstruct() override;
};

class GameStatsAdapter final : public SilentAdapter {
public:
    void PostConstruct() override;
};

/// Shows developers in the log what is reported, and warns of names that the services would cut short.
class LogAdapter final : public IAnalyticsEventReceiver, public IAnalyticsErrorConsumer {
public:
    bool IsInitialized() const override { return true; }
    void ReceiveEvent(std::string_view eventName, std::string_view parameterName, int value) override;
    void ReceiveEvent(std::string_view eventName, std::string_view parameterName, std::string_view value) override;
    void ReceiveEvent(std::string_view eventName, const std::vector<AnalyticsEventParameter>& parameters) override;
    void ReceiveCurrencyEarnedEvent(std::string_view code, std::int64_t amount,
                                    state::CurrencySourceContext source) override;
    void ReceiveCurrencySpendEvent(std::string_view code, std::int64_t amount, std::string_view context) override;
    void LogError(std::string_view text) override;
};

} // namespace quayvale::shell
