#pragma once

#include "framework/mvc/signal.h"

#include <memory>
#include <string>

namespace quayvale::economy {

class IObjective;

/// Starts the objective with this id, unless it is running or was completed.
struct SetNewObjectiveSignal : SharedSignal<std::string> {};
struct CurrentObjectiveChangedSignal : SharedSignal<> {};
struct ObjectiveCompletedSignal : SharedSignal<std::shared_ptr<IObjective>> {};
struct ObjectiveRewardClaimedSignal : SharedSignal<std::shared_ptr<IObjective>> {};

struct OpenObjectiveMenuSignal : Signal<> {};
struct ObjectiveMenuOpenedSignal : SharedSignal<> {};

} // namespace quayvale::economy
