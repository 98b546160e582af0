#pragma once

namespace quayvale::inline framework {
class IInjectionBinder;
} // namespace quayvale::inline framework

namespace quayvale::economy {

/// Binds `IObjective` for all contexts, anew for each request, under each `ObjectiveType` but `None`.
void BindObjectiveKinds(IInjectionBinder& binder);

} // namespace quayvale::economy
