#pragma once

#include "framework/mvc/composition.h"

namespace quayvale::shell {

class AdsAnalyticsController;
class IAnalyticsComposite;

class AnalyticsComposition final : public Composition {
public:
    void Compose() override;
};

/// Registers the analytics adapters that this kind of build has.
class StartAnalyticsCompositeCommand final : public Command {
public:
    void Execute() override;

private:
    Inject<IAnalyticsComposite> _analyticsProxyComposite{this};
};

/// Creates the ads statistics by asking for them, which has to wait until the profile is loaded.
class StartAdsAnalyticsCommand final : public Command {
public:
    void Execute() override {}

private:
    Inject<AdsAnalyticsController> _adsAnalyticsController{this};
};

} // namespace quayvale::shell
