/*
 * Binds the services of time and frames as singletons, so that all who inject one share its state,
 * such as the queued actions or the lists of timers.
 */
#include "shell/loop/loop_compositions.h"

#include "shell/loop/async_operations_resolver.h"
#include "shell/loop/clock.h"
#include "shell/loop/simulation_step_controller.h"
#include "shell/loop/timer_controller.h"
#include "shell/loop/update_controller.h"

namespace quayvale::shell {

void AsyncComposition::Compose() {
    Bind<IAsyncOperationsResolver>().To<AsyncOperationsResolver>().ToSingleton().CrossContext();
}

void UpdateLoopComposition::Compose() {
    // Bound as itself, without an interface, because it does its work through the agent events it
    // subscribes to in PostConstruct and offers no other calls.
    Bind<SimulationStepController>().ToSingleton();
}

void UpdateComposition::Compose() {
    Bind<IUpdateController>().To<UpdateController>().ToSingleton().CrossContext();
}

void ClockComposition::Compose() {
    Bind<IClock>().To<SystemClock>().ToSingleton().CrossContext();
}

void TimerComposition::Compose() {
    Bind<ITimeFormatProvider>().To<TimeFormatProvider>().ToSingleton().CrossContext();
    Bind<ITimerController>().To<TimerController>().ToSingleton().CrossContext();
}

} // namespace quayvale::shell
