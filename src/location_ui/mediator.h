#pragma once

#include "framework/mvc/signal.h"

namespace quayvale::location_ui {

/// The base of the objects that own one of a location's screens.
class Mediator : public Injectable {
protected:
    /// Makes a button of the screen dispatch a signal.
    void Forward(Event<>& button, Signal<>& signal) {
        button.Subscribe(this, [&signal] { signal.Dispatch(); });
    }
};

} // namespace quayvale::location_ui
