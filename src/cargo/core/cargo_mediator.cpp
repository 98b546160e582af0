#include "cargo/core/cargo_mediator.h"

#include "cargo/core/cargo.h"
#include "cargo/core/cargo_view.h"
#include "cargo/core/cargo_view_configuration.h"
#include "engine/assets/template.h"
#include "engine/core/random.h"
#include "state/boosters/booster_controller.h"

namespace quayvale::cargo {

void CargoMediator::PostConstruct() {
    _root = &SceneObject::Create("Cargo", _contextRoot.Get());
    _created->AddListener(this, &CargoMediator::CreateView);
    _colorChanged->AddListener(this, &CargoMediator::CargoColorChanged);
    _isSpecialChanged->AddListener(this, &CargoMediator::MarkAsUnspecial);
    _boosterActivated->AddListener(this, &CargoMediator::RefreshRainbow);
    _boosterDeactivated->AddListener(this, &CargoMediator::RefreshRainbow);
    RefreshRainbow();
    PrepareLooks();
}

// Each look is otherwise first taken in a frame of play, as a truck brings the first piece of its kind or the first
// special one, which then reads the look's file and builds it whole: it is read as the location opens instead, and a
// copy of it built ahead.
void CargoMediator::PrepareLooks() {
    for (const CargoAssetConfiguration& assets : _looks->ViewConfigurations()) {
        for (const std::vector<const Template*>* looks : {&assets.ViewTemplates, &assets.SpecialViewTemplates}) {
            for (const Template* look : *looks) {
                look->Prepare(1);
            }
        }
    }
}

CargoView* CargoMediator::FindView(const CargoPtr& cargo) const {
    const auto entry = _views.find(cargo);
    return entry != _views.end() ? entry->second.Get() : nullptr;
}

void CargoMediator::CreateView(const CargoPtr& cargo) {
    const CargoGroupConfiguration& group = _looks->GetGroupConfiguration(cargo->CargoType());
    const CargoAssetConfiguration& assets = _looks->GetViewConfiguration(group.Type);
    const Template* look =
        Random::Shared().Pick(cargo->IsSpecial() ? assets.SpecialViewTemplates : assets.ViewTemplates);

    auto& view = look->Take<CargoView>(_root.Get());
    view.SetPosition(CargoView::ParkingPosition);
    view.SetRainbowBoostVisualization(_isRainbowShown);
    view.Initialize(cargo, group);
    view.Destroyed().Subscribe(this, &CargoMediator::DeRegisterView);
    _viewRegistry->Register(&view);
    _views.emplace(cargo, &view);
}

void CargoMediator::DeRegisterView(CargoView* view) {
    _viewRegistry->RemoveFromRegistry(view);
    _views.erase(view->Model());
}

void CargoMediator::CargoColorChanged(const CargoPtr& cargo) {
    if (CargoView* view = FindView(cargo)) {
        view->ShowChangedType(_looks->GetGroupConfiguration(cargo->CargoType()));
    }
}

void CargoMediator::MarkAsUnspecial(const CargoPtr& cargo) {
    if (CargoView* view = FindView(cargo)) {
        view->MarkAsUnspecial();
    }
}

// Asked anew each time, because one rainbow booster may end while another is queued behind it.
void CargoMediator::RefreshRainbow() {
    // A booster restored from the profile starts its timer only in the next update, so a running timer is no test.
    _isRainbowShown = state::FirstActiveBooster(*_boosters, state::BoosterType::RainbowBooster) != nullptr;
    for (const auto& [cargo, view] : _views) {
        if (view) {
            view->SetRainbowBoostVisualization(_isRainbowShown);
        }
    }
}

} // namespace quayvale::cargo
