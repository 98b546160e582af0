#pragma once

#include "cargo/core/cargo_fwd.h"
#include "engine/core/handle.h"

namespace quayvale::playfield {
class ICargoReceiverView;
} // namespace quayvale::playfield

namespace quayvale::cargo {

class CraneView;
class ICraneModel;

/// A piece of cargo and a receiver that would take it.
struct CraneTarget {
    CargoPtr Cargo;
    ICargoReceiver* Receiver = nullptr;
};

/// A crane and what it is doing. It has a job for as long as `CargoModel` is set.
struct CraneData {
    ICraneModel* CraneModel = nullptr;
    Handle<CraneView> View = {};

    CargoPtr CargoModel = {};
    Handle<cargo::CargoView> CargoView = {};
    ICargoReceiver* Receiver = nullptr;
    Handle<playfield::ICargoReceiverView> ReceiverView = {};
    bool IsMovingToReceiver = false;
};

} // namespace quayvale::cargo
