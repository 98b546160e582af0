#pragma once

#include "state/model/currency.h"
#include "state/model/drone_state.h"
#include "state/model/enumerations.h"
#include "state/model/timer_state.h"

#include <memory>
#include <optional>
#include <string>

// What each feature keeps in the profile. Those with an `I` name are bound for all contexts:
// `Inject<state::IIdleGainsState>`. The others are reached through `IGameState`.

namespace quayvale::state {

/// An amount for each code, in the order in which the codes first came up.
class CurrencyLedger {
public:
    const std::vector<Currency>& Entries() const { return _entries; }
    const Currency* Find(std::string_view code) const;
    /// Opens the entry at 0 if there is none. The reference lasts until the next entry is opened.
    Currency& Open(std::string_view code);
    void SetAllToZero();

private:
    std::vector<Currency> _entries;
};

/// The player's balances. Only the currency controller changes them.
struct CurrencyState {
    CurrencyLedger State;
};

/// What was earned while the player was away and has not been collected yet.
struct IdleGainsState {
    /// The factor for collecting after a rewarded video.
    static constexpr float Boost = 2;

    const std::vector<Currency>& AccumulatedGains() const { return State.Entries(); }
    std::vector<Currency> BoostedAccumulatedGains() const;
    /// The coins among the gains.
    Currency GetAccumulatedCurrencies() const;
    /// Saturates.
    void AddCurrency(const Currency& currency);
    /// The codes stay, with nothing to their name.
    void Reset() { State.SetAllToZero(); }

    CurrencyLedger State;
    Ticks AccumulatedIdleTime = 0;
    /// Where the next time away is counted from, in UTC: the moment of the last save.
    Ticks IdleStartTimestamp = 0;
};

/// Both moments are in UTC.
struct MetaInformationState {
    Ticks ModificationTimestamp = 0;
    Ticks CreationTimestamp = 0;
    /// How many saves led to this one: each is one more than the save that the game was loaded from, or than the save
    /// before it in the same run, whatever the clock says. 0 where saves were not yet counted.
    std::uint64_t SaveCount = 0;
};

struct BoosterState {
    /// Shared with the booster's timer, and never empty.
    std::shared_ptr<state::TimerState> TimerState = std::make_shared<state::TimerState>();
    Ticks Duration = 0;
    double Multiplier = 0;
    state::BoosterType BoosterType = state::BoosterType::None;
};

struct BoostersStateCollection {
    std::vector<std::shared_ptr<BoosterState>> States;
};

struct BoostersPersistentState {
    BoostersStateCollection Collection;
};

struct UserSettingsState {
    state::Language Language = state::Language::None;
    bool SfxEnabled = false;
    bool MusicEnabled = false;
    CameraMovementState CameraMovement = CameraMovementState::None;
};

struct TutorialPersistentState {
    std::vector<state::TutorialState> PassedTutorialStates;
    state::TutorialState TutorialState = state::TutorialState::None;
    bool IsSpecialSlotTutorialPopupShown = false;
};

struct ReputationRewardsPersistentState {
    std::vector<int> ReceivedRewardsId;
    std::vector<int> UncollectedRewardsId;
};

struct AdsStatisticsState {
    int RewardVideosWatched = 0;
};

struct AnalyticState {
    std::int64_t CratesProduced = 0;
    bool StorePageVisited = false;
};

struct DroneInventoryState {
    std::vector<DroneIdentity> DroneIdsInStock;
};

struct ObjectiveState {
    /// Missing only in a profile that some other program wrote.
    std::optional<std::string> ObjectiveId;
    std::int64_t CurrentValue = 0;
    bool IsIntroduced = false;
};

struct ObjectiveSystemState {
    std::vector<std::shared_ptr<ObjectiveState>> ObjectiveStates;
    std::vector<std::string> CompletedObjectiveIds;
    bool IsRewardedObjectivesFeatureUnlocked = false;
};

using ICurrencyState = CurrencyState;
using IIdleGainsState = IdleGainsState;
using IBoostersState = BoostersPersistentState;
using ITutorialPersistentState = TutorialPersistentState;
using IAnalyticState = AnalyticState;
using IDroneInventoryState = DroneInventoryState;
using IObjectiveSystemState = ObjectiveSystemState;

} // namespace quayvale::state
