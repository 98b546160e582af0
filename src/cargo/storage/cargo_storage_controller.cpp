/*
 * Routes an arriving crate to the storage whose accepted type matches, and presents a centre's
 * storages as one holder. Initialize builds one model per configured storage; until it has run
 * there are no storages, so a crate is refused and the totals are empty. Changes come back as
 * events: a removal from a model re-checks the warning, and a level change goes out as a signal.
 * The crates live in the models, and capacity and contents are gathered from them on demand.
 */
#include "cargo/core/cargo_services.h"
#include "cargo/issues/cargo_issue_signals.h"
#include "cargo/storage/cargo_storage_composition.h"
#include "cargo/storage/cargo_storage_configuration.h"
#include "cargo/storage/cargo_storage_model.h"
#include "cargo/storage/cargo_storage_signals.h"
#include "engine/core/log.h"
#include "engine/core/owned_list.h"
#include "engine/core/random.h"
#include "state/model/entity_states.h"

#include <algorithm>

namespace quayvale::cargo {
namespace {

/// Sorts arriving crates into the storages and warns when one is full. Crates leave through their own storage, which is
/// their holder, and never through this.
class CargoStorageController final : public ICargoStorageController, public Injectable {
public:
    // The models keep references to the states and to the configuration, so both must outlive this
    // controller.
    void Initialize(state::CargoStorageStateCollection& states, const CargoStorageConfiguration& configuration,
                    state::IOfferFactory& offerFactory, std::function<bool()> additionalOfferRequirements) override {
        for (int surplus = configuration.PlatformModelCount; surplus < std::ssize(states.States); ++surplus) {
            Log::Error("CargoStorageController: the profile has a storage {} that the sheet lacks", surplus);
        }
        // Resizing has to come before the loop, because the models refer to elements of this
        // vector and a later resize could move them. With 4 saved storages and 3 in the sheet the
        // last state is dropped; with 2 saved, a default one is appended.
        states.States.resize(configuration.PlatformModelCount);
        // The requirements go in before a model exists, since a model asks for its first offer in
        // its own constructor.
        _offerFactory.emplace(offerFactory).AddInnerRequirements(std::move(additionalOfferRequirements));

        for (state::CargoStorageState& storageState : states.States) {
            // The model's constructor reads the index for its offer label and later for its crate
            // type, so it is set first.
            storageState.Index = _models.Count();
            CargoStorageModel& model = _models.Emplace(storageState, configuration, *_offerFactory);
            model.ModelRemovedCargo.Subscribe(this, &CargoStorageController::RefreshWarning);
            model.LevelModel().LevelChanged().Subscribe(this, [this] { _upgraded->Dispatch(); });
            _offers->Add(model);
        }
    }

    std::span<ICargoStorageModel* const> Models() const override { return _models.Items(); }

    bool CanReceiveCargo(const ICargoModel& cargo) const override {
        const ICargoStorageModel* storage = FindStorageFor(cargo);
        return storage != nullptr && storage->CanReceiveCargo();
    }

    bool TryReceiveCargo(const CargoPtr& cargo) override {
        ICargoStorageModel* storage = FindStorageFor(*cargo);
        if (storage == nullptr || !storage->TryReceiveCargo(cargo)) {
            return false;
        }
        // The crate is already stored here, so the check sees the new count and can raise the
        // warning for the crate that filled the last place.
        RefreshWarning();
        _cargoController->MarkCargoAsUnSpecial(cargo);
        CargoSetChanged().Raise(this);
        return true;
    }

    void ForceCargoCreation(float minimumFraction, float maximumFraction) override {
        for (const auto& storage : _models) {
            const auto capacity = static_cast<float>(storage->Capacity());
            // This is the number of crates to add, not the final count. Capacity 20 with fractions
            // 0.25 and 0.5 draws between 5 and 10; if 18 crates are already stored, the loop stops
            // after 2, before creating a crate that has no place.
            const int count =
                Saturate<int>(Random::Shared().Range(capacity * minimumFraction, capacity * maximumFraction));
            for (int i = 0; i < count && storage->CanReceiveCargo(); ++i) {
                storage->TryReceiveCargo(_cargoController->CreateCargoModel(storage->AcceptedCargoType(), false));
            }
        }
        CargoSetChanged().Raise(this);
    }

    int Capacity() const override {
        int capacity = 0;
        for (const auto& storage : _models) {
            capacity += storage->Capacity();
        }
        return capacity;
    }

    CargoList Cargo() const override {
        CargoList cargo;
        for (const auto& storage : _models) {
            std::ranges::move(storage->Cargo(), std::back_inserter(cargo));
        }
        return cargo;
    }

    bool CanReleaseCargo(state::DragType /*dragType*/) const override { return true; }
    bool TryRemoveCargo(state::DragType /*dragType*/, const CargoPtr& /*cargo*/) override { return true; }
    CargoList GetReleasebleCargo(state::DragType /*dragType*/) const override { return Cargo(); }

    state::OfferList Offers() const override { return _offers->Offers(); }
    state::OfferList AllRegistredOffers() const override { return _offers->AllRegistredOffers(); }
    Event<>& OfferCreated() override { return _offerCreated; }

private:
    // The first storage with the crate's type is taken, full or not. Null means that no storage
    // accepts the type.
    ICargoStorageModel* FindStorageFor(const ICargoModel& cargo) const {
        const auto found = std::ranges::find(_models, cargo.CargoType(), &CargoStorageModel::AcceptedCargoType);
        return found != _models.end() ? found->get() : nullptr;
    }

    void RefreshWarning() {
        const bool isSomeFull =
            std::ranges::any_of(_models, [](const auto& model) { return !model->CanReceiveCargo(); });
        // One flag covers all the storages, and the signal goes out only when it flips. If A
        // fills, true is sent; if B fills too, nothing; if A gets room, still nothing; once B has
        // room as well, false is sent.
        if (std::exchange(_isWarningShown, isSomeFull) != isSomeFull) {
            _issueAppears->Dispatch(CargoIssueReason::CargoStorage, isSomeFull);
        }
    }

    Inject<ICargoController> _cargoController{this};
    Inject<state::IOfferProviderComposite> _offers{this};
    Inject<CargoIssueAppearsSignal> _issueAppears{this};
    Inject<CargoStorageUpgradedSignal> _upgraded{this};

    std::optional<state::OfferFactoryDecorator> _offerFactory;
    OwnedList<CargoStorageModel, ICargoStorageModel> _models;
    bool _isWarningShown = false;
    Event<> _offerCreated;
};

} // namespace

void CargoStorageComposition::Compose() {
    Bind<ICargoStorageController>().To<CargoStorageController>();
}

} // namespace quayvale::cargo
