/*
 * Holds one producing platform and moves it through its phases. StartRecipe opens the slots,
 * TryReceive fills them and starts the packing with the last crate, AdvanceLoading ends it after
 * the configured time, and TryRemoveCargo gives the container away. The model does not choose its
 * next recipe: it raises ContainerRemoved and relies on the listener to call StartRecipe again.
 * The purchase is separate from this cycle and is kept in the saved state.
 */
#include "cargo/production/producing_platform_model.h"

#include "cargo/production/producing_platform_configuration.h"
#include "cargo/production/recipes.h"
#include "engine/core/log.h"
#include "state/boosters/booster_controller.h"
#include "state/config/rows.h"
#include "state/model/entity_states.h"

namespace quayvale::cargo {

ProducingPlatformModel::ProducingPlatformModel(state::ProducingPlatformState& platformState,
                                               const ProducingPlatformConfiguration& configuration,
                                               state::IOfferFactory& offerFactory,
                                               const state::IBoosterController& boosters,
                                               std::function<bool()> unlockRequirement)
    : _state(platformState), _configuration(configuration), _boosters(boosters), _offerFactory(offerFactory) {
    // The requirement and the label are set before the offer is created from the factory. The
    // label counts from 1, so platform 0 is "ProducingPlatform1".
    _offerFactory.AddInnerRequirements(std::move(unlockRequirement))
        .AddMetaInformation(fmt::format("ProducingPlatform{}", _state.Index + 1));
    if (!_state.IsUnlocked) {
        CreateUnlockOffer();
    }
}

// Resets everything that belongs to the previous round, including the loading time, which would
// otherwise shorten the next packing. The new container gets this platform as its holder.
void ProducingPlatformModel::StartRecipe(Recipe recipe, CargoPtr container) {
    _phase = ProducingPhase::Receiving;
    _loadingTime = 0;
    _containerType = std::move(recipe.ContainerType);
    _slots.clear();
    for (std::string& crateType : recipe.CrateTypes) {
        _slots.push_back({std::move(crateType), nullptr});
    }
    _container = std::move(container);
    _container->AssignHolder(this);
}

bool ProducingPlatformModel::AdvanceLoading(float deltaTime) {
    if (_phase != ProducingPhase::Loading) {
        return false;
    }
    // With a duration of 2 seconds and steps of 0.75, the time reaches 0.75, 1.5 and 2.25, and the
    // third call returns true. Later calls stop at the phase test above.
    _loadingTime += deltaTime;
    if (_loadingTime < PhaseDuration()) {
        return false;
    }
    _phase = ProducingPhase::Waiting;
    return true;
}

int ProducingPlatformModel::Index() const {
    return _state.Index;
}

bool ProducingPlatformModel::IsUnlocked() const {
    return _state.IsUnlocked;
}

double ProducingPlatformModel::PhaseDuration() const {
    return _phase == ProducingPhase::Loading ? _configuration.ProviderLoadingDuration : 0;
}

std::optional<int> ProducingPlatformModel::FindSlotFor(std::string_view cargoType) const {
    // While this booster is active, a crate of any type goes into the first empty slot; the slot's
    // RequiredType stays as it was.
    const bool takesAnyType = _boosters.GetBoostActive(state::BoosterType::RainbowBooster);
    for (int i = 0; i < std::ssize(_slots); ++i) {
        if (!_slots[i].Cargo && (takesAnyType || _slots[i].RequiredType == cargoType)) {
            return i;
        }
    }
    return std::nullopt;
}

int ProducingPlatformModel::Capacity() const {
    return _configuration.ProviderRequiredCargoCount;
}

bool ProducingPlatformModel::TryRemoveCargo(state::DragType dragType, const CargoPtr& cargo) {
    if (!CanReleaseCargo(dragType) || cargo != _container) {
        return false;
    }
    // The slots are emptied before the crates are destroyed, and both happen before the event: its
    // listener starts the next recipe, which fills _slots anew.
    for (const RecipeSlot& slot : std::exchange(_slots, {})) {
        slot.Cargo->Destroy();
    }
    ContainerRemoved.Raise();
    return true;
}

bool ProducingPlatformModel::CanReceiveCargo(const CargoPtr& cargo, state::DragType /*dragType*/) const {
    // A crate has to have passed through a storage; one that has not is refused even if its type
    // fits an empty slot.
    return IsUnlocked() && _phase == ProducingPhase::Receiving && cargo->HasPassed(CargoTransferTypes::CargoStorage) &&
           FindSlotFor(cargo->CargoType()).has_value();
}

bool ProducingPlatformModel::TryReceive(const CargoPtr& cargo, state::DragType dragType) {
    if (!CanReceiveCargo(cargo, dragType)) {
        return false;
    }
    _slots.at(FindSlotFor(cargo->CargoType()).value()).Cargo = cargo;
    // Old values are cleared first, so the crate carries only this platform's bonuses when the
    // event below pays for it. A crate dragged by hand gets both bonuses, any other only the
    // platform's.
    cargo->ClearRewardList();
    if (dragType == state::DragType::Manual) {
        cargo->AddValue({_configuration.CargoRewardManualBonus, state::ValueModifierContext::ManualDragBonus});
    }
    cargo->AddValue({_configuration.CargoRewardPlatformBonus, state::ValueModifierContext::VehicleBonus});
    CargoReceived().Raise(cargo, dragType);

    // Tested after CargoReceived, so the last crate is paid for before the phase changes and the
    // full set is reported.
    if (std::ranges::all_of(_slots, [](const RecipeSlot& slot) { return slot.Cargo != nullptr; })) {
        _phase = ProducingPhase::Loading;
        _requirementsCompleted.Raise(this);
    }
    return true;
}

void ProducingPlatformModel::CreateUnlockOffer() {
    // With one price row, platform 1 logs the error (1 >= 1) and is sold at the price in the last
    // row.
    if (_state.Index >= std::ssize(_configuration.UnlockPrices)) {
        Log::Error("ProducingPlatformModel: the sheet has no price for platform {}", _state.Index);
    }
    _unlockOffer = _offerFactory.CreateOffer(state::RowOrLast(_configuration.UnlockPrices, _state.Index),
                                             {this, &ProducingPlatformModel::Unlock});
    _unlockOffer->AddMetaInformation("Unlock");
}

void ProducingPlatformModel::Unlock() {
    // The flag is set before the event, so listeners that count the unlocked platforms already
    // include this one. The offer is taken out of its field and withdrawn before they are called.
    _state.IsUnlocked = true;
    std::exchange(_unlockOffer, nullptr)->SetIsActual(false);
    _unlocked.Raise();
}

} // namespace quayvale::cargo
