#pragma once

#include "framework/mvc/signal.h"

namespace quayvale::inline framework {
class MVCSSContext;
}

namespace quayvale::shell {

struct LocationSwitch {
    int FromLocation = 0;
    int ToLocation = 0;
};

/// Raised while everything is hidden: before the target is shown and before it is saved as the last visited one.
struct LocationSwitchedSignal : SharedSignal<LocationSwitch> {
    using Parameters = LocationSwitch;
};

/// Carries the location's index.
struct SwitchToLocationContextSignal : SharedSignal<int> {};
struct SwitchToWorldContextSignal : SharedSignal<> {};
struct LocationContextsCreatedSignal : SharedSignal<std::vector<MVCSSContext*>> {};
/// Every location has started its session; none is shown yet.
struct LocationContextsInitializedSignal : SharedSignal<> {};

struct OpenStorePageSignal : SharedSignal<> {};
/// Opens the quit prompt.
struct RequestApplicationQuitSignal : SharedSignal<> {};

} // namespace quayvale::shell
