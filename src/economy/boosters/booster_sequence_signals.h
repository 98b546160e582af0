/*
 * Signals that link the banner cycle, the offer menus and the rewards for watched videos; those
 * about banners carry the step concerned, whose number also selects its row in the sheet.
 */
#pragma once

#include "engine/core/enum.h"
#include "framework/mvc/signal.h"

namespace quayvale::economy {

/// The offers that take turns as banners.
BOOST_DEFINE_ENUM_CLASS(BoosterSequenceStep, Investor, MarkedCargoChanceBooster, MarkedCargoValueMultiplier, TypeCount)

struct ShowBannerButtonSignal : Signal<BoosterSequenceStep> {};
struct BoosterBannerFinishedSignal : Signal<BoosterSequenceStep> {};
struct BannerBoosterActivatedSignal : Signal<BoosterSequenceStep> {};

struct OpenInvestorOfferMenuSignal : Signal<> {};
struct InvestorsAdsSuccessfulSignal : Signal<> {};

struct ShowHcSponsorButtonSignal : Signal<> {};
struct OpenHcSponsorOfferMenuSignal : Signal<> {};
struct HcSponsorAdsSuccessfulSignal : Signal<> {};
// The sequence controller schedules the sponsor's next visit on this signal alone.
struct HcSponsorFinishedSignal : Signal<> {};

struct OpenRainbowBoosterMenuSignal : Signal<> {};
struct OpenProfitBoosterMenuSignal : Signal<> {};

} // namespace quayvale::economy
