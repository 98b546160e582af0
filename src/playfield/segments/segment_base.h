#pragma once

#include "framework/mvc/inject.h"
#include "playfield/segments/segment.h"
#include "state/offers/offer_factory.h"
#include "state/offers/unlock_requirements.h"

namespace quayvale::playfield {

/// What all segments that can be locked have in common: their place in the row, their padlock with its conditions,
/// and one list of everything that their parts have on sale.
class SegmentBase : public virtual ISegment, public Injectable {
public:
    int Index() const final { return _index; }
    const state::SegmentConfiguration& Configuration() const final { return *_configuration; }
    int InstructionIndex() const final { return _instructionIndex; }
    void SetInstructionIndex(int index) final { _instructionIndex = index; }

    bool IsLocked() const final;
    bool IsUnLockable() const final { return _isUnLockable; }
    void SetIsUnLockable(bool isUnLockable) override { _isUnLockable = isUnLockable; }
    const std::optional<std::string>& UnlockConditionId() const final { return _unlockConditionId; }
    void SetUnlockConditions(const std::string& conditionId) final;
    void SetUnlockProgressionStatus(std::shared_ptr<state::Progression> progression) final;

    std::shared_ptr<state::Progression> ProgressionStatus() const final { return _progression; }
    bool IsProgressionCompleted() const final { return _isProgressionCompleted; }

    const std::vector<ICargoHandler*>& CargoHandler() const final { return _cargoHandlers; }
    void SetCargoHandler(std::vector<ICargoHandler*> handlers) final { _cargoHandlers = std::move(handlers); }

    state::OfferList Offers() const final { return _offers->Offers(); }
    state::OfferList AllRegistredOffers() const final { return _offers->AllRegistredOffers(); }
    bool VisitRegistredOffers(const std::function<bool(const std::shared_ptr<state::IOffer>&)>& visit) const final {
        return _offers->VisitRegistredOffers(visit);
    }

    using ISegment::GetIdleCurrency;
    /// The income per minute, times the minutes.
    std::vector<state::Currency> GetIdleCurrency(Ticks idleTime) const override;

    Event<>& Unlocked() final { return _unlocked; }
    Event<>& Started() final { return _started; }
    Event<>& ProgressionCompleted() final { return _progressionCompleted; }
    Event<>& IdleValueChanged() final { return _idleValueChanged; }
    Event<>& OfferCreated() final { return _offerCreated; }

protected:
    /// The first thing for `Initialize` to do. Offers are named after `offerName` and the segment's number.
    void Attach(state::SegmentPersistentState& segmentState, const state::SegmentConfiguration& configuration,
                int index, state::IOfferFactory& offerFactory, std::string_view offerName, int progressionTarget);

    /// Nothing made by this factory can be bought while the segment is locked.
    state::IOfferFactory& OfferFactory() { return _offerFactory.value(); }
    state::IOfferProviderComposite& OfferComposite() const { return *_offers; }
    /// Saves the lock's state. A locked segment shows only its first offer.
    void SetIsLocked(bool isLocked);
    void CompleteProgression();
    /// For a segment that was completed in an earlier run: nobody is told.
    void RestoreCompletedProgression() { _isProgressionCompleted = true; }

private:
    /// What the reputation condition on its padlock counts, out of 1.
    virtual int ReputationProgressShown() const { return 0; }

    Inject<state::IOfferProviderComposite> _offers{this};
    Inject<state::IUnlockRequirements> _unlockRequirements{this, state::OfferRequirementTypes::UnlockedItems};
    Inject<state::IUnlockRequirements> _reputationRequirements{this,
                                                               state::OfferRequirementTypes::ReputationRequirements};

    state::SegmentPersistentState* _state = nullptr;
    const state::SegmentConfiguration* _configuration = nullptr;
    std::optional<state::OfferFactoryDecorator> _offerFactory;
    std::shared_ptr<state::Progression> _progression;
    std::optional<std::string> _unlockConditionId;
    std::vector<ICargoHandler*> _cargoHandlers;
    int _index = 0;
    int _instructionIndex = 0;
    bool _isUnLockable = false;
    bool _isProgressionCompleted = false;

    Event<> _unlocked;
    Event<> _started;
    Event<> _progressionCompleted;
    Event<> _idleValueChanged;
    Event<> _offerCreated;
};

} // namespace quayvale::playfield
