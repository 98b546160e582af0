#pragma once

#include "economy/upgrades/upgrade_signals.h"
#include "framework/mvc/view.h"

namespace quayvale::cargo {

class CargoReceiverViewComposite;
class ICargoReceiverController;

/// Shows the row of receiver conveyors of a truck yard or harbor. A tap on one opens the upgrade screen on all of them.
class CargoReceiverConveyorMediator final : public View {
public:
    void Describe(Fields& fields) override;
    void Initialize(ICargoReceiverController& controller);

    /// Those that have a conveyor, once initialised.
    std::span<const Handle<CargoReceiverViewComposite>> Views() const { return _views; }

private:
    void SetIsUnlocked(bool isUnlocked);
    void OpenUpgrades(CargoReceiverViewComposite* tapped);

    Inject<economy::EntityGroupInteractedSignal> _groupInteracted{this};

    std::vector<Handle<CargoReceiverViewComposite>> _views;
};

} // namespace quayvale::cargo
