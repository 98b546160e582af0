/*
 * Makes a deep copy of a game. The copy constructor duplicates what is held by value, and the
 * loops then replace the shared pointers to segments, boosters, timers and objectives, which would
 * otherwise still lead into the original.
 */
#include "state/model/game_state.h"

namespace quayvale::state {

namespace {

template <class T>
void Unshare(std::shared_ptr<T>& shared) {
    if (shared) {
        shared = std::make_shared<T>(*shared);
    }
}

} // namespace

std::shared_ptr<GameState> GameState::Copy() const {
    auto copy = std::make_shared<GameState>(*this);
    for (PlayfieldState& playfield : copy->PlayfieldStates) {
        for (std::shared_ptr<SegmentPersistentState>& segment : playfield.SegmentStates) {
            if (segment) {
                segment = segment->Copy();
            }
        }
    }
    for (std::shared_ptr<BoosterState>& booster : copy->BoostersPersistentState.Collection.States) {
        Unshare(booster);
        // The booster has to be replaced first: through the old pointer, this would swap the timer
        // inside the original game's booster.
        if (booster) {
            Unshare(booster->TimerState);
        }
    }
    for (std::shared_ptr<ObjectiveState>& objective : copy->ObjectiveSystemState.ObjectiveStates) {
        Unshare(objective);
    }
    return copy;
}

} // namespace quayvale::state
