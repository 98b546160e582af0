/*
 * Queues each announced payment with its frame number and passes it on to the display signal once
 * FrameCountDelay frames have gone by.
 */
#include "cargo/rewards/cargo_reward_controller.h"

#include "engine/platform/time.h"
#include "state/model/enumerations.h"

namespace quayvale::cargo {

using state::CurrencySourceContext;

CurrencySourceContext RewardContextOf(state::DragType dragType) {
    return dragType == state::DragType::Manual ? CurrencySourceContext::CargoTransferManual
                                               : CurrencySourceContext::CargoTransferAutomatic;
}

void CargoRewardController::PostConstruct() {
    _rewarded->AddListener(this, &CargoRewardController::HandleCargoToQueue);
}

void CargoRewardController::Update() {
    // Entries are appended in frame order, so checking the front is enough. One queued in frame
    // 100 is shown from frame 103.
    while (!_queue.empty() && Time::FrameCount() - _queue.front().TimeOfReward >= FrameCountDelay) {
        const RewardData due = std::move(_queue.front());
        // Removed before the dispatch, so a listener that causes a new payment finds the queue
        // consistent.
        _queue.pop_front();
        _showReward->Dispatch(due.CargoModel, due.Reward, due.Source);
    }
}

void CargoRewardController::HandleCargoToQueue(const CargoPtr& cargo, const state::Currency& reward,
                                               CurrencySourceContext source) {
    _queue.push_back({cargo, reward, source, Time::FrameCount()});
}

} // namespace quayvale::cargo
