#pragma once

#include "cargo/rewards/special_cargo_booster_signals.h"
#include "economy/boosters/booster_grant.h"
#include "economy/boosters/booster_sequence.h"
#include "economy/boosters/watch_ads_offer.h"
#include "framework/mvc/command.h"

// The two boosters for special cargo that banners offer for a video. The booster sequence's composition binds these.

namespace quayvale::state {
class IBoosterController;
} // namespace quayvale::state

namespace quayvale::cargo {

/// The menu that offers one special-cargo booster. Its banner's turn ends when the menu is closed without a booster, or
/// when the booster that it granted has run out.
class SpecialCargoBoosterMenuMediator : public economy::WatchAdsOfferMediator {
protected:
    using WatchAdsOfferMediator::WatchAdsOfferMediator;

    struct Offer {
        const char* HeaderKey = nullptr;
        const char* DescriptionKey = nullptr;
        economy::BoosterSequenceStep BannerStep{};
        state::BoosterType Booster{};
        double Multiplier = 0;
        /// What the card names: a factor, or a share of one, which the card writes as a percent.
        double ShownValue = 0;
        std::int64_t Seconds = 0;
    };

    void StartOffering(const Offer& offer, Signal<>& openSignal, Signal<>& successSignal);
    const economy::IBoosterSequenceConfiguration& Configuration() const { return *_configuration; }

private:
    void OnWatched() override { _successSignal->Dispatch(); }
    void OnClosed() override { CheckIfBoosterIsFinished(); }
    void UpdateContext();
    void OpenPopup();
    void CheckIfBoosterIsFinished();

    Inject<const economy::IBoosterSequenceConfiguration> _configuration{this};
    Inject<state::IBoosterController> _boosters{this};
    Inject<economy::BoosterBannerFinishedSignal> _bannerFinished{this};
    Inject<state::BoostersStateChangedSignal> _boostersChanged{this};

    Offer _offer;
    Signal<>* _successSignal = nullptr;
    std::shared_ptr<economy::BoosterMenuContext> _context;
};

/// Offers more special cargo. The sheet gives the increase, so 0.5 is shown as 50 and multiplies the chance by 1.5.
class MarkedCargoChanceBoosterMenuMediator final : public SpecialCargoBoosterMenuMediator {
public:
    MarkedCargoChanceBoosterMenuMediator();
    void PostConstruct() override;

private:
    Inject<OpenMarkedCargoChanceBoosterMenuSignal> _open{this};
    Inject<SpecialCargoBoosterAdsSuccessfulSignal> _success{this};
};

/// Offers more gems for special cargo.
class MarkedCargoValueMultiplierMediator final : public SpecialCargoBoosterMenuMediator {
public:
    MarkedCargoValueMultiplierMediator();
    void PostConstruct() override;

private:
    Inject<OpenMarkedCargoValueMultiplierMenuSignal> _open{this};
    Inject<SpecialCargoMultiplierAdsSuccessfulSignal> _success{this};
};

/// Grants and starts the booster that makes special cargo more frequent.
class ActivateSpecialCargoChanceBoosterCommand final : public Command {
public:
    void Execute() override;

private:
    Inject<const economy::IBoosterSequenceConfiguration> _configuration{this};
    economy::BoosterGrant _grant{this};
    Inject<economy::BannerBoosterActivatedSignal> _bannerBoosterActivated{this};
};

} // namespace quayvale::cargo
