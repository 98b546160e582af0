#pragma once

#include "framework/mvc/composition.h"

namespace quayvale::location_ui {

/// The HUD, the overlays over the playfield, and the mediators of a location's other screens.
class GuiComposition final : public Composition {
public:
    void Compose() override;
};

class DevelopmentComposition final : public Composition {
public:
    void Compose() override;
};

class NotificationsComposition final : public Composition {
public:
    void Compose() override;
};

class SettingsComposition final : public Composition {
public:
    void Compose() override;
};

class RateTheGameComposition final : public Composition {
public:
    void Compose() override;
};

class ParticlesComposition final : public Composition {
public:
    void Compose() override;
};

void BindHudMediator(IInjectionBinder& binder);
void BindFloatingMessageMediator(IInjectionBinder& binder);
void BindUnlockButtonMediator(IInjectionBinder& binder);

// Screens that come with another feature. That feature's composition calls these where it wants them created.
void BindBannerOverlayMediator(IInjectionBinder& binder);
void BindLocationOverviewMediator(IInjectionBinder& binder);
void BindSpecialSpotIndicationMediator(IInjectionBinder& binder);

} // namespace quayvale::location_ui
