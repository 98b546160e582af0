/*
 * Refreshes the profit booster menu on each model update: whether the booster is free, whether a
 * video is available, and how much boost time is left.
 */
#include "economy/boosters/profit_booster_menu.h"

#include "engine/assets/registry.h"
#include "engine/platform/time.h"
#include "shell/services/ads/ads_provider.h"
#include "state/boosters/booster_controller.h"
#include "state/localization/localization.h"
#include "state/localization/localized_text.h"
#include "tutorial/core/tutorial.h"

namespace quayvale::economy {

const ComponentType<ProfitBoosterMenuMV> profitBoosterMenuType;

void ProfitBoosterMenuMV::Initialize(const ContextPtr& context) {
    // A context of another type is ignored, and the countdown then stays untouched.
    if (auto menu = std::dynamic_pointer_cast<ProfitBoosterMenuContext>(context)) {
        _context = std::move(menu);
        // Fills in the values at once, so that the menu need not wait for its first update.
        ModelUpdate(0);
    }
}

void ProfitBoosterMenuMV::ModelUpdate(float /*deltaTime*/) {
    IsFree = _tutorial->TutorialState() == state::TutorialState::ProfitBooster;
    AdsAvailable = _ads->GetRVAvailable();
    if (_context) {
        const Ticks end = _boosters->LastBoosterExpireTime(state::BoosterType::SoftCurrency);
        // An expiry time already past would give a negative countdown, so it is held at 0.
        const Ticks left = std::max<Ticks>(end - Time::UtcNow(), 0);
        _context->RemainingTimeText = RemainingTimeText(left);
        _context->CurrentProfitDoublersTime = static_cast<float>(TicksToSeconds(left));
    }
}

std::string ProfitBoosterMenuMV::RemainingTimeText(Ticks left) const {
    return state::FormatLocalized(*_localization, "Boost_Timer_Header", {state::CountdownText(*_localization, left)});
}

} // namespace quayvale::economy
