#pragma once

#include "economy/boosters/ad_incentive.h"
#include "engine/core/ticks.h"

#include <string>

namespace quayvale::economy {

/// What every menu shows that offers one thing for one video.
struct WatchAdsOfferContext : BindingContext {
    Property<std::string> Description{this, "Description"};
    Property<std::string> Header{this, "Header"};
    Property<std::string> ButtonText{this, "ButtonText"};
    Property<std::shared_ptr<AdIncentiveContext>> AdIncentive{this, "AdIncentive"};

    Event<> CloseSelected;
    Event<> WatchAdsSelected;
    Operation Close{this, "Close", CloseSelected};
    Operation WatchAds{this, "WatchAds", WatchAdsSelected};
};

/// An offer of currency, the investor's or the sponsor's.
struct InvestorContext final : WatchAdsOfferContext {
    Property<std::string> OfferedValue{this, "OfferedValue"};
};

/// An offer of a timed booster.
struct BoosterMenuContext final : WatchAdsOfferContext {
    Property<double> BoostValue{this, "BoostValue"};
    Property<Ticks> BoostTimeTicks{this, "BoostTimeTicks"};
};

} // namespace quayvale::economy
