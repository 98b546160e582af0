#pragma once

#include "cargo/issues/cargo_issues.h"
#include "framework/mvc/signal.h"

namespace quayvale::cargo {

/// A bottleneck has arisen (true) or has cleared (false).
struct CargoIssueAppearsSignal : Signal<CargoIssueReason, bool> {};
/// The list of active issues has changed.
struct CargoIssueStateChangedSignal : Signal<> {};

} // namespace quayvale::cargo
