#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quayvale::state {
enum class CurrencySourceContext;
}

namespace quayvale::shell {

/// A named value of an analytics event. Of those it holds, the float counts first, then the integer, then the text.
struct AnalyticsEventParameter {
    explicit AnalyticsEventParameter(std::string name) : ParameterName(std::move(name)) {}
    AnalyticsEventParameter(std::string name, std::string value)
        : ParameterName(std::move(name)), ParameterStringValue(std::move(value)) {}
    AnalyticsEventParameter(std::string name, std::integral auto value)
        : ParameterName(std::move(name)), ParameterLongValue(value) {}
    AnalyticsEventParameter(std::string name, double value)
        : ParameterName(std::move(name)), ParameterDoubleValue(value) {}

    std::string ParameterName;
    std::optional<std::string> ParameterStringValue;
    std::optional<std::int64_t> ParameterLongValue;
    std::optional<double> ParameterDoubleValue;
};

/// Where every feature reports what the player does. The injected one never throws.
class IAnalyticsEventReceiver {
public:
    virtual ~IAnalyticsEventReceiver() = default;

    virtual bool IsInitialized() const = 0;
    virtual void ReceiveEvent(std::string_view eventName, std::string_view parameterName, int value) = 0;
    virtual void ReceiveEvent(std::string_view eventName, std::string_view parameterName, std::string_view value) = 0;
    virtual void ReceiveEvent(std::string_view eventName, const std::vector<AnalyticsEventParameter>& parameters) = 0;
    virtual void ReceiveCurrencyEarnedEvent(std::string_view code, std::int64_t amount,
                                            state::CurrencySourceContext source) = 0;
    virtual void ReceiveCurrencySpendEvent(std::string_view code, std::int64_t amount, std::string_view context) = 0;
};

/// Takes reports of problems that the game survives.
class IAnalyticsErrorConsumer {
public:
    virtual ~IAnalyticsErrorConsumer() = default;

    virtual void LogError(std::string_view text) = 0;
};

} // namespace quayvale::shell
