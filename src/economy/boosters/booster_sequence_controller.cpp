/*
 * Runs two chains of timers, one for the banners and one for the sponsor. Initialize loads the
 * steps, settles whether the sponsor can pay, and tries to start; tutorial and vehicle signals
 * repeat the attempt until the player is ready. From then on AdvanceBooster schedules its own next
 * run whether or not a banner fitted, while the sponsor's next visit waits for the finished
 * signal.
 */
#include "economy/boosters/booster_sequence_controller.h"

#include "economy/rewards/reward_bundles.h"
#include "engine/platform/time.h"
#include "playfield/camera/camera.h"
#include "playfield/segments/segment_query.h"
#include "shell/loop/timers.h"
#include "shell/services/analytics/analytics.h"
#include "state/model/enumerations.h"
#include "tutorial/core/tutorial.h"

#include <fmt/format.h>

namespace quayvale::economy {

namespace {

constexpr int StepCount = static_cast<int>(BoosterSequenceStep::TypeCount);
/// So many trucks start the banners even in the middle of the tutorial.
constexpr int TrucksOfSeasonedPlayer = 5;

} // namespace

void BoosterSequenceController::Initialize() {
    _items = _sheet->GetItemConfigs();
    if (std::ssize(_items) != StepCount) {
        _errors->LogError(fmt::format(
            "BoosterSequenceController: Received configuration for {} booster items, while {} steps are defined.",
            _items.size(), StepCount));
    }
    _isSponsorOffered = _sheet->IsSponsorOffered && HasBundle(*_rewards, HcSponsorBundle);
    if (_sheet->IsSponsorOffered && !_isSponsorOffered) {
        _errors->LogError(fmt::format("BoosterSequenceController: Rewards_Config has no bundle {}, which the sponsor "
                                      "pays. The sponsor stays switched off.",
                                      HcSponsorBundle));
    }
    _tutorialStateChanged->AddListener(this, &BoosterSequenceController::TryStart);
    _vehicleCreated->AddListener(this, &BoosterSequenceController::TryStart);
    TryStart();
}

void BoosterSequenceController::TryStart() {
    if (_hasStarted || _items.empty() || !IsPlayerReady()) {
        return;
    }
    // The listeners stay attached after the start, so without this flag every later signal would
    // add another chain of timers.
    _hasStarted = true;
    // The sheet's time counts on the RealSeconds clock, not from this call: with 60 in the sheet
    // and the clock at 45 the wait is 15 s, and past 60 there is none.
    ScheduleAdvance(SecondsToTicks(std::max(_sheet->InitialAppearanceTimeSeconds - Time::RealSeconds(), 0.0f)));
    ScheduleSponsor(_sheet->HcSponsorDelaySeconds);
    _sponsorFinished->AddListener(this, [this] { ScheduleSponsor(_sheet->HcSponsorReappearSeconds); });
}

bool BoosterSequenceController::IsPlayerReady() const {
    return std::ssize(_segments->TruckVehicles()) >= TrucksOfSeasonedPlayer || _tutorial->IsTutorialStage1Complete();
}

void BoosterSequenceController::AdvanceBooster() {
    const state::SegmentType inView = _camera->CurrentSegmentTypePointingTo();
    const int count = static_cast<int>(_items.size());
    // Searches round robin from the step after the last one shown. Initially -1 + 1 gives index 0;
    // with three items, index 2 wraps to 0. Running up to count itself tries the last shown step
    // again at the end, so a lone item can repeat.
    for (int ahead = 1; ahead <= count; ++ahead) {
        const int index = (_lastShown + ahead) % count;
        BoosterSequenceItemConfig& item = _items[index];
        if (item.SegmentAssociation == state::SegmentType::None || item.SegmentAssociation == inView) {
            _lastShown = index;
            _unfitSegment.reset();
            ++item.ShowCount;
            _showBanner->Dispatch(item.Step);
            ScheduleAdvance(item.AccumulatedDelayBeforeNextButton());
            return;
        }
    }
    // Nothing fitted, so neither the position nor a ShowCount moves, and the same wait is used
    // again. Before the first banner, max turns -1 into the first item.
    ScheduleAdvance(_items[std::max(_lastShown, 0)].AccumulatedDelayBeforeNextButton());
    if (_unfitSegment != inView) {
        _unfitSegment = inView;
        _errors->LogError(fmt::format(
            "BoosterSequenceController: Unable to show booster offer while looking at segment {}.", EnumName(inView)));
    }
}

void BoosterSequenceController::ScheduleAdvance(Ticks delay) {
    _timers->AddAndRunTimer(delay, {this, &BoosterSequenceController::AdvanceBooster});
}

void BoosterSequenceController::ScheduleSponsor(const std::vector<float>& secondsColumn) {
    if (_isSponsorOffered) {
        // The front element exists because the sponsor is offered only if both wait columns gave a
        // value.
        _timers->AddAndRunTimer(SecondsToTicks(secondsColumn.front()), {this, [this] { _showSponsor->Dispatch(); }});
    }
}

} // namespace quayvale::economy
