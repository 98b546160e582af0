/*
 * Turns raw reports of bottlenecks into a list of issues that have lasted long enough to show.
 * Reports arrive by one signal; the observer here sends those about idle cranes. The controller
 * holds each in a buffer, moves it to the active list after the delay, and announces each change
 * of that list by a second signal.
 */
#include "cargo/issues/cargo_issue_composition.h"

#include "cargo/issues/cargo_issue_mediator.h"
#include "cargo/issues/cargo_issue_signals.h"
#include "cargo/issues/station_jams.h"
#include "cargo/logistics_centre/logistics_centre.h"
#include "playfield/segments/segment_controller.h"
#include "playfield/segments/segment_query.h"
#include "state/config/constants_configuration.h"

#include <algorithm>

namespace quayvale::cargo {
namespace {

/// Lets a reported bottleneck wait before it counts, so that a passing one is never shown, and drops it at once when it
/// clears.
class CargoIssueController final : public ICargoIssueController, public Injectable {
public:
    void PostConstruct() override { _issueAppears->AddListener(this, &CargoIssueController::UpdateBuffer); }

    // The span views the live list, so it must not be kept across an update or a report.
    std::span<const CargoIssueReason> ActiveIssues() const override { return _activeIssues; }

    void Update(float deltaTime) override {
        for (IssueData& issue : _issuesInBuffer) {
            issue.IssueTime += deltaTime;
        }
        // The oldest report is always the first.
        while (!_issuesInBuffer.empty() && _issuesInBuffer.front().IssueTime > DelayDuration) {
            // All waiting times grow by the same step and new reports join at the back with zero,
            // so checking the front is enough. With steps of 4 a report passes 10 on the third
            // update, at 12; exactly 10 still waits.
            _activeIssues.push_back(_issuesInBuffer.front().Reason);
            _issuesInBuffer.erase(_issuesInBuffer.begin());
            _stateChanged->Dispatch();
        }
    }

private:
    static constexpr float DelayDuration = 10;

    struct IssueData {
        CargoIssueReason Reason{};
        float IssueTime = 0;
    };

    void UpdateBuffer(CargoIssueReason reason, bool isActive) {
        // A reason that is switched off is ignored both when it appears and when it clears.
        if (!IsSwitchedOn(reason)) {
            return;
        }
        if (!isActive) {
            // Clearing skips the jam test, which applies only to new train reports: those count if
            // all unlocked stations of some group are jammed at that moment.
            Withdraw(reason);
        } else if (reason != CargoIssueReason::TrainCargoProvider || IsSomeGroupJammed()) {
            _issuesInBuffer.push_back({reason});
        }
    }

    void Withdraw(CargoIssueReason reason) {
        // Only an active issue has been announced, so only its removal is announced too. A waiting
        // one leaves the buffer silently.
        if (const auto active = std::ranges::find(_activeIssues, reason); active != _activeIssues.end()) {
            _activeIssues.erase(active);
            _stateChanged->Dispatch();
            return;
        }
        const auto waiting = std::ranges::find(_issuesInBuffer, reason, &IssueData::Reason);
        if (waiting != _issuesInBuffer.end()) {
            _issuesInBuffer.erase(waiting);
        }
    }

    bool IsSomeGroupJammed() const {
        return std::ranges::any_of(_segmentController->SegmentGroups(),
                                   [](const auto& group) { return AreAllJammed(UnlockedStations(group)); });
    }

    bool IsSwitchedOn(CargoIssueReason reason) const {
        // Without a default label, compilers can warn when a new reason is not handled here.
        switch (reason) {
        case CargoIssueReason::CargoStorage: return _constants->IssuesShowLogisticStorageFull;
        case CargoIssueReason::CargoTransferConveyor: return _constants->IssuesShowLogisticConveyorFull;
        case CargoIssueReason::TrainCargoProvider: return _constants->IssuesShowTrainCargoFull;
        case CargoIssueReason::CraneIdle: return _constants->IssuesShowLogisticCenterCraneIdle;
        }
        return true;
    }

    Inject<playfield::ISegmentController> _segmentController{this};
    Inject<const state::IConstantsConfiguration> _constants{this};
    Inject<CargoIssueAppearsSignal> _issueAppears{this};
    Inject<CargoIssueStateChangedSignal> _stateChanged{this};

    std::vector<CargoIssueReason> _activeIssues;
    std::vector<IssueData> _issuesInBuffer;
};

/// Watches for box cranes that have run out of operating time.
class CargoIssueObserverController final : public ICargoIssueObserverController, public Injectable {
public:
    void Update(float /*deltaTime*/) override {
        const bool hasIssue =
            std::ranges::any_of(_segmentQuery->LogisticCentres(), &ILogisticsCentre::IsCargoCraneIdle);
        // Reports only changes: idle states of false, true, true, false send true once and false
        // once. A second idle centre adds no report, and the issue clears when no centre has an
        // idle crane.
        if (std::exchange(_hasIssue, hasIssue) != hasIssue) {
            _issueAppears->Dispatch(CargoIssueReason::CraneIdle, hasIssue);
        }
    }

private:
    Inject<playfield::ISegmentQuery> _segmentQuery{this};
    Inject<CargoIssueAppearsSignal> _issueAppears{this};

    bool _hasIssue = false;
};

} // namespace

void CargoIssueComposition::Compose() {
    // Created at launch because the controller hears reports only after it has added its listener.
    Bind<ICargoIssueController>().To<CargoIssueController>().ToSingleton().InstantiateOnLaunch();
    Bind<ICargoIssueObserverController>().To<CargoIssueObserverController>().ToSingleton().InstantiateOnLaunch();
    Bind<ICargoIssueMediator>().To<CargoIssueMediator>().ToSingleton().InstantiateOnLaunch();
}

} // namespace quayvale::cargo
