/*
 * Queues actions under a lock and runs them from the update event of an agent created under the
 * context view. Two vectors trade places at each run, so a queuing thread waits for the swap and
 * not for the actions.
 */
#include "shell/loop/async_operations_resolver.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "shell/loop/update_agent.h"

namespace quayvale::shell {

void AsyncOperationsResolver::PostConstruct() {
    TavikUpdateAgent& agent = TavikUpdateAgent::Create(_contextView.Get());
    agent.Object().SetName("Async Operations Resolver Agent");
    agent.OnUpdate.Subscribe(this, &AsyncOperationsResolver::RunPending);
}

void AsyncOperationsResolver::Resolve(std::function<void()> action) {
    const std::scoped_lock lock(_pendingLock);
    _pending.push_back(std::move(action));
}

void AsyncOperationsResolver::RunPending() {
    {
        // The actions run outside the lock, because they may queue more.
        const std::scoped_lock lock(_pendingLock);
        // Relies on `_executing` being empty here, since leftovers would land in `_pending` and
        // run a second time.
        _executing.swap(_pending);
    }
    for (const auto& action : _executing) {
        RunGuarded(action);
    }
    _executing.clear();
}

} // namespace quayvale::shell
