#pragma once

#include "economy/boosters/ad_incentive.h"
#include "engine/core/ticks.h"
#include "shell/gui/screens.h"

namespace quayvale::state {
class IBoosterController;
class ILocalizationController;
} // namespace quayvale::state

namespace quayvale::shell {
class IAdsProvider;
} // namespace quayvale::shell

namespace quayvale::tutorial {
class ITutorialController;
} // namespace quayvale::tutorial

namespace quayvale::economy {

/// The menu that sells one profit booster after another. Times are seconds.
struct ProfitBoosterMenuContext final : BindingContext {
    enum class AddButtonState { CanAdd = 1, MaximumReached = 2 };

    Property<std::string> Description{this, "Description"};
    Property<std::string> Header{this, "Header"};
    Property<std::string> RemainingTimeText{this, "RemainingTimeText"};
    Property<float> MaxProfitDoublersTime{this, "MaxProfitDoublersTime"};
    Property<float> CurrentProfitDoublersTime{this, "CurrentProfitDoublersTime"};
    Property<float> SingleBoosterTime{this, "SingleBoosterTime"};
    Property<AddButtonState> ButtonState{this, "ButtonState", AddButtonState::CanAdd};
    /// Whether the sheet gives a booster that the menu can describe.
    Property<bool> IsOffered{this, "IsOffered", true};
    Property<std::shared_ptr<AdIncentiveContext>> AdIncentive{this, "AdIncentive"};

    Event<> CloseSelected;
    Event<> AddTimeSelected;
    Operation Close{this, "Close", CloseSelected};
    Operation AddTime{this, "AddTime", AddTimeSelected};
};

/// Counts down the time of all profit boosters together, the queued ones included.
class ProfitBoosterMenuMV final : public shell::MenuMV {
public:
    void Initialize(const ContextPtr& context) override;
    void ModelUpdate(float deltaTime) override;

    /// The tutorial's booster needs no video.
    Property<bool> IsFree{this, "IsFree"};
    Property<bool> AdsAvailable{this, "AdsAvailable"};

private:
    std::string RemainingTimeText(Ticks left) const;

    Inject<shell::IAdsProvider> _ads{this};
    Inject<state::IBoosterController> _boosters{this};
    Inject<state::ILocalizationController> _localization{this};
    Inject<tutorial::ITutorialController> _tutorial{this};
    std::shared_ptr<ProfitBoosterMenuContext> _context;
};

} // namespace quayvale::economy
