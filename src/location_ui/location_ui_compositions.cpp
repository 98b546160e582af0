#include "location_ui/location_ui_compositions.h"

namespace quayvale::location_ui {

void GuiComposition::Compose() {}

void DevelopmentComposition::Compose() {}

void NotificationsComposition::Compose() {}

void SettingsComposition::Compose() {}

void RateTheGameComposition::Compose() {}

void ParticlesComposition::Compose() {}

void BindBannerOverlayMediator(IInjectionBinder&) {}

void BindLocationOverviewMediator(IInjectionBinder&) {}

void BindSpecialSpotIndicationMediator(IInjectionBinder&) {}

} // namespace quayvale::location_ui
