/*
 * Passes the game's events on to analytics channels and to the log, and starts the services that
 * measure by themselves. Channel adapters turn each call into a list of named fields and end in
 * `ChannelAdapter::Send`; parameter lists go through the virtual `ValueOf`, where an adapter can
 * decide what becomes of a value. `PostConstruct` holds what an adapter does once at set-up, such
 * as sending opening events or subscribing to the log. The log adapter builds lines of text from
 * the same calls.
 */
#include "shell/services/analytics/analytics_adapters.h"

#include "engine/core/log.h"
#include "state/model/currency.h"

namespace quayvale::shell {

namespace {

using state::CurrencySourceContext;

constexpr std::size_t MaxEventNameLength = 40;
constexpr std::int64_t SessionTimeoutSeconds = 120;

// The texts do not follow from the enum names: `InvestorAd` is sent as `reward_for_watching_ads`.
// A source without a case logs an error, but the earning still goes out, with `Undefined` as its
// source.
std::string_view SourceText(CurrencySourceContext source) {
    switch (source) {
    case CurrencySourceContext::CargoTransferManual: return "cargo_transfer_manual";
    case CurrencySourceContext::CargoTransferAutomatic: return "cargo_transfer_automatic";
    case CurrencySourceContext::DevAdded: return "dev_added";
    case CurrencySourceContext::IdleGains: return "idle_gains";
    case CurrencySourceContext::CargoScanned: return "cargo_scanned";
    case CurrencySourceContext::CargoSpecialTransfer: return "cargo_special_transfer";
    case CurrencySourceContext::CargoSpecialTransferBoosted: return "cargo_special_transfer_boosted";
    case CurrencySourceContext::CargoSpecialTransferADBoosted: return "cargo_special_transfer_adboosted";
    case CurrencySourceContext::InvestorAd: return "reward_for_watching_ads";
    case CurrencySourceContext::TrainReward: return "train_reward";
    case CurrencySourceContext::ReputationReward: return "reward_for_reputation_milestone";
    default: Log::Error("Analytics: The currency source {} has no text.", EnumName(source)); return "Undefined";
    }
}

AnalyticsValue TypedValueOf(const AnalyticsEventParameter& parameter) {
    if (parameter.ParameterDoubleValue) {
        return *parameter.ParameterDoubleValue;
    }
    if (parameter.ParameterLongValue) {
        return *parameter.ParameterLongValue;
    }
    // A parameter made from a name alone holds no value and yields an empty text.
    return parameter.ParameterStringValue.value_or("");
}

void LogEvent(std::string_view eventName, std::string_view details) {
    // A name that is too long is still logged whole after the error.
    // `ads_rv_SpecialCargo_SpawnRate_Success` has 37 characters and passes, as would 40; 41 would
    // not.
    if (eventName.size() > MaxEventNameLength) {
        Log::Error("Event name {} exceeds max {} character limit.", eventName, MaxEventNameLength);
    }
    Log::Info("Analytics: {}{}", eventName, details);
}

} // namespace

void ChannelAdapter::ReceiveEvent(std::string_view eventName, std::string_view parameterName, int value) {
    Send(eventName, {{std::string(parameterName), std::int64_t{value}}});
}

void ChannelAdapter::ReceiveEvent(std::string_view eventName, std::string_view parameterName, std::string_view value) {
    Send(eventName, {{std::string(parameterName), std::string(value)}});
}

void ChannelAdapter::ReceiveEvent(std::string_view eventName, const std::vector<AnalyticsEventParameter>& parameters) {
    AnalyticsFields fields;
    for (const AnalyticsEventParameter& parameter : parameters) {
        // The virtual call lets `SocialAnalyticsAdapter` put its own rule in place of the typed
        // value.
        fields.emplace_back(parameter.ParameterName, ValueOf(parameter));
    }
    Send(eventName, fields);
}

void ChannelAdapter::ReceiveCurrencyEarnedEvent(std::string_view code, std::int64_t amount,
                                                CurrencySourceContext source) {
    // A train's reward sends one for each currency it pays: the fields keep their names, and their room, from the last.
    if (_earned.empty()) {
        // The lines below find the fields by index, and `std::get` throws unless the first and
        // third hold text, so the order and the types here must match them.
        _earned = {{"virtual_currency_name", std::string()}, {"value", std::int64_t{0}}, {"source", std::string()}};
    }
    std::get<std::string>(_earned[0].second).assign(code);
    _earned[1].second = amount;
    std::get<std::string>(_earned[2].second).assign(SourceText(source));
    Send("earn_virtual_currency", _earned);
}

// The last field takes its key from the constructor, so the same purchase carries `source` in the
// engine's channel and `item_name` in the other two.
void ChannelAdapter::ReceiveCurrencySpendEvent(std::string_view code, std::int64_t amount, std::string_view context) {
    Send("spend_virtual_currency", {{"virtual_currency_name", std::string(code)},
                                    {"value", amount},
                                    {std::string(_spendContextKey), std::string(context)}});
}

AnalyticsValue ChannelAdapter::ValueOf(const AnalyticsEventParameter& parameter) const {
    return TypedValueOf(parameter);
}

void ChannelAdapter::Send(std::string_view eventName, const AnalyticsFields& fields) const {
    Services::Current().analytics->Send(_channel, eventName, fields);
}

void CloudAnalyticsAdapter::PostConstruct() {
    // Subscribing comes first, so that errors logged while the opening events are sent are caught
    // too.
    Log::MessageLogged().Subscribe(this, &CloudAnalyticsAdapter::OnMessageLogged);
    Send("app_open");
    Send("collection_enabled", {{"session_timeout_seconds", SessionTimeoutSeconds}});
}

void CloudAnalyticsAdapter::LogError(std::string_view text) {
    // Only the test uses the trimmed text; what is sent keeps its spaces and line breaks. Logging
    // an error in here would lead back through `OnMessageLogged` to this method.
    if (!Trim(text).empty()) {
        Send("crash_log", {{"line", std::string(text)}});
    }
}

void CloudAnalyticsAdapter::OnMessageLogged(const LogEntry& entry) {
    // Relies on the log levels rising with severity, so that anything graver than an error passes
    // too.
    if (entry.level >= LogLevel::Error) {
        LogError(entry.message + '\n' + entry.trace);
    }
}

void TavikAnalyticsAdapter::PostConstruct() {
    Send("session_start");
    Log::Info("TavikAnalyticsAdapter: Sending start event - Ok");
}

void SocialAnalyticsAdapter::PostConstruct() {
    Log::Info("SocialAnalyticsAdapter: Initialized.");
    // A scene without an object of this name is left as it is.
    if (SceneObject* stray = Scene::Current().Find("EventSystem")) {
        stray->Destroy();
    }
}

// The `ads_rv_` names are put together by `AdsAnalyticsController` from enum names and milestones,
// and must match here to the letter; a name that does not match takes the last branch. Of the
// milestones only 6 in 12 hours and 10 in 24 are renamed, so 6 in 24 goes out under its own name.
void SocialAnalyticsAdapter::ReceiveEvent(std::string_view eventName, std::string_view parameterName, int value) {
    if (eventName == "ads_rv_Total_Success") {
        Send("AdImpression");
    } else if (eventName == "tutorial_ProfitBooster_completed") {
        Send("TutorialCompleted", {{"Success", std::int64_t{1}}});
    } else if (eventName == "ads_rv_watched_6_in_12h") {
        Send("AchievementUnlocked", {{"AchievementName", std::string(eventName)}});
    } else if (eventName == "ads_rv_watched_10_in_24h") {
        Send("LevelAchieved", {{"Name", std::string(eventName)}});
    } else {
        // The value goes out twice, exact under its own key and rounded to a float in
        // `value_to_sum`: 5 gives 5 and 5.0, while 16777217, which a float cannot hold, is summed
        // as 16777216.
        Send(eventName,
             {{std::string(parameterName), std::int64_t{value}}, {"value_to_sum", double{static_cast<float>(value)}}});
    }
}

AnalyticsValue SocialAnalyticsAdapter::ValueOf(const AnalyticsEventParameter& parameter) const {
    // A number is not turned into text: its field is still sent, with the name and an empty value.
    return parameter.ParameterStringValue.value_or("");
}

void AndroidPerformanceAdapter::PostConstruct() {
    Services::Current().analytics->Send("performance", "start");
    Log::Info("AndroidPerformanceAdapter: Tuner started - Ok");
}

void GameStatsAdapter::PostConstruct() {
    Services::Current().analytics->Send("game_stats", "start");
}

void LogAdapter::ReceiveEvent(std::string_view eventName, std::string_view parameterName, int value) {
    // Goes by way of the text overload, so that its rule for `Count` holds for numbers as well.
    ReceiveEvent(eventName, parameterName, std::to_string(value));
}

void LogAdapter::ReceiveEvent(std::string_view eventName, std::string_view parameterName, std::string_view value) {
    // A `Count` is left out whatever its value: `ads_rv_unAvailable` with a `Count` of 5 is logged
    // as the bare name.
    LogEvent(eventName, parameterName == "Count" ? "" : fmt::format(" {}: {}", parameterName, value));
}

void LogAdapter::ReceiveEvent(std::string_view eventName, const std::vector<AnalyticsEventParameter>& parameters) {
    std::string details;
    for (const AnalyticsEventParameter& parameter : parameters) {
        // The value may be text, an integer or a float, and the visitor formats it by the type it
        // holds. Here a parameter named `Count` is shown like the rest.
        std::visit([&](const auto& value) { details += fmt::format(" {}: {}", parameter.ParameterName, value); },
                   TypedValueOf(parameter));
    }
    LogEvent(eventName, details);
}

void LogAdapter::ReceiveCurrencyEarnedEvent(std::string_view code, std::int64_t amount, CurrencySourceContext source) {
    // Shows the enum's own name and not the text from `SourceText`, so `InvestorAd` appears here
    // as such.
    Log::Info("Analytics: Currency Sourced {}:{} context:{}", code, amount, EnumName(source));
}

void LogAdapter::ReceiveCurrencySpendEvent(std::string_view code, std::int64_t amount, std::string_view context) {
    Log::Info("Analytics: Currency Spend {}:{} context:{}", code, amount, context);
}

void LogAdapter::LogError(std::string_view text) {
    Log::Error("Analytics: {}", text);
}

} // namespace quayvale::shell
