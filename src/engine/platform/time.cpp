/*
 * Forwards each question to the current application: frame values come from its `Clock()`, wall
 * time and uptime from its `Host()`. Nothing is stored here, so every call needs a current
 * application.
 */
#include "engine/platform/time.h"

#include "engine/platform/application.h"
#include "engine/platform/host.h"

namespace quayvale::inline engine::Time {

float Delta() {
    return Application::Current().Clock().delta;
}

float UnscaledDelta() {
    return Application::Current().Clock().unscaledDelta;
}

float GameSeconds() {
    return static_cast<float>(Application::Current().Clock().gameSeconds);
}

float RealSeconds() {
    const Application& application = Application::Current();
    // Subtracts in ticks and narrows to `float` last, so that a long uptime costs no precision.
    return static_cast<float>(TicksToSeconds(application.Host().Uptime() - application.Clock().startedAt));
}

int FrameCount() {
    return Application::Current().Clock().frameCount;
}

Ticks UtcNow() {
    return Application::Current().Host().UtcNow();
}

Ticks LocalNow() {
    return SaturatingAdd(UtcNow(), Application::Current().Host().LocalOffset());
}

} // namespace quayvale::inline engine::Time
