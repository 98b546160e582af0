#pragma once

#include "framework/mvc/signal.h"

namespace quayvale::playfield {

class IDraggableObject;

/// The finger has picked something up, or, with no object, has let go.
struct DragStateChangedSignal : Signal<IDraggableObject*> {};

} // namespace quayvale::playfield
