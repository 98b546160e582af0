/*
 * Supplies the segment that stands in a location's row as a teaser, along with its sheet and its
 * bindings. The segment answers the whole `ISegment` interface with fixed or empty values, so code
 * that walks the row needs no special case for it. What it does keep is its sheet, its index and a
 * few values that others set and read back. The composition binds it under the teaser segment type
 * and has the button mediator started at launch.
 */
#include "engine/core/log.h"
#include "playfield/segments/segment.h"
#include "playfield/teaser/teaser_mediator.h"
#include "playfield/teaser/teaser_segment_composition.h"
#include "state/config/columns.h"
#include "state/config/location_configuration.h"

namespace quayvale::playfield {
namespace {

using Earnings = std::vector<state::Currency>;

/// A "Segment_Teaser_Config" sheet, which says nothing but where the teaser stands.
struct TeaserSegmentConfiguration final : state::SegmentConfiguration {
    // The view asset is set here because the sheet itself names none.
    TeaserSegmentConfiguration() { SegmentViewAssetName = "Segment_View_Teaser"; }

    state::SegmentType Type() const override { return state::SegmentType::Teaser; }
};

const state::ConfigurationType<TeaserSegmentConfiguration> teaserSheet("Segment_Teaser_Config");

/// Holds a place in the row for what cannot be played yet. It never locks, earns, sells or takes cargo.
class TeaserSegment final : public ISegment {
public:
    // Keeps the address of the configuration, which must therefore outlive the segment. On a
    // mismatch it returns before storing anything, so the segment stays on its blank sheet with
    // index 0.
    void Initialize(state::SegmentPersistentState& /*segmentState*/, const state::SegmentConfiguration& configuration,
                    int index, state::IOfferFactory& /*offerFactory*/) override {
        if (configuration.Type() != SegmentType()) {
            Log::Error("TeaserSegmentConfiguration: Set phase type mismatch!");
            return;
        }
        _configuration = &configuration;
        _index = index;
    }

    void Update(float /*deltaTime*/) override {}
    // There is nothing to unlock, since `IsLocked` is false from the start. `Unlocked` is not
    // raised either.
    void Unlock() override {}

    state::SegmentType SegmentType() const override { return state::SegmentType::Teaser; }
    int Index() const override { return _index; }
    const state::SegmentConfiguration& Configuration() const override { return *_configuration; }
    int InstructionIndex() const override { return _instructionIndex; }
    void SetInstructionIndex(int index) override { _instructionIndex = index; }

    bool IsLocked() const override { return false; }
    // Merely hands back what was set. The flag has no effect on `IsLocked` or on any other answer
    // here.
    bool IsUnLockable() const override { return _isUnLockable; }
    void SetIsUnLockable(bool isUnLockable) override { _isUnLockable = isUnLockable; }
    // Returned by reference, so the empty value has to be a member. `SetUnlockConditions` drops
    // its argument, which keeps this empty for the segment's whole life.
    const std::optional<std::string>& UnlockConditionId() const override { return _noCondition; }
    void SetUnlockConditions(const std::string& /*conditionId*/) override {}
    void SetUnlockProgressionStatus(std::shared_ptr<state::Progression> /*progression*/) override {}
    std::shared_ptr<state::Progression> ProgressionStatus() const override { return nullptr; }
    bool IsProgressionCompleted() const override { return false; }

    // The handlers are held for whoever asks. The segment itself passes them nothing.
    const std::vector<ICargoHandler*>& CargoHandler() const override { return _cargoHandlers; }
    void SetCargoHandler(std::vector<ICargoHandler*> handlers) override { _cargoHandlers = std::move(handlers); }

    Earnings GetIdleCurrency() const override { return state::Currency::FallbackCurrencyArray(); }
    // Neither upgrades nor idle time can change the income of a teaser, so both overloads drop
    // their argument and give the fallback array.
    Earnings GetIdleCurrency(economy::UpgradedModels /*upgraded*/) const override { return GetIdleCurrency(); }
    Earnings GetIdleCurrency(Ticks /*idleTime*/) const override { return GetIdleCurrency(); }
    state::OfferList Offers() const override { return {}; }
    state::OfferList AllRegistredOffers() const override { return {}; }

    // All five accessors share one event. Callers can subscribe as they do on other segments, but
    // nothing in this class raises it.
    Event<>& Unlocked() override { return _neverRaised; }
    Event<>& Started() override { return _neverRaised; }
    Event<>& ProgressionCompleted() override { return _neverRaised; }
    Event<>& IdleValueChanged() override { return _neverRaised; }
    Event<>& OfferCreated() override { return _neverRaised; }

private:
    const TeaserSegmentConfiguration _blankSheet{};
    // Points at the blank sheet from construction on, so `Configuration` has something to refer to
    // before `Initialize` and after a failed one.
    const state::SegmentConfiguration* _configuration = &_blankSheet;
    const std::optional<std::string> _noCondition;
    std::vector<ICargoHandler*> _cargoHandlers;
    int _index = 0;
    int _instructionIndex = 0;
    bool _isUnLockable = false;
    Event<> _neverRaised;
};

} // namespace

void TeaserSegmentComposition::Compose() {
    // Nothing here asks for the mediator by type, so it is created at launch. It has to be
    // listening before the segment positions change.
    Bind<TeaserMediator>().ToSingleton().InstantiateOnLaunch();
    // The name is the same value that `SegmentType` returns and that `Initialize` expects of the
    // sheet.
    Bind<ISegment>().To<TeaserSegment>().ToName(state::SegmentType::Teaser);
}

} // namespace quayvale::playfield
