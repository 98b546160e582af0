/*
 * Declares the state of one platform that takes in crates, packs them into a container and then
 * lets the container go. Control passes from StartRecipe to TryReceive for the crates, on to
 * AdvanceLoading while the time runs, and at last to TryRemoveCargo. Views follow along through
 * the const accessors and the events.
 */
#pragma once

#include "cargo/production/producing_platform.h"
#include "state/offers/offer_factory.h"

namespace quayvale::state {
class IBoosterController;
struct ProducingPlatformState;
} // namespace quayvale::state

namespace quayvale::cargo {

struct Recipe;

/// One producing platform. Its controller gives it each recipe, together with the blank container to pack.
/// Only whether it is bought is saved.
class ProducingPlatformModel final : public IProducingPlatformModel {
public:
    ProducingPlatformModel(state::ProducingPlatformState& platformState,
                           const ProducingPlatformConfiguration& configuration, state::IOfferFactory& offerFactory,
                           const state::IBoosterController& boosters, std::function<bool()> unlockRequirement);

    // Both arguments are taken by value, so a caller that is done with them can move them in.
    void StartRecipe(Recipe recipe, CargoPtr container);
    /// Answers true in the frame in which the container is finished.
    bool AdvanceLoading(float deltaTime);

    int Index() const override;
    bool IsUnlocked() const override;
    ProducingPhase Phase() const override { return _phase; }
    double PhaseDuration() const override;
    // The span looks straight into _slots, so do not keep it past a change to that vector.
    std::span<const RecipeSlot> CargoData() const override { return _slots; }
    // The answer is an index into CargoData. The view uses the same index for its slot meshes.
    std::optional<int> FindSlotFor(std::string_view cargoType) const override;
    const CargoPtr& Container() const override { return _container; }
    const std::string& ContainerType() const override { return _containerType; }
    Event<>& Unlocked() override { return _unlocked; }
    Event<IProducingPlatformModel*>& CargoRequirementsCompleted() override { return _requirementsCompleted; }

    int Capacity() const override;
    // Empty even while a container stands ready; that one is reached through Container.
    CargoList Cargo() const override { return {}; }
    bool CanReleaseCargo(state::DragType /*dragType*/) const override { return _phase == ProducingPhase::Waiting; }
    bool TryRemoveCargo(state::DragType dragType, const CargoPtr& cargo) override;
    CargoList GetReleasebleCargo(state::DragType /*dragType*/) const override { return {}; }

    bool CanReceiveCargo(const CargoPtr& cargo, state::DragType dragType) const override;
    bool TryReceive(const CargoPtr& cargo, state::DragType dragType) override;

    const std::shared_ptr<state::IOffer>& UnlockOffer() const override { return _unlockOffer; }
    state::OfferList Offers() const override { return {_unlockOffer}; }
    state::OfferList AllRegistredOffers() const override { return Offers(); }
    Event<>& OfferCreated() override { return _offerCreated; }

    // Not part of the interface, so a subscriber has to know this class itself.
    Event<> ContainerRemoved;

private:
    void CreateUnlockOffer();
    void Unlock();

    // This and the next two are references: the saved state, the configuration and the booster
    // controller must outlive the model.
    state::ProducingPlatformState& _state;
    const ProducingPlatformConfiguration& _configuration;
    const state::IBoosterController& _boosters;
    // Declared before _unlockOffer, so on destruction the offer pointer is released while the
    // decorator still exists.
    state::OfferFactoryDecorator _offerFactory;
    std::shared_ptr<state::IOffer> _unlockOffer;

    ProducingPhase _phase = ProducingPhase::Receiving;
    float _loadingTime = 0;
    std::vector<RecipeSlot> _slots;
    std::string _containerType;
    CargoPtr _container;

    Event<> _unlocked;
    Event<IProducingPlatformModel*> _requirementsCompleted;
    Event<> _offerCreated;
};

} // namespace quayvale::cargo
