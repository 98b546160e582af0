#pragma once

#include "framework/mvc/context_signals.h"
#include "shell/loop/loop_signals.h"

namespace quayvale::inline engine {
class SceneObject;
}

namespace quayvale::shell {

class AdsAnalyticsController;
class IAdsProvider;
class IContextController;

/// The main loop. Each frame it simulates every location, and late in the frame it lets the context on screen read the
/// input. A jump of the wall clock between two frames is reported as time away.
class SimulationStepController final : public Injectable {
public:
    void PostConstruct() override;

private:
    void Update(float deltaTime);
    void LateUpdate(float deltaTime);
    void ReportTimeAway();

    Inject<SceneObject> _root{this, ContextKeys::CONTEXT_VIEW};
    Inject<IContextController> _contextController{this};
    Inject<AdsAnalyticsController> _adsAnalyticsController{this};
    Inject<IAdsProvider> _adsProvider{this};
    Inject<IdleTimeCalculatedSignal> _idleTimeCalculated{this};
    Ticks _lastUpdateTime = 0;
};

} // namespace quayvale::shell
