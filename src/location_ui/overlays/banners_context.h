/*
 * Holds the state that the offer banners bind to and passes their taps on as events. A banner has
 * one flag for being active and another for playing its slide-out, and the two booster banners add
 * a clickable flag and a time text. Control comes back the other way: an operation raises the
 * event it was built with. The sponsor menu has just an operation and an event, with no banner
 * state.
 */
#pragma once

#include "economy/boosters/booster_sequence_signals.h"
#include "engine/binding/binding_context.h"

namespace quayvale::location_ui {

/// The offers that slide in at the edge of the screen.
struct BannersContext final : BindingContext {
    // The string repeats the member's name and the compiler does not compare the two, so a rename
    // has to change both.
    Property<bool> InvestorBannerActive{this, "InvestorBannerActive"};
    Property<bool> PlaySlideOutAnimationInvestor{this, "PlaySlideOutAnimationInvestor"};

    Property<bool> MarkedCargoChanceBoosterBannerActive{this, "MarkedCargoChanceBoosterBannerActive"};
    Property<bool> MarkedCargoChanceBoosterBannerClickable{this, "MarkedCargoChanceBoosterBannerClickable"};
    Property<bool> PlaySlideOutAnimationMarkedCargoChanceBooster{this, "PlaySlideOutAnimationMarkedCargoChanceBooster"};
    Property<std::string> ChanceBoosterInSequenceTimeText{this, "ChanceBoosterInSequenceTimeText"};

    Property<bool> MarkedCargoValueMultiplierBannerActive{this, "MarkedCargoValueMultiplierBannerActive"};
    Property<bool> MarkedCargoValueMultiplierBannerClickable{this, "MarkedCargoValueMultiplierBannerClickable"};
    Property<bool> PlaySlideOutAnimationMarkedCargoValueMultiplier{this,
                                                                   "PlaySlideOutAnimationMarkedCargoValueMultiplier"};
    Property<std::string> ValueMultiplierInSequenceTimeText{this, "ValueMultiplierInSequenceTimeText"};

    // Declared ahead of the operations, because members are constructed in order of declaration
    // and each operation below is handed one of these.
    Event<> OpenInvestorMenuSelected;
    Event<> OpenMarkedCargoChanceBoosterMenuSelected;
    Event<> OpenMarkedCargoValueMultiplierMenuSelected;
    Event<> OpenHcSponsorMenuSelected;

    Operation OpenInvestorMenu{this, "OpenInvestorMenu", OpenInvestorMenuSelected};
    Operation OpenMarkedCargoChanceBoosterMenu{this, "OpenMarkedCargoChanceBoosterMenu",
                                               OpenMarkedCargoChanceBoosterMenuSelected};
    Operation OpenMarkedCargoValueMultiplierMenu{this, "OpenMarkedCargoValueMultiplierMenu",
                                                 OpenMarkedCargoValueMultiplierMenuSelected};
    Operation OpenHcSponsorMenu{this, "OpenHcSponsorMenu", OpenHcSponsorMenuSelected};
};

/// A banner is on its way out.
struct HideBannerButtonSignal : Signal<economy::BoosterSequenceStep> {};

} // namespace quayvale::location_ui
