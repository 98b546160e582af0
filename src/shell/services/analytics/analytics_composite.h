#pragma once

#include "framework/mvc/instance_provider.h"
#include "shell/services/analytics/analytics.h"

namespace quayvale::shell {

/// The side of the analytics on which adapters are registered.
class IAnalyticsComposite {
public:
    virtual ~IAnalyticsComposite() = default;

    /// Creates the adapter, which starts its service, and registers it as whatever it is.
    template <class Adapter>
    void Add() {
        Binder().Bind<Adapter>().ToSingleton();
        auto& adapter = Binder().GetInstance<Adapter>();
        if constexpr (std::derived_from<Adapter, IAnalyticsEventReceiver>) {
            AddEventReceiver(adapter);
        }
        if constexpr (std::derived_from<Adapter, IAnalyticsErrorConsumer>) {
            AddErrorConsumer(adapter);
        }
    }

    virtual void AddEventReceiver(IAnalyticsEventReceiver& receiver) = 0;
    virtual void AddErrorConsumer(IAnalyticsErrorConsumer& consumer) = 0;

private:
    virtual IInjectionBinder& Binder() const = 0;
};

/// Passes every report on to the adapters, in the order they were registered.
/// An adapter's failure never reaches the reporter, but the adapters after it miss that one event.
class AnalyticsComposite final : public IAnalyticsEventReceiver,
                                 public IAnalyticsErrorConsumer,
                                 public IAnalyticsComposite,
                                 public Injectable {
public:
    bool IsInitialized() const override;
    void ReceiveEvent(std::string_view eventName, std::string_view parameterName, int value) override;
    void ReceiveEvent(std::string_view eventName, std::string_view parameterName, std::string_view value) override;
    void ReceiveEvent(std::string_view eventName, const std::vector<AnalyticsEventParameter>& parameters) override;
    void ReceiveCurrencyEarnedEvent(std::string_view code, std::int64_t amount,
                                    state::CurrencySourceContext source) override;
    void ReceiveCurrencySpendEvent(std::string_view code, std::int64_t amount, std::string_view context) override;
    void LogError(std::string_view text) override;
    void AddEventReceiver(IAnalyticsEventReceiver& receiver) override { _receivers.push_back(&receiver); }
    void AddErrorConsumer(IAnalyticsErrorConsumer& consumer) override { _errorConsumers.push_back(&consumer); }

private:
    IInjectionBinder& Binder() const override { return *_injectionBinder; }

    template <class Report>
    void FanOut(std::string_view eventName, Report report);
    void ReportFailure(std::string_view eventName, std::string_view message);

    Inject<IInjectionBinder> _injectionBinder{this};
    std::vector<IAnalyticsEventReceiver*> _receivers;
    std::vector<IAnalyticsErrorConsumer*> _errorConsumers;
};

} // namespace quayvale::shell
