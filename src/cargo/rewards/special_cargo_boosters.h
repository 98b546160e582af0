#pragma once

#include "cargo/rewards/special_cargo_booster_signals.h"
#include "economy/boosters/booster_sequence.h"
#include "framework/mvc/command.h"
#include "shell/gui/gui_signals.h"
#include "shell/services/ads/ads_provider.h"
#include "state/boosters/booster_signals.h"

// The two boosters for special cargo that banners offer for a video. The booster sequence's composition binds these.

namespace quayvale::state {
class IBoosterController;
class ILocalizationController;
} // namespace quayvale::state

namespace quayvale::economy {
class IAdIncentiveController;
struct BoosterMenuContext;
} // namespace quayvale::economy

namespace quayvale::cargo {

/// The menu that offers one special-cargo booster. Its banner's turn ends when the menu is closed without a booster, or
/// when the booster that it granted has run out.
class SpecialCargoBoosterMenuMediator : public Injectable {
protected:
    struct Offer {
        const char* MenuPath = nullptr;
        const char* HeaderKey = nullptr;
        const char* DescriptionKey = nullptr;
        shell::RVContext Placement{};
        economy::BoosterSequenceStep BannerStep{};
        state::BoosterType Booster{};
        double Multiplier = 0;
        double ShownValue = 0;
        std::int64_t Seconds = 0;
    };

    void StartOffering(const Offer& offer, Signal<>& openSignal, Signal<>& successSignal);
    const economy::IBoosterSequenceConfiguration& Configuration() const { return *_configuration; }

private:
    void UpdateContext();
    void OpenPopup();
    void OnAddTimeSelected();
    void OnVideoEnded(shell::RVResult result);
    void Close();
    void CheckIfBoosterIsFinished();

    Inject<const economy::IBoosterSequenceConfiguration> _configuration{this};
    Inject<state::ILocalizationController> _localization{this};
    Inject<state::IBoosterController> _boosters{this};
    Inject<shell::IAdsProvider> _ads{this};
    Inject<economy::IAdIncentiveController> _adIncentive{this};
    Inject<shell::CreateMenuSignal> _createMenu{this};
    Inject<shell::CloseMenuSignal> _closeMenu{this};
    Inject<shell::PreInitializeMenuSignal> _preInitializeMenu{this};
    Inject<economy::BoosterBannerFinishedSignal> _bannerFinished{this};
    Inject<state::BoostersStateChangedSignal> _boostersChanged{this};

    Offer _offer;
    Signal<>* _successSignal = nullptr;
    std::shared_ptr<economy::BoosterMenuContext> _context;
};

/// Offers more special cargo. The sheet gives the increase, so 0.5 is shown as 50 and multiplies the chance by 1.5.
class MarkedCargoChanceBoosterMenuMediator final : public SpecialCargoBoosterMenuMediator {
public:
    void PostConstruct() override;

private:
    Inject<OpenMarkedCargoChanceBoosterMenuSignal> _open{this};
    Inject<SpecialCargoBoosterAdsSuccessfulSignal> _success{this};
};

/// Offers more gems for special cargo.
class MarkedCargoValueMultiplierMediator final : public SpecialCargoBoosterMenuMediator {
public:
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
    Inject<state::AddBoosterSignal> _addBooster{this};
    Inject<state::ActivateBoosterSignal> _activateBooster{this};
    Inject<economy::BannerBoosterActivatedSignal> _bannerBoosterActivated{this};
};

} // namespace quayvale::cargo
