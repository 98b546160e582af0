#pragma once

#include "cargo/core/cargo_services.h"
#include "cargo/core/cargo_signals.h"
#include "playfield/special_slots/special_slot_signals.h"
#include "tutorial/core/tutorial_signals.h"

namespace quayvale::state {
class IBoosterController;
struct IConstantsConfiguration;
} // namespace quayvale::state

namespace quayvale::tutorial {
class ITutorialController;
} // namespace quayvale::tutorial

namespace quayvale::cargo {

class CargoModel;

/// Creates a location's cargo and keeps it until it is destroyed. Some of it comes out special: by chance, and for
/// certain right after the player has been given a use for it.
class CargoController final : public ICargoController, public Injectable {
public:
    void PostConstruct() override;

    CargoList Models() const override;
    CargoPtr CreateCargoBalanced(const CargoCounts& counts, bool canCreateSpecial) override;
    CargoPtr CreateCargoModel(const std::string& cargoType, bool canCreateSpecial) override;
    CargoPtr ChangeCargoTypeTo(const CargoPtr& cargo, const std::string& newType) override;
    CargoPtr MarkCargoAsUnSpecial(const CargoPtr& cargo) override;

private:
    bool DrawIsSpecial();
    float SpecialCargoChance() const;
    void OnTutorialStateChanged(state::TutorialState step);
    void Forget(const CargoPtr& cargo);
    CargoModel& RequireLive(const CargoPtr& cargo) const;

    Inject<CargoCreatedSignal> _created{this};
    Inject<CargoColorChangedSignal> _colorChanged{this};
    Inject<CargoIsSpecialChangedSignal> _isSpecialChanged{this};
    Inject<playfield::SpecialSlotUnlockedSignal> _specialSlotUnlocked{this};
    Inject<tutorial::TutorialStateChangedSignal> _tutorialStateChanged{this};
    Inject<state::IConstantsConfiguration> _constants{this};
    Inject<state::IBoosterController> _boosters{this};
    Inject<tutorial::ITutorialController> _tutorial{this};

    std::vector<std::shared_ptr<CargoModel>> _models;
    int _initializationFrame = 0;
    bool _isNextSpecial = false;
};

} // namespace quayvale::cargo
