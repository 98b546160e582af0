#pragma once

#include "framework/mvc/instance_provider.h"
#include "state/model/enumerations.h"

namespace quayvale::tutorial {

using Step = state::TutorialState;

/// Binds one object for all the steps given, as a `Key` under each step's name.
template <class Key, class Implementation>
void BindSteps(IInjectionBinder& binder, std::initializer_list<Step> steps) {
    auto binding = binder.Bind<Key>();
    binding.template To<Implementation>().ToSingleton();
    for (const Step step : steps) {
        binding.ToName(step);
    }
}

} // namespace quayvale::tutorial
