/*
 * Drives the game from the events of one update agent. An update steps the context controller,
 * then the ads analytics and the ads provider, and last compares the wall clock with the previous
 * reading; a late update goes to the context controller alone.
 */
#include "shell/loop/simulation_step_controller.h"

#include "engine/core/math.h"
#include "engine/platform/time.h"
#include "shell/app/context_controller.h"
#include "shell/loop/update_agent.h"
#include "shell/services/ads/ads_provider.h"
#include "shell/services/analytics/ads_analytics_controller.h"

namespace quayvale::shell {
namespace {

constexpr Ticks LongestUnreportedGap = 10 * TicksPerSecond;

} // namespace

void SimulationStepController::PostConstruct() {
    // Read before the first frame, so that the first gap is measured from here and not from zero
    // ticks.
    _lastUpdateTime = Time::UtcNow();
    TavikUpdateAgent& agent = TavikUpdateAgent::Create(_root.Get());
    agent.OnUpdate.Subscribe(this, &SimulationStepController::Update);
    agent.OnLateUpdate.Subscribe(this, &SimulationStepController::LateUpdate);
}

void SimulationStepController::Update(float deltaTime) {
    _contextController->OnUpdate(deltaTime);
    _adsAnalyticsController->Update(deltaTime);
    _adsProvider->Update(deltaTime);
    ReportTimeAway();
}

void SimulationStepController::LateUpdate(float deltaTime) {
    _contextController->OnLateUpdate(deltaTime);
}

void SimulationStepController::ReportTimeAway() {
    const Ticks now = Time::UtcNow();
    // Moves on in every frame, even if the gap goes unreported, so time passed under an ads block
    // is not counted later.
    const Ticks start = std::exchange(_lastUpdateTime, now);
    const Ticks gap = SaturatingSubtract(now, start);
    // A clock that was set back gives a negative gap, which fails this test, as does a gap of
    // exactly 10 seconds.
    if (gap > LongestUnreportedGap && !_adsProvider->IdleGainsBlockActive()) {
        // Whole seconds are sent: a gap of 12.7 seconds becomes 12.
        _idleTimeCalculated->Dispatch({gap / TicksPerSecond, IdleTimeSource::ApplicationSuspended, start});
    }
}

} // namespace quayvale::shell
