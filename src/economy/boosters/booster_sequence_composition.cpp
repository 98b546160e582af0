/*
 * Wires the banner cycle: the controller, the mediators that present its offers, and the commands
 * that run when an offer's video succeeds. Compose only declares the bindings;
 * InitializeBoosterSequenceCommand later sets the cycle going.
 */
#include "cargo/rewards/special_cargo_boosters.h"
#include "economy/boosters/booster_compositions.h"
#include "economy/boosters/booster_sequence_controller.h"
#include "economy/boosters/initialize_booster_sequence_command.h"
#include "economy/boosters/video_offers.h"
#include "location_ui/location_ui_compositions.h"

namespace quayvale::economy {

void BoosterSequenceComposition::Compose() {
    Bind<IBoosterSequenceController>().To<BoosterSequenceController>().ToSingleton();
    Bind<InvestorMediator>().ToSingleton().InstantiateOnLaunch();
    // Not created on launch like its neighbours, so it listens to nothing until Execute below asks
    // for it.
    Bind<HcSponsorMediator>().ToSingleton();
    location_ui::BindBannerOverlayMediator(Binder());
    Bind<cargo::MarkedCargoValueMultiplierMediator>().ToSingleton().InstantiateOnLaunch();
    Bind<cargo::MarkedCargoChanceBoosterMenuMediator>().ToSingleton().InstantiateOnLaunch();
    Bind<RainbowBoosterMediator>().ToSingleton().InstantiateOnLaunch();

    BindCommand<InvestorsAdsSuccessfulSignal>().To<CollectCurrencyFromInvestorCommand>();
    BindCommand<HcSponsorAdsSuccessfulSignal>().To<CollectHcFromSponsorCommand>();
    BindCommand<cargo::SpecialCargoBoosterAdsSuccessfulSignal>().To<cargo::ActivateSpecialCargoChanceBoosterCommand>();
    BindCommand<cargo::SpecialCargoMultiplierAdsSuccessfulSignal>().To<ActivateHardCurrencyBoosterCommand>();
}

void InitializeBoosterSequenceCommand::Execute() {
    // The other mediators came with the launch.
    Binder().GetInstance<HcSponsorMediator>();
    // Comes after the sponsor's mediator exists, because Initialize may start the timers within
    // this very call if the player is ready.
    Binder().GetInstance<IBoosterSequenceController>().Initialize();
}

} // namespace quayvale::economy
