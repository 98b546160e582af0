/*
 * Finds the vehicle's scene points and passes questions about its level and offer on to the model.
 * Attach must come before those questions, since it stores the vehicle that they go through.
 */
#include "playfield/vehicles/vehicle_view.h"

#include "cargo/core/cargo_services.h"
#include "cargo/core/cargo_view.h"
#include "engine/assets/fields.h"
#include "playfield/slots/vehicle_slot_view.h"
#include "playfield/vehicles/entity_level_model.h"
#include "playfield/vehicles/vehicle.h"

namespace quayvale::playfield {

void VehicleView::Describe(Fields& fields) {
    fields.Required("bodyRoot", _bodyRoot);
    fields.Required("upgradeArrowPoint", _upgradeArrowPoint);
    fields.Required("cargoLoadPoint", _cargoLoadPoint);
}

bool VehicleView::IsLevelMaxed() const {
    return _vehicle->LevelModel().IsLevelMaxed();
}

std::shared_ptr<state::IOffer> VehicleView::UpgradeOffer() const {
    return _vehicle->UpgradeOffer();
}

void VehicleView::Attach(IVehicleModel& vehicle, VehicleSlotView& slotView) {
    _vehicle = &vehicle;
    _slotView = &slotView;
}

void VehicleView::PlaceCargo(const cargo::CargoPtr& cargo, const SceneObject& spot, const Vec3& raise) const {
    // Null cargo, or cargo without a view, is skipped. The raise is added as it stands, not turned
    // with the spot's rotation.
    if (cargo::CargoView* view = cargo ? _cargoViews->FindView(cargo) : nullptr) {
        view->SetPosition(spot.Position() + raise);
        view->SetRotation(spot.Rotation());
    }
}

} // namespace quayvale::playfield
