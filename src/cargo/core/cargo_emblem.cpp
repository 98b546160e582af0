#include "cargo/core/cargo_emblem.h"

#include "cargo/core/cargo_view_configuration.h"
#include "engine/assets/registry.h"
#include "engine/assets/template.h"

#include <cmath>

namespace quayvale::cargo {
namespace {

constexpr float QuarterTurn = 90;

const ComponentType<CargoEmblem> cargoEmblemType;

} // namespace

void CargoEmblem::Show(const CargoGroupConfiguration& group) {
    if (_group == &group) {
        return;
    }
    _group = &group;
    if (_badge) {
        _badge->SetActive(false);
        _badge->Destroy();
    }
    _badge = group.Emblem != nullptr ? &group.Emblem->Instantiate(&Object()) : nullptr;
}

void CargoEmblem::TurnUpright() {
    const float quarters = std::round(Object().EulerAngles().y / QuarterTurn);
    Object().Rotate(UpAxis, -quarters * QuarterTurn);
}

} // namespace quayvale::cargo
