#pragma once

#include "framework/mvc/context_signals.h"

#include <mutex>

namespace quayvale::inline engine {
class SceneObject;
}

namespace quayvale::shell {

/// The road from a worker back to the main thread.
class IAsyncOperationsResolver {
public:
    virtual ~IAsyncOperationsResolver() = default;

    /// Callable from any thread. Actions run on the main thread, in order, at the resolver's next turn in a frame.
    virtual void Resolve(std::function<void()> action) = 0;
};

/// It outlives the services that inject it, so a worker that its owner joins on destruction may use it to the end.
class AsyncOperationsResolver final : public IAsyncOperationsResolver, public Injectable {
public:
    void PostConstruct() override;
    void Resolve(std::function<void()> action) override;

private:
    void RunPending();

    Inject<SceneObject> _contextView{this, ContextKeys::CONTEXT_VIEW};
    std::mutex _pendingLock;
    std::vector<std::function<void()>> _pending;
    std::vector<std::function<void()>> _executing;
};

} // namespace quayvale::shell
