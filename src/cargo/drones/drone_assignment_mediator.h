#pragma once

#include "cargo/drones/drone_signals.h"
#include "playfield/location/location_signals.h"
#include "shell/gui/gui_signals.h"

namespace quayvale::state {
class ILocalizationController;
}

namespace quayvale::cargo {

class IDroneInventoryController;
struct DroneAssignmentContext;
struct DroneInventoryItemContext;
struct IDroneInventoryConfiguration;

/// Fills the assignment screen for the drone base that was tapped, and turns the player's choices into signals.
class DroneAssignmentMediator final : public Injectable {
public:
    void PostConstruct() override;

private:
    void OpenAssignmentScreen(IDroneModel* drone);
    void CloseAssignmentScreen();
    /// Has the screen built before the first tap needs it.
    void WarmUpDroneAssignmentScreen();
    void UpdateContext();
    void UpdateAssignedDrone();
    std::shared_ptr<DroneInventoryItemContext> MakeCard(const state::DroneIdentity& identity, bool isFree);
    void OnAssignSelected(const DroneInventoryItemContext& card);
    void AskToReassign(const state::DroneIdentity& identity);
    void Assign(const state::DroneIdentity& identity);
    void OnFuseSelected();

    Inject<IDroneInventoryController> _inventory{this};
    Inject<const IDroneInventoryConfiguration> _catalogue{this};
    Inject<state::ILocalizationController> _localization{this};
    Inject<DroneInteractedSignal> _droneInteracted{this};
    Inject<AssignDroneSignal> _assignDrone{this};
    Inject<DroneAutoFuseSignal> _autoFuse{this};
    Inject<playfield::LocationViewActivatedSignal> _locationActivated{this};
    Inject<shell::CreateMenuSignal> _createMenu{this};
    Inject<shell::CloseMenuSignal> _closeMenu{this};
    Inject<shell::PreInitializeMenuSignal> _preInitializeMenu{this};
    Inject<shell::CreatePopupSignal> _createPopup{this};

    std::shared_ptr<DroneAssignmentContext> _context;
    /// None while the screen is closed.
    Handle<IDroneModel> _selectedDrone;
};

} // namespace quayvale::cargo
