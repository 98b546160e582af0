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
/// The tutorial's guide has begun (true) or finished (false) speaking at the top of the screen, where the objectives
/// stand; they make way for it meanwhile.
struct GuideSpeaksSignal : Signal<bool> {};
struct ObjectiveMenuOpenedSignal : SharedSignal<> {};

} // namespace quayvale::economy
