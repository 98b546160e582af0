#pragma once

#include "economy/boosters/booster_grant.h"
#include "economy/boosters/booster_sequence_signals.h"
#include "economy/boosters/watch_ads_offer.h"
#include "economy/rewards/reward_signals.h"
#include "framework/mvc/command.h"

namespace quayvale::state {
class IPriceFormatter;
class ITransactionController;
} // namespace quayvale::state

namespace quayvale::economy {

class IIdleGainsController;
struct IBoosterSequenceConfiguration;

/// Offers some minutes of the idle income. Each banner is one chance: closing the menu ends it.
class InvestorMediator final : public WatchAdsOfferMediator {
public:
    InvestorMediator();
    void PostConstruct() override;

private:
    void OnWatched() override { _watched->Dispatch(); }
    void OnClosed() override { _bannerFinished->Dispatch(BoosterSequenceStep::Investor); }
    void UpdateContext();

    Inject<IBoosterSequenceConfiguration> _sheet{this};
    Inject<IIdleGainsController> _idleGains{this};
    Inject<state::IPriceFormatter> _prices{this};
    Inject<OpenInvestorOfferMenuSignal> _open{this};
    Inject<InvestorsAdsSuccessfulSignal> _watched{this};
    Inject<BoosterBannerFinishedSignal> _bannerFinished{this};
    std::shared_ptr<InvestorContext> _context = std::make_shared<InvestorContext>();
};

/// Pays by the income as it is when the video has ended.
class CollectCurrencyFromInvestorCommand final : public Command {
public:
    void Execute() override;

private:
    Inject<IBoosterSequenceConfiguration> _sheet{this};
    Inject<IIdleGainsController> _idleGains{this};
    Inject<state::ITransactionController> _transactions{this};
};

/// Offers gems. The amount that it names and the bundle that it pays are in different sheets, which must agree.
class HcSponsorMediator final : public WatchAdsOfferMediator {
public:
    HcSponsorMediator();
    void PostConstruct() override;

private:
    void OnWatched() override { _watched->Dispatch(); }
    void OnClosed() override { _finished->Dispatch(); }
    void UpdateContext();

    Inject<IBoosterSequenceConfiguration> _sheet{this};
    Inject<state::IPriceFormatter> _prices{this};
    Inject<OpenHcSponsorOfferMenuSignal> _open{this};
    Inject<HcSponsorAdsSuccessfulSignal> _watched{this};
    Inject<HcSponsorFinishedSignal> _finished{this};
    std::shared_ptr<InvestorContext> _context = std::make_shared<InvestorContext>();
};

class CollectHcFromSponsorCommand final : public Command {
public:
    void Execute() override;

private:
    Inject<GiveRewardBundleSignal> _giveBundle{this};
    Inject<ShowRewardNotificationSignal> _showNotification{this};
};

/// Offers the booster that speeds up the whole game, and announces it.
class RainbowBoosterMediator final : public WatchAdsOfferMediator {
public:
    RainbowBoosterMediator();
    void PostConstruct() override;

private:
    void OnWatched() override;
    void UpdateTexts();
    void OpenNotificationPopup(state::BoosterType type);

    Inject<IBoosterSequenceConfiguration> _sheet{this};
    Inject<OpenRainbowBoosterMenuSignal> _open{this};
    Inject<shell::CreatePopupSignal> _createPopup{this};
    Inject<state::BoosterActivatedSignal> _boosterActivated{this};
    BoosterGrant _grant{this};
    std::shared_ptr<BoosterMenuContext> _context = std::make_shared<BoosterMenuContext>();
};

/// Starts the booster that raises what special cargo is worth.
class ActivateHardCurrencyBoosterCommand final : public Command {
public:
    void Execute() override;

private:
    Inject<IBoosterSequenceConfiguration> _sheet{this};
    Inject<BannerBoosterActivatedSignal> _bannerActivated{this};
    BoosterGrant _grant{this};
};

} // namespace quayvale::economy
