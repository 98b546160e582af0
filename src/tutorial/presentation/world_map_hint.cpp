#include "tutorial/presentation/world_map_hint.h"

#include "shell/world/location_query.h"
#include "tutorial/presentation/stage.h"

namespace quayvale::tutorial {

void WorldMapHint::Start() {
    _createMenu->AddListener(this, &WorldMapHint::CheckConditions);
    _closeMenu->AddListener(this, &WorldMapHint::CheckConditions);
    _rewardUnlocked->AddListener(this, &WorldMapHint::CheckConditions);
    CheckConditions();
}

void WorldMapHint::Stop() {
    _createMenu->RemoveListener(this, &WorldMapHint::CheckConditions);
    _closeMenu->RemoveListener(this, &WorldMapHint::CheckConditions);
    _rewardUnlocked->RemoveListener(this, &WorldMapHint::CheckConditions);
}

bool WorldMapHint::Update() {
    const std::optional<Vec2> button = _targets->Point(PointType::WorldMap);
    if (!_isLocationOpen || !button || _targets->IsAnyMenuActive()) {
        _stage->Hide();
        return false;
    }
    _stage->PointAtOnScreen(*button, CircleSize::HudButton, HandRotation::UpsideDown);
    return true;
}

void WorldMapHint::CheckConditions() {
    _isLocationOpen = !_locationLockedQuery->IsLocationLocked(1);
}

} // namespace quayvale::tutorial
