#pragma once

namespace quayvale::inline framework {
class IInjectionBinder;
} // namespace quayvale::inline framework

// The economy's screens that every location has. Its GUI composition calls these where it wants them created.

namespace quayvale::economy {

void BindUpgradeMenuMediator(IInjectionBinder& binder);
void BindReputationMediator(IInjectionBinder& binder);
void BindProfitBoosterMenuMediator(IInjectionBinder& binder);
void BindIdleGainsPopupMediator(IInjectionBinder& binder);
void BindUpgradeIndicationMediator(IInjectionBinder& binder);
void BindRewardNotificationMediator(IInjectionBinder& binder);

} // namespace quayvale::economy
