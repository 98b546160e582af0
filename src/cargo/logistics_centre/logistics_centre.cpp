/*
 * Runs one cargo segment by joining five injected parts: storages, platforms, a conveyor and two
 * crane controllers. Initialize sets the parts up in order of dependence, ConnectParts then links
 * their events, and Update advances them frame by frame. Whether the centre has started is worked
 * out from the number of bought platforms, and that answer gates receiving cargo and the crane
 * offers. Purchases and containers reported by the conveyor both lead to the same progression
 * check. Containers leave through TransferCargo, which the conveyor calls back.
 */
#include "cargo/logistics_centre/logistics_centre.h"

#include "cargo/cranes/crane.h"
#include "cargo/logistics_centre/cargo_transfer_conveyor.h"
#include "cargo/logistics_centre/logistics_centre_composition.h"
#include "cargo/logistics_centre/logistics_centre_configuration.h"
#include "cargo/production/producing_platform.h"
#include "cargo/storage/cargo_storage.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "playfield/location/location_context_facade.h"
#include "playfield/segments/cargo_handler.h"
#include "playfield/segments/segment_base.h"
#include "state/model/game_state.h"

#include <algorithm>

namespace quayvale::cargo {
namespace {

using Earnings = std::vector<state::Currency>;

constexpr int CollectedCargoCountToCompleteProgression = 3;

// Stored crates are not saved, so every start hands out some: this share of each storage's capacity.
constexpr float FirstFill = 0.35f;
// Bounds for a centre that was already started when it is loaded. The first purchase passes
// FirstFill as both bounds instead, so a new centre gets a fixed share.
constexpr float LeastRefill = 0.2f;
constexpr float MostRefill = 0.5f;

// The lambda keeps a copy of the span, not of the models, so the list behind it must outlive the
// returned function. The span's length is fixed here too: call this only once the part has created
// its models. Each call builds a new vector, because a pointer to a model has to be converted to a
// pointer to its receiver base.
template <class Model>
std::function<std::vector<ICargoReceiver*>()> AsReceivers(std::span<Model* const> models) {
    return [models] { return std::vector<ICargoReceiver*>(models.begin(), models.end()); };
}

// An empty list gives false, as for a profile that has no crane states yet.
bool HasUnlockedCrane(const state::CargoCraneStateCollection& cranes) {
    return std::ranges::any_of(cranes.States, &state::CargoCraneState::IsUnlocked);
}

/// Wires the parts of a centre together. It holds no cargo itself, and takes none until its first platform is bought.
class LogisticsCentre final : public playfield::SegmentBase, public ILogisticsCentre, public playfield::ICargoHandler {
public:
    state::SegmentType SegmentType() const override { return state::SegmentType::LogisticsCentre; }

    // The order matters: the cranes take spans of the platform and conveyor models, so those parts
    // come first, and the events are connected once all parts exist. If either cast fails, the
    // error is logged and _state stays null, which makes Update do nothing.
    void Initialize(state::SegmentPersistentState& segmentState, const state::SegmentConfiguration& configuration,
                    int index, state::IOfferFactory& offerFactory) override {
        auto* saved = dynamic_cast<state::LogisticsCentrePersistentState*>(&segmentState);
        const auto* sheet = dynamic_cast<const LogisticsCentreConfiguration*>(&configuration);
        if (saved == nullptr || sheet == nullptr) {
            Log::Error("LogisticsCentre: Set phase type mismatch!");
            return;
        }
        _state = saved;
        const bool isVeryFirst = IsInFirstLocation() && sheet->Meta.SegmentIndex == 0;
        Attach(*saved, *sheet, index, offerFactory, "LogisticCentre", isVeryFirst ? 1 : 2);

        // The storages get a question to ask, not a value, because the platforms that decide the
        // answer are set up only afterwards, and because the answer changes with the first
        // purchase.
        _storages->Initialize(saved->PlatformStateCollection, sheet->Storages, OfferFactory(),
                              [this] { return IsStarted(); });
        _platforms->Initialize(saved->ProducingPlatformStateCollection, sheet->Platforms, OfferFactory());
        _conveyor->Initialize(sheet->Conveyor, [this](const CargoPtr& cargo) { return TransferCargo(cargo); });
        InitializeCranes(*sheet);
        // One bought platform is enough to keep the segment open, even if the saved state does not
        // say that it is unlocked.
        SetIsLocked(!saved->IsUnlocked() && !IsStarted());
        ConnectParts();

        // Platforms that were bought in an earlier session do not raise FirstSlotUnlocked again,
        // so Start does not run for them and their storages are filled here.
        if (IsStarted()) {
            _storages->ForceCargoCreation(LeastRefill, MostRefill);
        }
        if (WasCompletedEarlier()) {
            RestoreCompletedProgression();
        }
    }

    // The platforms go before the cranes, so a container whose packing ends in this frame is
    // already waiting when the container cranes are updated. The progression value is read last
    // and follows the number of bought platforms.
    void Update(float deltaTime) override {
        if (_state == nullptr) {
            return;
        }
        _conveyor->Update(deltaTime);
        _platforms->Update(deltaTime);
        _boxCranes->Update(deltaTime);
        _containerCranes->Update(deltaTime);
        ProgressionStatus()->SetCurrentValue(_platforms->UnlockedModelsCount());
    }

    // Setting the same value again raises nothing. A real change also raises OfferCreated, so
    // listeners to the offers hear of it although no part has made a new one.
    void SetIsUnLockable(bool isUnLockable) override {
        if (isUnLockable != IsUnLockable()) {
            SegmentBase::SetIsUnLockable(isUnLockable);
            OfferCreated().Raise();
        }
    }

    void Unlock() override {
        SetIsLocked(false);
        Unlocked().Raise();
    }

    // Both cranes' gains are summed up by the composite first, and the container cranes'
    // multipliers are applied to that result.
    Earnings GetIdleCurrency() const override { return Multiplied(_idleGains->GetIdleCurrency()); }
    Earnings GetIdleCurrency(economy::UpgradedModels /*upgraded*/) const override { return GetIdleCurrency(); }
    Earnings GetIdleCurrency(Ticks idleTime) const override {
        return Multiplied(_idleGains->GetIdleCurrency(idleTime));
    }

    ICargoStorageController& CargoStorage() const override { return *_storages; }
    IProducingPlatformController& ProducingPlatformController() const override { return *_platforms; }
    ICargoTransferConveyorController& CargoTransferConveyor() const override { return *_conveyor; }
    ICraneController& BoxCraneController() const override { return *_boxCranes; }
    ICraneController& ContainerCraneController() const override { return *_containerCranes; }

    bool IsCargoCraneIdle() const override {
        return std::ranges::any_of(_boxCranes->Models(), [](const ICraneModel* crane) {
            return crane->IsUnlock() && crane->IsEnabled() && !crane->IsActivated();
        });
    }

    // Only the box cranes are charged for the time away; the container cranes are not touched.
    void UpdateIdleTime(Ticks idleTime) override {
        for (ICraneModel* crane : _boxCranes->Models()) {
            _boxCranes->UpdateOperatingTime(*crane, idleTime);
        }
    }

    // This asks about need and not about room: a started centre wants any cargo. The storages
    // decide whether it fits, so a yes here can still be followed by a refusal in TryReceiveCargo.
    bool IsRequiringThisCargo(const CargoPtr& /*cargo*/) const override { return IsStarted(); }
    bool CanReceiveCargo(const CargoPtr& cargo) const override {
        return IsStarted() && _storages->CanReceiveCargo(*cargo);
    }
    bool TryReceiveCargo(const CargoPtr& cargo) override { return IsStarted() && _storages->TryReceiveCargo(cargo); }

private:
    int ReputationProgressShown() const override { return 1; }
    // Derived on each call and not stored, so a loaded profile and a fresh purchase give the same
    // answer without any flag to keep in step.
    bool IsStarted() const { return _platforms->UnlockedModelsCount() > 0; }
    /// The location that the centre stands in, whatever location its sheet names.
    bool IsInFirstLocation() const { return _location->LocationIndex() == 0; }

    void InitializeCranes(const LogisticsCentreConfiguration& sheet) {
        const auto isStarted = [this] { return IsStarted(); };
        // Taken from both kinds of crane before either controller is initialized, so a bought
        // crane of one kind counts for the other kind as well.
        const bool hasUnlockedCranes =
            HasUnlockedCrane(_state->BoxCargoCraneState) || HasUnlockedCrane(_state->ContainerCraneStateCollection);
        _boxCranes->Initialize({.States = _state->BoxCargoCraneState,
                                .Holder = *_storages,
                                .Receivers = AsReceivers(_platforms->Models()),
                                .Configuration = sheet.BoxCranes,
                                .OfferFactory = OfferFactory(),
                                .OfferRequirement = isStarted,
                                .HasUnlockedCranes = hasUnlockedCranes});
        // Here the platforms are the source and the conveyor is the target, one step further along
        // than for the box cranes. Only this kind has an additional unlock rule.
        _containerCranes->Initialize({.States = _state->ContainerCraneStateCollection,
                                      .Holder = *_platforms,
                                      .Receivers = AsReceivers(_conveyor->Models()),
                                      .Configuration = sheet.ContainerCranes,
                                      .OfferFactory = OfferFactory(),
                                      .OfferRequirement = isStarted,
                                      .HasUnlockedCranes = hasUnlockedCranes,
                                      .UnlockRule = [this](int crane) { return MayBuyContainerCrane(crane); }});
    }

    void ConnectParts() {
        OfferComposite().Add(*_platforms);
        OfferComposite().Add(*_storages);
        OfferComposite().Add(*_boxCranes);
        OfferComposite().Add(*_containerCranes);
        _idleGains->Add(*_boxCranes);
        _idleGains->Add(*_containerCranes);

        _platforms->FirstSlotUnlocked().Subscribe(this, &LogisticsCentre::Start);
        // Buying the last platform only triggers the check, while a container reported by the
        // conveyor is also counted. The flag tells the two apart.
        _platforms->ProgressionCompleted().Subscribe(this, [this] { CheckProgressionCompletion(false); });
        _conveyor->CargoReceived().Subscribe(this, [this] { CheckProgressionCompletion(true); });
        _idleGains->IdleValueChanged().Subscribe(this, [this] { IdleValueChanged().Raise(); });
    }

    // Runs on the first purchase. The platform is marked as unlocked before its event is raised,
    // so IsStarted already holds here, and the storages are filled before the listeners to Started
    // are called.
    void Start() {
        _storages->ForceCargoCreation(FirstFill, FirstFill);
        Started().Raise();
    }

    /// Each serves one platform. The tutorial has the player move containers by hand first.
    bool MayBuyContainerCrane(int crane) const {
        const bool isBeingTaught =
            Index() == 0 && _gameState->TutorialPersistentState.TutorialState < state::TutorialState::LoadingTrain;
        // Crane indices start at 0. With one platform bought, crane 0 may be bought (0 < 1), but
        // crane 1 has to wait for the second platform (1 < 1 fails).
        return !isBeingTaught && crane < _platforms->UnlockedModelsCount();
    }

    /// A station that is short of the container is served before one that merely has room.
    bool TransferCargo(const CargoPtr& cargo) {
        // Values that the container gathered on its way here are dropped before any handler sees
        // it.
        cargo->ClearRewardList();
        const auto takes = [&](ICargoHandler* handler) { return handler->TryReceiveCargo(cargo); };
        const auto needsAndTakes = [&](ICargoHandler* handler) {
            return handler->IsRequiringThisCargo(cargo) && takes(handler);
        };
        // Two passes over the same handlers. If the first one merely has room and the second one
        // is short, the first pass skips the former and offers the container to the latter. The
        // search stops at the first handler that takes it, so it is delivered once; false means
        // that nobody did.
        return std::ranges::any_of(CargoHandler(), needsAndTakes) || std::ranges::any_of(CargoHandler(), takes);
    }

    void CheckProgressionCompletion(bool isCargoAssigned) {
        if (IsProgressionCompleted()) {
            return;
        }
        // Counts in the first location only. With 2 collected, the next container makes it 3,
        // which reaches the limit of 3 below. The early return above stops the count once the
        // progression is complete.
        if (isCargoAssigned && IsInFirstLocation() && IsStarted()) {
            ++_state->CollectedCargoCount;
        }
        const bool isSkipped = Application::Current().Preferences().GetString("ProgressionTest") == "True";
        if (isSkipped || !IsInFirstLocation() ||
            _state->CollectedCargoCount >= CollectedCargoCountToCompleteProgression) {
            CompleteProgression();
        }
    }

    /// The profile does not record the completion itself, only what led to it.
    bool WasCompletedEarlier() const {
        if (IsInFirstLocation()) {
            return IsStarted() && _gameState->AnalyticState.CratesProduced >= CollectedCargoCountToCompleteProgression;
        }
        // With two platforms, both must be bought. IsStarted also rules out an empty list, where 0
        // == 0 would pass as complete.
        return IsStarted() && _platforms->UnlockedModelsCount() == std::ssize(_platforms->Models());
    }

    // Works on its own copy, so the composite's figures stay as they are. The multipliers
    // compound: gains of 10 with two bought cranes of 2 and 3 become 20 and then 60. Without a
    // bought crane the gains come back unchanged.
    Earnings Multiplied(Earnings earnings) const {
        for (const ICraneModel* crane : _containerCranes->Models()) {
            if (!crane->IsUnlock()) {
                continue;
            }
            for (state::Currency& earning : earnings) {
                earning = earning * crane->IdleGainsMultiplier();
            }
        }
        return earnings;
    }

    Inject<ICargoStorageController> _storages{this};
    Inject<IProducingPlatformController> _platforms{this};
    Inject<ICargoTransferConveyorController> _conveyor{this};
    Inject<ICraneController> _boxCranes{this};
    Inject<ICraneController> _containerCranes{this};
    Inject<economy::IIdleGainsComposite> _idleGains{this};
    Inject<state::IGameState> _gameState{this};
    Inject<playfield::ILocationContextFacade> _location{this};

    // Not owned. It points to the saved state that Initialize was given, so raising
    // CollectedCargoCount changes that state directly. Null until Initialize has accepted its
    // arguments.
    state::LogisticsCentrePersistentState* _state = nullptr;
};

} // namespace

// The binding is named after the segment type, so whoever asks for an ISegment under that name
// gets this class.
void LogisticsCentreComposition::Compose() {
    Bind<playfield::ISegment>().To<LogisticsCentre>().ToName(state::SegmentType::LogisticsCentre);
}

} // namespace quayvale::cargo
