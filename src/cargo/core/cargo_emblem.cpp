/*
 * Shows the badge of one cargo group at a time, taken from the group's template and given back
 * when the group changes or the component is destroyed.
 */
#include "cargo/core/cargo_emblem.h"

#include "cargo/core/cargo_view_configuration.h"
#include "engine/assets/registry.h"
#include "engine/assets/template.h"

#include <cmath>
#include <utility>

namespace quayvale::cargo {
namespace {

constexpr float QuarterTurn = 90;

const ComponentType<CargoEmblem> cargoEmblemType;

} // namespace

void CargoEmblem::Show(const CargoGroupConfiguration& group) {
    // Groups are compared by address, so showing the same one again keeps the badge in place.
    if (_group == &group) {
        return;
    }
    _group = &group;
    GiveBackBadge();
    _badge = group.Emblem != nullptr ? &group.Emblem->Take(&Object()) : nullptr;
}

void CargoEmblem::OnDestroyed() {
    GiveBackBadge();
}

void CargoEmblem::GiveBackBadge() {
    // One that has left this place is no longer its to give.
    if (SceneObject* badge = std::exchange(_badge, nullptr).Get(); badge != nullptr && badge->Parent() == &Object()) {
        badge->SetActive(false);
        Template::GiveBack(*badge);
    }
}

void CargoEmblem::TurnUpright() {
    // A yaw of 100 rounds to 1 quarter and is turned back by 90, leaving 10.
    const float quarters = std::round(Object().EulerAngles().y / QuarterTurn);
    Object().Rotate(UpAxis, -quarters * QuarterTurn);
}

} // namespace quayvale::cargo
