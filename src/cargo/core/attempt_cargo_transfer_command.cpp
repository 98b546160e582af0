/*
 * Carries out one transfer and reports it by signal, either as failed or as succeeded and
 * delivered.
 */
#include "cargo/core/attempt_cargo_transfer_command.h"

#include "cargo/core/cargo.h"
#include "engine/core/log.h"
#include "state/model/enumerations.h"

namespace quayvale::cargo {

void AttemptCargoTransferCommand::Execute() {
    const CargoPtr& cargo = Payload<CargoPtr>();
    ICargoReceiver* receiver = Payload<ICargoReceiver*>();
    const auto dragType = Payload<state::DragType>();

    ICargoHolder* holder = cargo->Holder();
    // TryRemoveCargo comes last because it is the first step that changes anything.
    if (holder == nullptr || !receiver->CanReceiveCargo(cargo, dragType) || !holder->TryRemoveCargo(dragType, cargo)) {
        _failed->Dispatch(cargo, receiver);
        return;
    }

    // Cleared before the receiver is called, since a receiver may make itself the holder and
    // clearing afterwards would undo that.
    cargo->AssignHolder(nullptr);
    if (!receiver->TryReceive(cargo, dragType)) {
        Log::Error("AttemptCargoTransferCommand: Receiver failed to receive cargo after it was removed from holder. "
                   "This is unexpected behaviour.");
    }
    _succeeded->Dispatch(cargo, receiver);
    // The last entry is the latest station that recorded itself.
    if (!cargo->CargoTransfers().empty()) {
        _delivered->Dispatch(cargo->CargoType(), cargo->CargoTransfers().back(), dragType);
    }
}

} // namespace quayvale::cargo
