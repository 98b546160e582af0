#pragma once

#include "engine/core/delegate.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace quayvale::shell {

/// Calls back at intervals. Every location advances it once a frame, so with three locations its seconds pass three
/// times as fast as real ones.
class IUpdateController {
public:
    virtual ~IUpdateController() = default;

    /// `Register({this, &Foo::Poll}, 0.5f)`. With no `loops` it goes on until it is unregistered or its owner ends.
    virtual void Register(Delegate<float> callback, float interval = 0, float delay = 0, int loops = 0) = 0;
    /// Ends every registration of the callback: `Unregister(MethodId(this, &Foo::Poll))`.
    virtual void Unregister(const DelegateId& callback) = 0;
    virtual void Update(float deltaTime) = 0;
};

class UpdateController final : public IUpdateController {
public:
    void Register(Delegate<float> callback, float interval = 0, float delay = 0, int loops = 0) override;
    void Unregister(const DelegateId& callback) override;
    void Update(float deltaTime) override;

private:
    struct UpdateTarget {
        Delegate<float> Callback;
        float Interval = 0;
        int Loops = 0;
        float Timer = 0;
        bool Unregistered = false;
    };

    void AdmitQueued();
    void Advance(UpdateTarget& target, float deltaTime);

    std::vector<UpdateTarget> _updateList;
    std::mutex _queueLock;
    std::vector<UpdateTarget> _queueList;
    std::atomic<bool> _hasQueued = false;
};

} // namespace quayvale::shell
