/*
 * Lets a segment's drone search and settles its scans. Updates start the search once the segment
 * has started and the drone is bought. A finished scan arrives by signal, is checked against the
 * model's current targets, marks the cargo, pays the reward and then runs the ability of the
 * drone's kind.
 */
#include "cargo/drones/drone_controller.h"

#include "framework/mvc/instance_provider.h"
#include "state/currency/currency_controller.h"

#include <algorithm>

namespace quayvale::cargo {

void DroneController::Initialize(ICargoHolder& cargoHolder, state::DroneState& droneState,
                                 const DroneConfiguration& configuration, state::IOfferFactory& offerFactory,
                                 std::function<bool()> additionalRequirements) {
    _cargoHolder = &cargoHolder;
    // The model gets the decorated factory, so the additional requirements apply to the offers it
    // makes.
    _offerFactory.emplace(offerFactory).AddInnerRequirements(std::move(additionalRequirements));
    _model = std::make_unique<DroneModel>(droneState, configuration, *_offerFactory);
    _model->Unlocked().Subscribe(this, [this] { _droneUnlocked->Dispatch(_model->Identity()); });
    _scanCompleted->AddListener(this, &DroneController::OnScanCompleted);
    CreateAbilities();
}

void DroneController::Update(float /*deltaTime*/) {
    if (_isUnlocked && _model->IsUnlocked()) {
        _model->StartSearching(*_cargoHolder);
    }
}

void DroneController::CreateAbilities() {
    for (const DroneSpecialAbilityType type : _catalogue->DroneSpecialAbility) {
        // Kinds that share an ability share one instance. A type without a binding is left out,
        // and RunAbility then does nothing for it.
        if (!_abilities.contains(type) && _binder->CanProvideInstance<IDroneAbility>(type)) {
            _abilities[type] = _binder->CreateInstance<IDroneAbility>(type);
        }
    }
}

void DroneController::OnScanCompleted(const CargoPtr& cargo) {
    const CargoList targets = _model->CargoTargets();
    if (std::ranges::find(targets, cargo) == targets.end()) {
        return;
    }
    cargo->SetIsMarked(true);
    // Only the first reward is paid. Without one the cargo is still marked and the ability still
    // runs.
    if (const auto reward = _model->ScanReward(); !reward.empty()) {
        constexpr auto source = state::CurrencySourceContext::CargoScanned;
        _scanRewarded->Dispatch(cargo, _transactions->AddCurrency(reward.front(), source), source);
    }
    RunAbility(cargo);
}

void DroneController::RunAbility(const CargoPtr& cargo) {
    // Looked up at each scan, because the slot's identity can change.
    const std::optional<int> row = _catalogue->DroneIdIndexMap(_model->Identity().ConfigurationId());
    const auto ability = row ? _abilities.find(_catalogue->DroneSpecialAbility[*row]) : _abilities.end();
    if (ability != _abilities.end()) {
        ability->second->OnScan(*_model, cargo);
    }
}

} // namespace quayvale::cargo
