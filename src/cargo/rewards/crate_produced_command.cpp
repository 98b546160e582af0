/*
 * Adds one to the saved count, which stays at its upper limit rather than overflow.
 */
#include "cargo/rewards/crate_produced_command.h"

#include "engine/core/math.h"
#include "state/model/game_state.h"

namespace quayvale::cargo {

void CrateProducedCommand::Execute() {
    std::int64_t& count = _gameState->AnalyticState.CratesProduced;
    count = SaturatingAdd(count, 1);
}

} // namespace quayvale::cargo
