/*
 * Gives lockable segments their shared wiring to saved state, offers and padlock conditions.
 * Attach has to come first, because the other methods lean on the pointers, the offer factory and
 * the progression that it sets. The lock is not kept here: it is read from and written to the
 * saved state.
 */
#include "playfield/segments/segment_base.h"

#include "playfield/segments/segment_layout_instruction.h"
#include "state/model/segment_states.h"

namespace quayvale::playfield {

void SegmentBase::Attach(state::SegmentPersistentState& segmentState, const state::SegmentConfiguration& configuration,
                         int index, state::IOfferFactory& offerFactory, std::string_view offerName,
                         int progressionTarget) {
    _state = &segmentState;
    _configuration = &configuration;
    _index = index;
    // The lock is looked up in the saved state whenever the requirement is asked, so unlocking
    // needs no new factory. With the name "Yard" and index 0, the offers go by "Yard1".
    _offerFactory.emplace(offerFactory)
        .AddMetaInformation(fmt::format("{}{}", offerName, index + 1))
        .AddInnerRequirements([&segmentState] { return segmentState.IsUnlocked(); });
    _progression = std::make_shared<state::Progression>(EnumName(SegmentType()), 0, progressionTarget);
    _unlockRequirements->Initialize(*this);
}

bool SegmentBase::IsLocked() const {
    // Before Attach there is no state, and the segment counts as locked.
    return _state == nullptr || !_state->IsUnlocked();
}

void SegmentBase::SetIsLocked(bool isLocked) {
    _state->SetIsUnlocked(!isLocked);
    _offers->SetType(isLocked ? state::OfferProviderType::SingleOffer : state::OfferProviderType::OfferGroup);
}

void SegmentBase::SetUnlockConditions(const std::string& conditionId) {
    if (!IsLocked()) {
        return;
    }
    if (conditionId != NoReputationRequirement) {
        _unlockConditionId = conditionId;
        _reputationRequirements->Initialize(*this);
        _reputationRequirements->SetProgress(
            std::make_shared<state::Progression>(conditionId, ReputationProgressShown(), 1));
        _offers->AddViewRequirements(_reputationRequirements.Share());
    }
    _offers->AddViewRequirements(_unlockRequirements.Share());
}

void SegmentBase::SetUnlockProgressionStatus(std::shared_ptr<state::Progression> progression) {
    _unlockRequirements->SetProgress(std::move(progression));
}

void SegmentBase::CompleteProgression() {
    // The flag is set before the event, so that a listener that asks finds the segment completed.
    _isProgressionCompleted = true;
    _progressionCompleted.Raise();
}

std::vector<state::Currency> SegmentBase::GetIdleCurrency(Ticks idleTime) const {
    // Part minutes count: 90 seconds give 1.5 times the income per minute.
    const double minutes = static_cast<double>(idleTime) / static_cast<double>(TicksPerMinute);
    std::vector<state::Currency> earnings = GetIdleCurrency();
    for (state::Currency& earning : earnings) {
        earning = earning * minutes;
    }
    return earnings;
}

} // namespace quayvale::playfield
