/*
 * Calls registered callbacks at intervals. Register fills a queue, and the next Update admits it
 * to the list, drops unregistered targets and advances the rest, the last admitted first. The list
 * keeps its size during that walk, and so its iterators stay valid: a callback that registers only
 * fills the queue, and one that unregisters only marks targets in the list.
 */
#include "shell/loop/update_controller.h"

namespace quayvale::shell {

void UpdateController::Register(Delegate<float> callback, float interval, float delay, int loops) {
    if (!callback) {
        return;
    }
    const std::scoped_lock lock(_queueLock);
    // The timer starts at interval minus delay: with an interval of 1 and a delay of 0.25 it
    // stands at 0.75 and is due after another 0.25.
    _queueList.push_back({std::move(callback), interval, loops, interval - delay});
    _hasQueued = true;
}

void UpdateController::Unregister(const DelegateId& callback) {
    for (UpdateTarget& target : _updateList) {
        target.Unregistered = target.Unregistered || target.Callback.Id() == callback;
    }
    const std::scoped_lock lock(_queueLock);
    std::erase_if(_queueList, [&](const UpdateTarget& target) { return target.Callback.Id() == callback; });
}

void UpdateController::Update(float deltaTime) {
    AdmitQueued();
    std::erase_if(_updateList, [](const UpdateTarget& target) { return target.Unregistered || !target.Callback; });
    for (auto target = _updateList.rbegin(); target != _updateList.rend(); ++target) {
        Advance(*target, deltaTime);
    }
}

void UpdateController::AdmitQueued() {
    if (!_hasQueued) {
        return;
    }
    const std::scoped_lock lock(_queueLock);
    std::move(_queueList.begin(), _queueList.end(), std::back_inserter(_updateList));
    _queueList.clear();
    _hasQueued = false;
}

void UpdateController::Advance(UpdateTarget& target, float deltaTime) {
    target.Timer += deltaTime;
    if (target.Unregistered || target.Timer < target.Interval) {
        return;
    }
    // Carries the rest over, with one call per update at most: from zero, an interval of 0.5 and a
    // delta of 1.2 leave 0.7, which is due again at the next update.
    target.Timer -= target.Interval;
    target.Callback(deltaTime);
    // A count of zero or less is never stepped down, so such a target runs until it is
    // unregistered.
    if (target.Loops > 0 && --target.Loops == 0) {
        Unregister(target.Callback.Id());
    }
}

} // namespace quayvale::shell
