/*
 * Connects pieces of cargo to the views that show them. Signals for created, retyped and no longer
 * special cargo, and for boosters starting and ending, are injected here beside the configuration
 * that says how a type looks. The map from cargo to view is the state that the lookup and the
 * handlers have in common.
 */
#pragma once

#include "cargo/core/cargo_services.h"
#include "cargo/core/cargo_signals.h"
#include "framework/mvc/context_signals.h"
#include "state/boosters/booster_signals.h"

#include <unordered_map>

namespace quayvale::inline engine {
class SceneObject;
} // namespace quayvale::inline engine

namespace quayvale::shell {
class IViewRegistry;
} // namespace quayvale::shell

namespace quayvale::state {
class IBoosterController;
} // namespace quayvale::state

namespace quayvale::cargo {

class ICargoViewConfigurationProvider;

/// Gives every piece of a location's cargo its view, and keeps the view's look in step with the cargo and the boosters.
class CargoMediator final : public ICargoViewLookup, public Injectable {
public:
    void PostConstruct() override;

    CargoView* FindView(const CargoPtr& cargo) const override;

private:
    void CreateView(const CargoPtr& cargo);
    // Takes what CargoView::Destroyed hands out. That event is raised while the view still has its
    // model, so the key of its entry can be had from the view.
    void DeRegisterView(CargoView* view);
    void CargoColorChanged(const CargoPtr& cargo);
    void MarkAsUnspecial(const CargoPtr& cargo);
    void RefreshRainbow();
    void PrepareLooks();

    Inject<SceneObject> _contextRoot{this, ContextKeys::CONTEXT_VIEW};
    Inject<shell::IViewRegistry> _viewRegistry{this};
    Inject<ICargoViewConfigurationProvider> _looks{this};
    Inject<state::IBoosterController> _boosters{this};
    Inject<CargoCreatedSignal> _created{this};
    Inject<CargoColorChangedSignal> _colorChanged{this};
    Inject<CargoIsSpecialChangedSignal> _isSpecialChanged{this};
    Inject<state::BoosterActivatedSignal> _boosterActivated{this};
    Inject<state::BoosterDeativatedSignal> _boosterDeactivated{this};

    Handle<SceneObject> _root;
    std::unordered_map<CargoPtr, Handle<CargoView>> _views;
    // Starts false, as does the switch in a new CargoView, so both agree before the first refresh.
    bool _isRainbowShown = false;
};

} // namespace quayvale::cargo
