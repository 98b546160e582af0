/*
 * Listens for payouts to cargo and trains, finds the view of whatever earned each one, and passes
 * the amount and a world position to the floating message overlay. Cargo and train rewards are
 * scheduled, so that the overlay can space out those at one spot, while a train receiving cargo
 * gets its message at once, with its loading progress. A payout whose view is not found is dropped
 * without a word; a missing overlay is logged.
 */
#include "cargo/core/cargo_fwd.h"
#include "cargo/core/cargo_services.h"
#include "cargo/core/cargo_view.h"
#include "cargo/core/train_cargo_holder.h"
#include "cargo/drones/drone_signals.h"
#include "cargo/rewards/reward_signals.h"
#include "engine/core/log.h"
#include "location_ui/feedback/floating_message_overlay.h"
#include "location_ui/location_ui_compositions.h"
#include "location_ui/queries.h"
#include "playfield/vehicles/train_vehicle.h"
#include "playfield/vehicles/train_vehicle_view.h"
#include "playfield/vehicles/vehicle_signals.h"
#include "shell/gui/gui_parameters.h"
#include "shell/gui/gui_signals.h"
#include "shell/gui/view_registry.h"
#include "state/model/currency.h"
#include "state/model/enumerations.h"

namespace quayvale::location_ui {

namespace {

constexpr Vec3 TrainMessageOffset{0, 5, 3};

/// Turns a location's payouts into floating messages over whatever earned them.
class FloatingMessageMediator final : public Injectable {
public:
    void PostConstruct() override {
        // Both signals carry cargo, reward and source, so one handler serves them.
        _showCargoReward->AddListener(this, &FloatingMessageMediator::OnCargoRewarded);
        _droneScanRewarded->AddListener(this, &FloatingMessageMediator::OnCargoRewarded);
        _trainRewarded->AddListener(this, &FloatingMessageMediator::OnTrainRewarded);
        _trainReceivedCargo->AddListener(this, &FloatingMessageMediator::OnTrainReceivedCargo);
        _overlay = shell::RequestOverlay<FloatingMessageOverlayMV>(*_createOverlay, *_overlayCreated, nullptr,
                                                                   "OverlayPrefabs/FloatingMessageOverlayMV");
    }

private:
    void OnCargoRewarded(const cargo::CargoPtr& cargo, const state::Currency& reward,
                         state::CurrencySourceContext source) {
        const auto* view = _cargoViews->FindView(cargo);
        // The view is tested first, so a payout that has nothing to stand over does not log a
        // missing overlay.
        if (view != nullptr && HasOverlay()) {
            // The source is passed on because the overlay picks the boosted icon by it. The
            // overlay sets a payout at least a second after those still waiting at the same spot,
            // and drops it when due if its value is below 1.
            _overlay->ScheduleCurrencyFloatinMessage(reward, view->Position(), source);
        }
    }

    void OnTrainRewarded(playfield::ITrainVehicleModel* train, const state::Currency& reward) {
        const auto* view = FindViewOf<playfield::TrainVehicleView>(*_views, train);
        if (view != nullptr && HasOverlay()) {
            _overlay->ScheduleCurrencyFloatinMessage(reward, view->ReputationParticlesPosition() + TrainMessageOffset,
                                                     state::CurrencySourceContext::TrainReward);
        }
    }

    // Shown directly rather than scheduled, so it is neither delayed behind others at its spot nor
    // dropped for a value below 1.
    void OnTrainReceivedCargo(playfield::ITrainVehicleModel* train, const cargo::CargoPtr&, state::DragType) {
        const auto* view = FindViewOf<playfield::TrainVehicleView>(*_views, train);
        if (view == nullptr || !HasOverlay()) {
            return;
        }
        const cargo::TrainCargoHolder& wagons = train->CargoHolder();
        // Converted to float so that the shares below are not cut to whole numbers by integer
        // division.
        const auto loaded = static_cast<float>(wagons.Cargo().size());
        const auto capacity = static_cast<float>(wagons.Capacity());
        // The progress runs from the share before this cargo to the share with it, which takes the
        // count to include the new piece already. With 3 loaded of 4 it runs from 0.5 to 0.75. The
        // max keeps the start from going below 0 when nothing is counted.
        _overlay->SpawnCargoReceivedFloatingMessage(train->CompanyReward(), view->CabinTopOverlayWorldSpacePosition(),
                                                    state::CurrencySourceContext::TrainReward,
                                                    {std::max(loaded - 1, 0.0f) / capacity, loaded / capacity});
    }

    // Logs as well as answers, so it is called last in each condition, once a message is really
    // wanted.
    bool HasOverlay() const {
        if (!_overlay) {
            Log::Error("FloatingMessageMediator: Attempt to spawn floating message while MV haven't been initialized.");
        }
        return static_cast<bool>(_overlay);
    }

    Inject<shell::IViewRegistry> _views{this};
    Inject<cargo::ICargoViewLookup> _cargoViews{this};
    Inject<shell::CreateOverlaySignal> _createOverlay{this};
    Inject<shell::OverlayCreatedSignal> _overlayCreated{this};
    Inject<cargo::ShowCargoRewardSignal> _showCargoReward{this};
    Inject<cargo::DroneScanRewardedSignal> _droneScanRewarded{this};
    Inject<playfield::TrainRewardedSignal> _trainRewarded{this};
    Inject<playfield::TrainVehicleModelReceivedCargoSignal> _trainReceivedCargo{this};
    Handle<FloatingMessageOverlayMV> _overlay;
};

} // namespace

void BindFloatingMessageMediator(IInjectionBinder& binder) {
    // Built at launch so that its listeners are in place and the overlay is requested before
    // anything needs them.
    binder.Bind<FloatingMessageMediator>().ToSingleton().InstantiateOnLaunch();
}

} // namespace quayvale::location_ui
