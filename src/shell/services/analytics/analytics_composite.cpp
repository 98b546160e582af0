/*
 * Presents a list of analytics receivers as a single one. Each reporting method wraps its
 * arguments in a lambda, and `FanOut` calls that for the receivers in list order. An exception
 * from a receiver is caught there and handed as a text to the error consumers, which are kept in a
 * list of their own.
 */
#include "shell/services/analytics/analytics_composite.h"

#include <fmt/format.h>

namespace quayvale::shell {

// `report` is used up before this returns, so the lambdas may capture their caller's arguments by
// reference. `eventName` serves only the message about a failure.
template <class Report>
void AnalyticsComposite::FanOut(std::string_view eventName, Report report) {
    try {
        for (IAnalyticsEventReceiver* receiver : _receivers) {
            report(*receiver);
        }
    } catch (const std::exception& exception) {
        ReportFailure(eventName, exception.what());
    } catch (...) {
        // An adapter wraps a service of another vendor, which may throw anything at all.
        ReportFailure(eventName, "an exception of an unknown type");
    }
}

void AnalyticsComposite::ReportFailure(std::string_view eventName, std::string_view message) {
    // The failure goes out as an error text and not as an event, so it does not start another
    // round of `FanOut`.
    LogError(fmt::format("Encountered exception while trying to report event {}, message: {}", eventName, message));
}

bool AnalyticsComposite::IsInitialized() const {
    // One receiver that is not ready makes the answer false; with no receivers it is true.
    return std::ranges::all_of(_receivers, &IAnalyticsEventReceiver::IsInitialized);
}

void AnalyticsComposite::ReceiveEvent(std::string_view eventName, std::string_view parameterName, int value) {
    // The number stays an `int` up to the receiver, since some treat numbers unlike texts, as
    // `SocialAnalyticsAdapter` does.
    FanOut(eventName, [&](auto& receiver) { receiver.ReceiveEvent(eventName, parameterName, value); });
}

void AnalyticsComposite::ReceiveEvent(std::string_view eventName, std::string_view parameterName,
                                      std::string_view value) {
    FanOut(eventName, [&](auto& receiver) { receiver.ReceiveEvent(eventName, parameterName, value); });
}

void AnalyticsComposite::ReceiveEvent(std::string_view eventName,
                                      const std::vector<AnalyticsEventParameter>& parameters) {
    FanOut(eventName, [&](auto& receiver) { receiver.ReceiveEvent(eventName, parameters); });
}

void AnalyticsComposite::ReceiveCurrencyEarnedEvent(std::string_view code, std::int64_t amount,
                                                    state::CurrencySourceContext source) {
    // This name appears only in a failure message; the receivers choose what they send, such as
    // `earn_virtual_currency`.
    FanOut("CurrencyEarned", [&](auto& receiver) { receiver.ReceiveCurrencyEarnedEvent(code, amount, source); });
}

void AnalyticsComposite::ReceiveCurrencySpendEvent(std::string_view code, std::int64_t amount,
                                                   std::string_view context) {
    FanOut("CurrencySpendEvent", [&](auto& receiver) { receiver.ReceiveCurrencySpendEvent(code, amount, context); });
}

void AnalyticsComposite::LogError(std::string_view text) {
    // Does not go through `FanOut`, which itself ends here when a receiver fails.
    for (IAnalyticsErrorConsumer* consumer : _errorConsumers) {
        consumer->LogError(text);
    }
}

} // namespace quayvale::shell
