/*
 * Registers the mediators of a location's screens with the injection binder, through functions
 * that keep the mediator classes hidden in their own files.
 */
#include "location_ui/location_ui_compositions.h"

#include "economy/economy_screens.h"
#include "economy/reputation/reputation_signals.h"
#include "location_ui/overlays/lock_overlay_mediator.h"
#include "state/state_compositions.h"

namespace quayvale::location_ui {

void GuiComposition::Compose() {
    BindHudMediator(Binder());
    BindFloatingMessageMediator(Binder());
    economy::BindUpgradeMenuMediator(Binder());
    economy::BindReputationMediator(Binder());
    economy::BindProfitBoosterMenuMediator(Binder());
    economy::BindIdleGainsPopupMediator(Binder());
    economy::BindUpgradeIndicationMediator(Binder());
    state::BindCurrencyLoadMediator(Binder());
    BindUnlockButtonMediator(Binder());
    // Bound under the interface and the class, with one singleton behind both, so users of either
    // reach the same overlay.
    Bind<ILockOverlay, LockOverlayMediator>().To<LockOverlayMediator>().ToSingleton().InstantiateOnLaunch();
    economy::BindRewardNotificationMediator(Binder());
    Bind<economy::OpenReputationScreenSignal>().ToSingleton();
}

} // namespace quayvale::location_ui
