/*
 * Chooses by platform, while bindings are composed, which class answers for `IInputModel`, so
 * users of the interface need no platform check.
 */
#include "framework/input/input_composition.h"

#include "engine/platform/application.h"
#include "framework/input/input_models.h"

namespace quayvale::inline framework {

void InputComposition::Compose() {
    if (Application::Current().IsMobilePlatform()) {
        Bind<IInputModel>().To<TouchInputModule>().ToSingleton().CrossContext();
    } else {
        Bind<IInputModel>().To<ConsoleInputModel>().ToSingleton().CrossContext();
    }
}

} // namespace quayvale::inline framework
