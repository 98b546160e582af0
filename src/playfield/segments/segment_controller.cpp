/*
 * Builds the location's row of segments from saved state and layout, and keeps it up to date.
 * Initialize makes an instance for each saved segment that has a sheet. Arrange then places them,
 * sets what can be unlocked, splits the row into groups and tells each segment where its cargo
 * goes. Later changes, such as an unlock or a collected reputation reward, only set a flag, and
 * Update arranges the row anew once the segments have had their turn. Income and offers are passed
 * on from composites that hold the segments made here.
 */
#include "playfield/segments/segment_controller.h"

#include "cargo/core/cargo.h"
#include "cargo/logistics_centre/logistics_centre.h"
#include "economy/reputation/reputation.h"
#include "economy/reputation/reputation_signals.h"
#include "engine/core/log.h"
#include "location_ui/location_ui_compositions.h"
#include "playfield/location/location_mediator.h"
#include "playfield/segments/cargo_handler.h"
#include "playfield/segments/saved_segments.h"
#include "playfield/segments/segment_compositions.h"
#include "playfield/segments/segment_configuration_provider.h"
#include "state/boosters/booster_controller.h"
#include "state/model/segment_states.h"
#include "state/offers/offer_factory.h"

namespace quayvale::playfield {
namespace {

using state::SegmentType;

/// The end of every chain of handlers: what nobody has room for is gone.
class CargoDestroyerHandler final : public ICargoHandler {
public:
    // It never asks for cargo but takes any, so it serves as a last resort behind handlers that
    // have a use for it.
    bool IsRequiringThisCargo(const cargo::CargoPtr& /*cargo*/) const override { return false; }
    bool CanReceiveCargo(const cargo::CargoPtr& /*cargo*/) const override { return true; }

    bool TryReceiveCargo(const cargo::CargoPtr& cargo) override {
        cargo->Destroy();
        return true;
    }
};

std::vector<ISegment*> OfKind(const std::vector<ISegment*>& segments, SegmentType type) {
    std::vector<ISegment*> found;
    std::ranges::copy_if(segments, std::back_inserter(found),
                         [type](const ISegment* segment) { return segment->SegmentType() == type; });
    return found;
}

std::vector<ICargoHandler*> HandlersOfKind(const std::vector<ISegment*>& segments, SegmentType type) {
    std::vector<ICargoHandler*> handlers;
    for (ISegment* segment : OfKind(segments, type)) {
        // The cast is to a reference, so a segment that is no cargo handler would throw
        // std::bad_cast. Ask only for kinds that are one, as logistics centres and stations must
        // be.
        handlers.push_back(&dynamic_cast<ICargoHandler&>(*segment));
    }
    return handlers;
}

ISegment* TakeFirst(std::vector<ISegment*>& pool, SegmentType type) {
    const auto found = std::ranges::find(pool, type, &ISegment::SegmentType);
    if (found == pool.end()) {
        return nullptr;
    }
    ISegment* segment = *found;
    pool.erase(found);
    return segment;
}

class SegmentController final : public ISegmentController, public Injectable {
public:
    const std::vector<ISegment*>& Segments() const override { return _segments; }
    const std::vector<std::vector<ISegment*>>& SegmentGroups() const override { return _segmentGroups; }

    void Initialize(state::PlayfieldState& playfieldState, state::IOfferFactory& offerFactory) override {
        _state = &playfieldState;
        _offerFactory.emplace(offerFactory);
        _layout = _instances->GetInstance<LayoutInstructions>();
        _reputationRewardCollected->AddListener(this, &SegmentController::RequestRearrangement);
        _unlockSegment->AddListener(this, &SegmentController::OnUnlockRequested);

        MergeWithLayout(playfieldState, _layout);
        for (const auto& saved : playfieldState.SegmentStates) {
            // A kind without any sheet is passed over, and its saved state stays in the list.
            if (const state::SegmentConfiguration* configuration = FindNextConfiguration(saved->Type())) {
                _unplaced.push_back(CreateSegment(*saved, *configuration));
            }
        }
        Arrange();
        OfferCreated().Raise();
    }

    void Update(float deltaTime) override {
        const float boostedTime = _boosterController->BoostValue(deltaTime, state::BoosterType::RainbowBooster);
        for (ISegment* segment : _segments) {
            segment->Update(boostedTime);
        }
        // The flag is cleared before arranging, not after. Arrange may unlock the first segment,
        // and a request raised by that must survive until the next update.
        if (std::exchange(_segmentsRequireRearrangement, false)) {
            Arrange();
        }
    }

    void UpdateIdleTime(Ticks idleTime) override {
        for (ISegment* segment : _segments) {
            if (auto* centre = dynamic_cast<cargo::ILogisticsCentre*>(segment)) {
                centre->UpdateIdleTime(idleTime);
            }
        }
    }

    Event<ISegment&>& SegmentUnlocked() override { return _segmentUnlocked; }

    Event<>& IdleValueChanged() override { return _idleGains->IdleValueChanged(); }
    std::vector<state::Currency> GetIdleCurrency() const override { return _idleGains->GetIdleCurrency(); }

    std::vector<state::Currency> GetIdleCurrency(economy::UpgradedModels upgraded) const override {
        return _idleGains->GetIdleCurrency(upgraded);
    }

    std::vector<state::Currency> GetIdleCurrency(Ticks idleTime) const override {
        return _idleGains->GetIdleCurrency(idleTime);
    }

    state::OfferList Offers() const override { return _offers->Offers(); }
    state::OfferList AllRegistredOffers() const override { return _offers->AllRegistredOffers(); }
    bool VisitRegistredOffers(const std::function<bool(const std::shared_ptr<state::IOffer>&)>& visit) const override {
        return _offers->VisitRegistredOffers(visit);
    }
    Event<>& OfferCreated() override { return _offers->OfferCreated(); }

private:
    void RequestRearrangement() { _segmentsRequireRearrangement = true; }

    void OnUnlockRequested(ISegment* segment) {
        if (!segment->IsUnLockable()) {
            Log::Error("SegmentController: Attempt to unlock {} {} segment, but it is not unlockable.",
                       EnumName(segment->SegmentType()), segment->Index());
            return;
        }
        segment->Unlock();
    }

    // Counts the segments made so far, placed or not, so a waiting segment keeps its number. With
    // two yards made, the next is 2.
    int NextIndex(SegmentType type) const {
        return static_cast<int>(std::ranges::count(_createdSegments, type, &ISegment::SegmentType));
    }

    // An index without a sheet of its own borrows the last one. With sheets 0 to 2, the fourth
    // yard asks for 3 and gets sheet 2, yet its own index stays 3.
    const state::SegmentConfiguration* FindNextConfiguration(SegmentType type) const {
        const int index = NextIndex(type);
        if (const state::SegmentConfiguration* configuration = _configurations->Get(type, index)) {
            return configuration;
        }
        const std::string kind = EnumName(type);
        Log::Error("SegmentController: Unable to find configuration for type:{} index:{}. Make sure Configuration "
                   "class exists and inherents SegmentConfiguration.",
                   kind, index);
        Log::Info("SegmentController: Attempting locate fallback configuration for type:{}", kind);
        const state::SegmentConfiguration* fallback = _configurations->GetFallback(type);
        if (fallback == nullptr) {
            Log::Error("SegmentController: Unable to locate fallback configuration for type:{}. Initialization Failed.",
                       kind);
            return nullptr;
        }
        Log::Info("SegmentController: Located fallback configuration for type:{}, segment index:{} is used as a "
                  "fallback.",
                  kind, fallback->Meta.SegmentIndex);
        return fallback;
    }

    ISegment* CreateSegment(state::SegmentPersistentState& saved, const state::SegmentConfiguration& configuration) {
        const std::shared_ptr<ISegment> segment = _instances->CreateInstance<ISegment>(saved.Type());
        // The index has to be taken before the segment joins _createdSegments, or it would count
        // itself and skip a number.
        segment->Initialize(saved, configuration, NextIndex(saved.Type()), *_offerFactory);
        _createdSegments.push_back(segment);
        // Listeners only ask for a rearrangement. Arranging at once would replace _segments, which
        // Update may be walking through when the event comes.
        for (Event<>* change : {&segment->Started(), &segment->ProgressionCompleted()}) {
            change->Subscribe(this, &SegmentController::RequestRearrangement);
        }
        // Holds a plain pointer: a shared one, kept in the segment's own event, could keep the
        // segment from being freed.
        segment->Unlocked().Subscribe(this, [this, unlocked = segment.get()] {
            RequestRearrangement();
            _segmentUnlocked.Raise(*unlocked);
        });
        _idleGains->Add(*segment);
        _offers->Add(*segment);
        OfferCreated().Raise();
        return segment.get();
    }

    ISegment* CreateNewSegment(SegmentType type) {
        const state::SegmentConfiguration* configuration = FindNextConfiguration(type);
        if (configuration == nullptr) {
            return nullptr;
        }
        const auto saved = state::SegmentPersistentState::CreateDefault(type);
        if (!saved) {
            throw std::out_of_range(fmt::format("Unknown segment type [{}].", EnumName(type)));
        }
        // The list keeps the state alive, which must outlive the segment that is about to refer to
        // it.
        _state->SegmentStates.push_back(saved);
        return CreateSegment(*saved, *configuration);
    }

    // Each step needs those before it: unlocking goes by the placed row and its layout positions,
    // groups by the row, and handlers by the groups. The signal goes last, when all of it is
    // settled.
    void Arrange() {
        PlaceSegments();
        UpdateUnlockConditions();
        FormGroups();
        AssignCargoHandlers();
        _segmentsArranged->Dispatch();
    }

    // A saved segment may have to wait for its place, since completion is not known until the first update. It stays in
    // the pool meanwhile, or a locked one would be made in its stead.
    void PlaceSegments() {
        std::vector<ISegment*> pool = std::exchange(_segments, {});
        pool.insert(pool.end(), _unplaced.begin(), _unplaced.end());
        // Taken once for the whole pass, waiting segments included. One created during the pass
        // changes no condition until the next arrangement.
        const SegmentCounts counts = CountSegments(pool);

        for (int position = 0; position < std::ssize(_layout); ++position) {
            const SegmentLayoutInstruction& instruction = _layout[position];
            if (!SegmentLayoutInstruction::CheckCondition(instruction.SpawnConditions, counts)) {
                continue;
            }
            ISegment* segment = TakeFirst(pool, instruction.SegmentType);
            if (segment == nullptr) {
                segment = CreateNewSegment(instruction.SegmentType);
            }
            if (segment != nullptr) {
                _segments.push_back(segment);
                // This is the place in the layout, not in the row: if entry 1 is skipped, the
                // segment for entry 2 is second in the row but gets 2.
                segment->SetInstructionIndex(position);
                segment->SetUnlockConditions(instruction.RepurationRequirements);
            }
        }
        _unplaced = std::move(pool);
        // Called at each arrangement for whatever is left, so Destroy must bear being repeated.
        std::ranges::for_each(_unplaced, &ISegment::Destroy);
    }

    void UpdateUnlockConditions() {
        const SegmentCounts counts = CountSegments(_segments);
        for (ISegment* segment : _segments) {
            // A missing reputation reward comes before the layout's own conditions: such a segment
            // cannot be unlocked, and no other segment's progress is put on its padlock.
            if (!segment->IsLocked() || LacksReputation(*segment)) {
                segment->SetIsUnLockable(false);
                continue;
            }
            const SegmentLayoutInstruction& instruction = _layout.at(segment->InstructionIndex());
            segment->SetIsUnLockable(SegmentLayoutInstruction::CheckCondition(instruction.UnlockConditions, counts));
            // The front segment opens by itself as soon as its conditions hold, while the others
            // wait for a request. The counts do not change within the loop, so segments that
            // depend on it follow in a later arrangement.
            if (segment->IsUnLockable() && segment == _segments.front()) {
                segment->Unlock();
            } else {
                ShowBlockingProgress(*segment, instruction.GetSegmentStoppingUnlock());
            }
        }
    }

    bool LacksReputation(const ISegment& segment) const {
        const std::optional<std::string>& reward = segment.UnlockConditionId();
        return reward && !_reputationController->IsRewardReceived(*reward);
    }

    // With a negative position there is nothing to show. Otherwise it counts from 0 among the
    // placed segments of the kind: 1 with yards is the second yard of the row.
    void ShowBlockingProgress(ISegment& segment, SegmentLayoutInstruction::Blocker blocker) const {
        if (blocker.Position < 0) {
            return;
        }
        const std::vector<ISegment*> candidates = OfKind(_segments, blocker.Type);
        if (blocker.Position >= std::ssize(candidates)) {
            Log::Info("SegmentController: There is no {} segment {} to show the progress of.", EnumName(blocker.Type),
                      blocker.Position);
            return;
        }
        segment.SetUnlockProgressionStatus(candidates[blocker.Position]->ProgressionStatus());
    }

    // A group ends after its last station, so neighbouring stations stay together. Yard, centre,
    // station, station, harbor gives two groups: the first four, and the harbor alone.
    void FormGroups() {
        _segmentGroups.clear();
        bool followsStation = false;
        for (ISegment* segment : _segments) {
            const bool isStation = segment->SegmentType() == SegmentType::Trains;
            if (_segmentGroups.empty() || (followsStation && !isStation)) {
                _segmentGroups.emplace_back();
            }
            _segmentGroups.back().push_back(segment);
            followsStation = isStation;
        }
    }

    void AssignCargoHandlers() {
        for (const std::vector<ISegment*>& group : _segmentGroups) {
            for (ISegment* segment : group) {
                segment->SetCargoHandler(HandlersFor(segment->SegmentType(), group));
            }
        }
    }

    std::vector<ICargoHandler*> HandlersFor(SegmentType type, const std::vector<ISegment*>& group) {
        switch (type) {
        case SegmentType::Trucks:
        case SegmentType::Harbor: {
            // These look through the whole row, not just their group, and then fall back on
            // destroying the cargo, so a row without a logistics centre still gets rid of it.
            std::vector<ICargoHandler*> handlers = HandlersOfKind(_segments, SegmentType::LogisticsCentre);
            handlers.push_back(&_cargoDestroyer);
            return handlers;
        }
        // A centre is given only the stations of its own group. No destroyer follows them, so with
        // no station there the list is empty.
        case SegmentType::LogisticsCentre: return HandlersOfKind(group, SegmentType::Trains);
        case SegmentType::Trains: return {&_cargoDestroyer};
        default: return {};
        }
    }

    Inject<IInstanceProvider> _instances{this};
    Inject<economy::IIdleGainsComposite> _idleGains{this};
    Inject<state::IOfferProviderComposite> _offers{this};
    Inject<SegmentConfigurationProvider> _configurations{this};
    Inject<economy::IReputationController> _reputationController{this};
    Inject<state::IBoosterController> _boosterController{this};
    Inject<SegmentsArrangedSignal> _segmentsArranged{this};
    Inject<economy::ReputationRewardCollectedSignal> _reputationRewardCollected{this};
    Inject<UnlockSegmentSignal> _unlockSegment{this};

    state::PlayfieldState* _state = nullptr;
    std::optional<state::OfferFactoryDecorator> _offerFactory;
    // Stays the same after Initialize, because the InstructionIndex of a placed segment points
    // into it.
    LayoutInstructions _layout;
    CargoDestroyerHandler _cargoDestroyer;
    // Owns the segments. The lists below hold plain pointers to them, which stay valid because
    // nothing is taken out of here.
    std::vector<std::shared_ptr<ISegment>> _createdSegments;
    std::vector<ISegment*> _segments;
    // Made, but without a place at present. Between arrangements a segment is either in this list
    // or in _segments, never in both.
    std::vector<ISegment*> _unplaced;
    std::vector<std::vector<ISegment*>> _segmentGroups;
    Event<ISegment&> _segmentUnlocked;
    bool _segmentsRequireRearrangement = false;
};

} // namespace

void SegmentComposition::Compose() {
    Bind<ISegmentController>().To<SegmentController>().ToSingleton();
    Bind<SegmentConfigurationProvider>().ToSingleton();
    BindSegmentQuery(Binder());
    Bind<ISegmentViews, LocationMediator>().To<LocationMediator>().ToSingleton().InstantiateOnLaunch();
    location_ui::BindLocationOverviewMediator(Binder());
}

} // namespace quayvale::playfield
