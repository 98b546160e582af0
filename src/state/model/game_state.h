#pragma once

#include "state/model/feature_states.h"
#include "state/model/segment_states.h"

namespace quayvale::state {

/// The side of the saved game that every feature may reach. Features change it in place, and the next save stores what
/// they wrote.
class IGameState {
public:
    /// By location.
    std::deque<PlayfieldState> PlayfieldStates;
    int LastVisitedLocationIndex = 0;
    state::IdleGainsState IdleGainsState;
    state::MetaInformationState MetaInformationState;
    state::UserSettingsState UserSettingsState;
    state::GDPRState GDPRState = state::GDPRState::None;
    /// Stays `None`: the tutorial keeps its step in `TutorialPersistentState`.
    state::TutorialState TutorialState = state::TutorialState::None;
    state::TutorialPersistentState TutorialPersistentState;
    state::ReputationRewardsPersistentState ReputationRewardsPersistentState;
    state::AdsStatisticsState AdsStatisticsState;
    state::AnalyticState AnalyticState;
};

/// One player's whole progress. The sub-states added here belong to one feature each, which injects its own.
class GameState final : public IGameState {
public:
    /// A copy that shares no object with this game, which a save can write while the game plays on.
    std::shared_ptr<GameState> Copy() const;

    state::CurrencyState CurrencyState;
    state::BoostersPersistentState BoostersPersistentState;
    state::DroneInventoryState DroneInventoryState;
    state::ObjectiveSystemState ObjectiveSystemState;
};

} // namespace quayvale::state
