/*
 * Runs a centre's producing platforms and links them to recipes, rewards and offers. Each platform
 * keeps its own phase, while the controller reacts to its events: a received crate is paid for, a
 * full set of crates is reported, and a removed container brings the next recipe. Update advances
 * the packing and gives a finished container its real type. Purchases are counted to tell the
 * first platform and the last one from the others.
 */
#include "cargo/core/cargo_services.h"
#include "cargo/production/producing_platform_composition.h"
#include "cargo/production/producing_platform_configuration.h"
#include "cargo/production/producing_platform_model.h"
#include "cargo/production/recipes.h"
#include "cargo/rewards/cargo_rewards.h"
#include "cargo/rewards/crate_produced_command.h"
#include "cargo/rewards/reward_signals.h"
#include "engine/core/owned_list.h"
#include "state/model/entity_states.h"

#include <algorithm>

namespace quayvale::cargo {
namespace {

using state::DragType;

class ProducingPlatformController final : public IProducingPlatformController, public Injectable {
public:
    void Initialize(state::ProducingPlatformStateCollection& states,
                    const ProducingPlatformConfiguration& configuration, state::IOfferFactory& offerFactory) override {
        _recipes.emplace(configuration);
        _offers->SetType(state::OfferProviderType::SingleOffer);
        for (int i = 0; i < configuration.ProviderModelCount; ++i) {
            state::ProducingPlatformState& platformState =
                i < std::ssize(states.States) ? states.States[i] : states.States.emplace_back();
            platformState.Index = i;
            // Platforms are sold in order: platform 0 needs no other (0 >= 0), and platform 1
            // needs one bought platform. The count is taken when the question is asked, so the
            // answer changes with each purchase.
            const auto isNextInTurn = [this, i] { return UnlockedModelsCount() >= i; };
            SetUp(_models.Emplace(platformState, configuration, offerFactory, *_boosters, isNextInTurn));
        }
    }

    void Update(float deltaTime) override {
        for (const auto& platform : _models) {
            // AdvanceLoading returns true only in the update in which packing ends, so the type is
            // changed once per container.
            if (platform->AdvanceLoading(deltaTime)) {
                _cargoController->ChangeCargoTypeTo(platform->Container(), platform->ContainerType());
            }
        }
    }

    std::span<IProducingPlatformModel* const> Models() const override { return _models.Items(); }

    int UnlockedModelsCount() const override {
        return static_cast<int>(std::ranges::count_if(_models, &ProducingPlatformModel::IsUnlocked));
    }

    Event<>& FirstSlotUnlocked() override { return _firstSlotUnlocked; }
    Event<>& ProgressionCompleted() override { return _progressionCompleted; }

    bool CanReceiveCargo(const CargoPtr& cargo, DragType dragType) const override {
        return std::ranges::any_of(_models, [&](const auto& model) { return model->CanReceiveCargo(cargo, dragType); });
    }

    bool TryReceive(const CargoPtr& cargo, DragType dragType) override {
        return std::ranges::any_of(_models, [&](const auto& model) { return model->TryReceive(cargo, dragType); });
    }

    // The controller is a holder only on behalf of its platforms. Each container has its platform
    // as holder and has to be removed there, so this object reports no capacity and no cargo and
    // refuses removal. GetReleasebleCargo is what lists the containers ready to go.
    int Capacity() const override { return 0; }
    CargoList Cargo() const override { return {}; }
    bool CanReleaseCargo(DragType /*dragType*/) const override { return true; }
    bool TryRemoveCargo(DragType /*dragType*/, const CargoPtr& /*cargo*/) override { return false; }

    CargoList GetReleasebleCargo(DragType dragType) const override {
        CargoList containers;
        for (const auto& platform : _models) {
            if (platform->CanReleaseCargo(dragType)) {
                containers.push_back(platform->Container());
            }
        }
        return containers;
    }

    state::OfferList Offers() const override { return _offers->Offers(); }
    state::OfferList AllRegistredOffers() const override { return _offers->AllRegistredOffers(); }
    Event<>& OfferCreated() override { return _offerCreated; }

private:
    // The events are connected before the first recipe starts and before the platform's offer
    // joins the others, so no event of the platform is missed.
    void SetUp(ProducingPlatformModel& platform) {
        platform.Unlocked().Subscribe(this, &ProducingPlatformController::OnPlatformUnlocked);
        // Raised when the last crate lands and packing begins, not when the container is finished.
        platform.CargoRequirementsCompleted().Subscribe(this, [this] { _crateAssembled->Dispatch(); });
        // The next recipe starts while the removal is still under way, so a platform does not stay
        // without a container.
        platform.ContainerRemoved.Subscribe(this, [this, &platform] { StartNextRecipe(platform); });
        platform.CargoReceived().Subscribe(this, &ProducingPlatformController::OnCargoReceived);
        StartNextRecipe(platform);
        _offers->Add(platform);
    }

    void StartNextRecipe(ProducingPlatformModel& platform) {
        Recipe recipe = _recipes->Next();
        // The container exists from the start of the recipe, but under a placeholder type; Update
        // replaces it after packing. The platform is entered in its transfers here because the
        // container is made on the platform and never arrives there.
        CargoPtr container = _cargoController->CreateCargoModel(std::string(UnassignedContainerType), false);
        container->CargoTransfers().push_back(CargoTransferTypes::ProducingPlatform);
        platform.StartRecipe(std::move(recipe), std::move(container));
    }

    void OnPlatformUnlocked() {
        const int unlockedCount = UnlockedModelsCount();
        // With two platforms, the first purchase raises FirstSlotUnlocked and the second one
        // ProgressionCompleted. The count already includes the platform that has just been bought.
        if (unlockedCount == 1) {
            _firstSlotUnlocked.Raise();
        } else if (unlockedCount == _models.Count()) {
            _progressionCompleted.Raise();
        }
    }

    void OnCargoReceived(const CargoPtr& cargo, DragType dragType) {
        // The platform has put its bonuses on the crate before raising this event, so the reward
        // command finds them there.
        _rewardCargo->Dispatch(cargo, RewardContextOf(dragType));
        _cargoDropped->Dispatch();
    }

    Inject<ICargoController> _cargoController{this};
    Inject<state::IOfferProviderComposite> _offers{this};
    Inject<state::IBoosterController> _boosters{this};
    Inject<CargoDroppedOnProducingPlatformSignal> _cargoDropped{this};
    Inject<CrateAssembledSignal> _crateAssembled{this};
    Inject<RewardCargoSignal> _rewardCargo{this};

    // Empty until Initialize, because the recipe book is built from the configuration.
    // StartNextRecipe relies on it being set.
    std::optional<RecipeBook> _recipes;
    OwnedList<ProducingPlatformModel, IProducingPlatformModel> _models;
    Event<> _firstSlotUnlocked;
    Event<> _progressionCompleted;
    Event<> _offerCreated;
};

} // namespace

void ProducingPlatformComposition::Compose() {
    Bind<IProducingPlatformController>().To<ProducingPlatformController>();
    // Each CrateAssembledSignal that a platform's full recipe dispatches runs this command.
    BindCommand<CrateAssembledSignal>().To<CrateProducedCommand>();
}

} // namespace quayvale::cargo
