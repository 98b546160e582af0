/*
 * Creates cargo, keeps the live pieces in _models and announces changes by signal. Creation draws
 * the special flag, stores the piece and then dispatches it; a piece's Destroyed event takes it
 * out of the list again. Changing the type or clearing the special flag goes through RequireLive,
 * which accepts only pieces still listed. Unlocking a special slot or reaching the tutorial step
 * arms _isNextSpecial, which makes the next eligible piece special without a draw.
 */
#include "cargo/core/cargo_controller.h"

#include "cargo/core/cargo_model.h"
#include "engine/core/random.h"
#include "engine/platform/time.h"
#include "state/boosters/booster_controller.h"
#include "state/config/constants_configuration.h"
#include "tutorial/core/tutorial.h"

#include <algorithm>

namespace quayvale::cargo {
namespace {

constexpr state::TutorialState FirstStepWithSpecialCargo = state::TutorialState::ThirdLanePurchase;

// Every vehicle is loaded anew as the game starts, which would otherwise make restarting pay.
constexpr int StartUpFrames = 5;
constexpr float StartUpChanceFactor = 0.5f;

} // namespace

void CargoController::PostConstruct() {
    _initializationFrame = Time::FrameCount();
    _specialSlotUnlocked->AddListener(this, [this] { _isNextSpecial = true; });
    _tutorialStateChanged->AddListener(this, &CargoController::OnTutorialStateChanged);
}

CargoList CargoController::Models() const {
    return {_models.begin(), _models.end()};
}

CargoPtr CargoController::CreateCargoBalanced(const CargoCounts& counts, bool canCreateSpecial) {
    return CreateCargoModel(Random::Shared().Pick(counts.TypesWithFewest()), canCreateSpecial);
}

CargoPtr CargoController::CreateCargoModel(const std::string& cargoType, bool canCreateSpecial) {
    const auto cargo = std::make_shared<CargoModel>(cargoType);
    cargo->Destroyed().Subscribe(this, &CargoController::Forget);
    // Set before the dispatch, so listeners of the created signal already see the final flag. With
    // canCreateSpecial false the draw is skipped and an armed _isNextSpecial waits for a later
    // piece.
    cargo->SetIsSpecial(canCreateSpecial && DrawIsSpecial());
    _models.push_back(cargo);
    _created->Dispatch(cargo);
    return cargo;
}

CargoPtr CargoController::ChangeCargoTypeTo(const CargoPtr& cargo, const std::string& newType) {
    RequireLive(cargo).SetCargoType(newType);
    _colorChanged->Dispatch(cargo);
    return cargo;
}

CargoPtr CargoController::MarkCargoAsUnSpecial(const CargoPtr& cargo) {
    // A piece that is not special passes through with no signal, even when it is already
    // destroyed.
    if (cargo->IsSpecial()) {
        RequireLive(cargo).SetIsSpecial(false);
        _isSpecialChanged->Dispatch(cargo);
    }
    return cargo;
}

bool CargoController::DrawIsSpecial() {
    // The exchange spends the flag, so it guarantees one piece; several triggers before that piece
    // still yield only one.
    return std::exchange(_isNextSpecial, false) || Random::Shared().Value() < SpecialCargoChance();
}

float CargoController::SpecialCargoChance() const {
    if (_tutorial->TutorialState() < FirstStepWithSpecialCargo) {
        return 0;
    }
    const float chance = _boosters->BoostValue(_constants->SpecialCargoSpawnFrequency.GetFloatValue(),
                                               state::BoosterType::MarkedCargoChance);
    // A chance of 0.2 counts as 0.1 for frame differences 0 to 4 and as 0.2 from 5 on.
    return Time::FrameCount() - _initializationFrame < StartUpFrames ? chance * StartUpChanceFactor : chance;
}

void CargoController::OnTutorialStateChanged(state::TutorialState step) {
    if (step == FirstStepWithSpecialCargo) {
        _isNextSpecial = true;
    }
}

void CargoController::Forget(const CargoPtr& cargo) {
    std::erase(_models, cargo);
}

CargoModel& CargoController::RequireLive(const CargoPtr& cargo) const {
    const auto model = std::find(_models.begin(), _models.end(), cargo);
    if (model == _models.end()) {
        throw std::invalid_argument("CargoController: the cargo was destroyed or belongs to another location");
    }
    return **model;
}

} // namespace quayvale::cargo
