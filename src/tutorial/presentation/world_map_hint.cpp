/*
 * Shows the hand at the map button while the next location is open and no menu is in the way. The
 * lock is read on signals and kept in a flag, so the update, meant to run each frame, does not
 * have to query it. Start and Stop frame the time in which the signals are heard.
 */
#include "tutorial/presentation/world_map_hint.h"

#include "shell/world/location_query.h"
#include "tutorial/presentation/stage.h"

namespace quayvale::tutorial {

namespace {

/// The location that the last step leads to.
constexpr int NextLocation = 1;

} // namespace

void WorldMapHint::Start(std::function<void()> onLocationOpened) {
    _onLocationOpened = std::move(onLocationOpened);
    _createMenu->AddListener(this, &WorldMapHint::CheckConditions);
    _closeMenu->AddListener(this, &WorldMapHint::CheckConditions);
    _locationOpened->AddListener(this, &WorldMapHint::OnLocationOpened);
    // The location may have been open before the listeners were added, in which case no signal
    // would report it.
    CheckConditions();
}

// Mirrors Start: each listener added there is removed here with the same method.
void WorldMapHint::Stop() {
    _createMenu->RemoveListener(this, &WorldMapHint::CheckConditions);
    _closeMenu->RemoveListener(this, &WorldMapHint::CheckConditions);
    _locationOpened->RemoveListener(this, &WorldMapHint::OnLocationOpened);
}

bool WorldMapHint::Update() {
    const std::optional<Vec2> button = _targets->Point(PointType::WorldMap);
    if (!_isLocationOpen || !button || _targets->IsAnyMenuActive()) {
        // Hides the hand on each update without a target, so one left from before does not stay on
        // screen.
        _stage->Hide();
        return false;
    }
    _stage->WaitAtOnScreen(*button, CircleSize::HudButton, HandRotation::UpsideDown);
    return true;
}

void WorldMapHint::CheckConditions() {
    _isLocationOpen = !_locationLockedQuery->IsLocationLocked(NextLocation);
}

void WorldMapHint::OnLocationOpened(int location) {
    // Locations are counted from 0, so the opening of location 2, for example, is ignored.
    if (location != NextLocation) {
        return;
    }
    // The flag has to be fresh before the callback, which may lead straight to Update.
    CheckConditions();
    if (_onLocationOpened) {
        _onLocationOpened();
    }
}

} // namespace quayvale::tutorial
