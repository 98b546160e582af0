/*
 * Restores, starts, completes and rewards objectives, and keeps the running list and the saved
 * state in step. Whether restored or new, an objective passes through `Run`, which creates it by
 * its type and listens for its achievement. Those on the tutorial HUD are rewarded as soon as they
 * are achieved, while others wait in the list for a claim. `RewardObjective` moves the id to the
 * completed ones and starts the next in the chain, so a single call can run through several
 * objectives.
 */
#include "economy/objectives/objective_compositions.h"
#include "economy/objectives/objective_kinds.h"
#include "economy/objectives/objective_signals.h"
#include "economy/objectives/objectives.h"
#include "economy/objectives/objectives_configuration.h"
#include "economy/rewards/reward_signals.h"
#include "shell/app/app_signals.h"
#include "state/model/feature_states.h"

namespace quayvale::economy {

namespace {

bool IsOnTutorialHud(const state::ObjectiveConfiguration& row) {
    return row.DisplayingType == state::ObjectiveDisplayingType::TutorialHUD;
}

/// Runs the objectives of the whole game. It starts only when every location stands, since objectives look at what is
/// for sale. A saved objective that the sheet no longer has stays saved and never runs.
class ObjectiveController final : public IObjectiveController, public Injectable {
public:
    void PostConstruct() override { _locationsInitialized->AddListener(this, &ObjectiveController::Initialize); }

    bool IsRewardedObjectivesFeatureUnlocked() const override { return _saved->IsRewardedObjectivesFeatureUnlocked; }
    // Means achieved but not yet claimed. Rewarded objectives have left this list and exist only
    // as saved ids.
    bool HasCompletedObjectives() const override { return std::ranges::any_of(_objectives, &IObjective::IsAchieved); }

    bool HasNotIntroducedObjectives() const override {
        return std::ranges::any_of(_objectives, [](const auto& objective) { return !objective->State().IsIntroduced; });
    }

    const std::vector<std::shared_ptr<IObjective>>& Objectives() const override { return _objectives; }

private:
    void Initialize() {
        _menuOpened->AddListener(this, &ObjectiveController::SetObjectivesIntroduced);
        _setNewObjective->AddListener(this, &ObjectiveController::SetNewObjective);
        _rewardClaimed->AddListener(this, &ObjectiveController::RewardObjective);

        // A copy, since an objective may be rewarded as it starts.
        const std::vector restored(_saved->ObjectiveStates.rbegin(), _saved->ObjectiveStates.rend());
        // The states run from the last saved to the first: A, B, C start as C, B, A. An objective
        // that is chained on meanwhile is run by `SetNewObjective` and is not in the copy, so it
        // does not run twice.
        for (const std::shared_ptr<state::ObjectiveState>& savedState : restored) {
            if (const state::ObjectiveConfiguration* row = FindRunnable(savedState->ObjectiveId.value_or(""))) {
                Run(*row, savedState);
            }
        }
    }

    const state::ObjectiveConfiguration* FindRunnable(std::string_view id) const {
        const state::ObjectiveConfiguration* row = _sheet->Find(id);
        // A row is not enough: its type also needs a binding, or `Run` could not create the
        // objective.
        return row != nullptr && _binder->CanProvideInstance<IObjective>(row->ObjectiveType) ? row : nullptr;
    }

    void SetNewObjective(const std::string& id) {
        const state::ObjectiveConfiguration* row = FindRunnable(id);
        // An id runs at most once. A chain that leads from A to B and back to A ends there, since
        // A is already completed, and a saved id that is still waiting to be restored is left to
        // the loop in `Initialize`.
        if (row == nullptr || std::ranges::count(_saved->CompletedObjectiveIds, id) > 0 ||
            std::ranges::count(_saved->ObjectiveStates, id, &state::ObjectiveState::ObjectiveId) > 0) {
            return;
        }
        // Tutorial objectives count as introduced from the start, because the player sees them
        // without opening the menu.
        const auto savedState =
            std::make_shared<state::ObjectiveState>(state::ObjectiveState{id, 0, IsOnTutorialHud(*row)});
        _saved->ObjectiveStates.push_back(savedState);
        Run(*row, savedState);
    }

    void Run(const state::ObjectiveConfiguration& row, const std::shared_ptr<state::ObjectiveState>& savedState) {
        if (!IsOnTutorialHud(row)) {
            _saved->IsRewardedObjectivesFeatureUnlocked = true;
        }
        const auto objective = _binder->CreateInstance<IObjective>(row.ObjectiveType);
        // Listing and subscribing come before `Initialize`, which may find the goal already met
        // and raise `Achieved` at once. `RewardObjective` ignores an objective that is not in the
        // list, so one achieved that early would otherwise never be rewarded.
        _objectives.push_back(objective);
        objective->Achieved().Subscribe(this, &ObjectiveController::OnObjectiveCompleted);
        objective->Initialize(row, savedState);
        if (!objective->IsAchieved()) {
            _currentChanged->Dispatch();
        }
    }

    void OnObjectiveCompleted(const std::shared_ptr<IObjective>& objective) {
        if (IsOnTutorialHud(objective->Configuration())) {
            // The reward goes first, so listeners to the completed signal find a tutorial
            // objective already gone from the list and its successor started.
            RewardObjective(objective);
        }
        _completed->Dispatch(objective);
    }

    void RewardObjective(const std::shared_ptr<IObjective>& objective) {
        // A second claim of the same objective finds nothing to erase and pays nothing. From here
        // on the list no longer holds the objective, so the caller's pointer has to keep it alive
        // while its row and state are read.
        if (std::erase(_objectives, objective) == 0) {
            return;
        }
        const state::ObjectiveConfiguration& row = objective->Configuration();
        // Matched by address, not by id: `State()` has to return the very object that `Run` handed
        // over.
        std::erase_if(_saved->ObjectiveStates, [&](const auto& saved) { return saved.get() == &objective->State(); });
        // Recorded before the next objective starts, so that a chain leading back to this one is
        // refused.
        _saved->CompletedObjectiveIds.push_back(row.ObjectiveId);
        if (row.HasReward()) {
            _giveBundle->Dispatch(row.RewardBundle);
            _showNotification->Dispatch({row.RewardBundle, RewardSource::Objective});
        }
        // A dash ends the chain. A next id that cannot run is ignored by `SetNewObjective`, which
        // ends it too.
        if (row.NextObjectiveId != "-") {
            SetNewObjective(row.NextObjectiveId);
        }
        // Needed even if a successor has already announced itself in `Run`, since a chain may end
        // here and the list is shorter all the same.
        _currentChanged->Dispatch();
    }

    void SetObjectivesIntroduced() {
        for (const auto& objective : _objectives) {
            // Opening the menu marks all running objectives as seen, which turns
            // `HasNotIntroducedObjectives` false until a new one arrives.
            objective->State().IsIntroduced = true;
        }
    }

    Inject<state::IObjectiveSystemState> _saved{this};
    Inject<IInjectionBinder> _binder{this};
    Inject<IObjectivesConfiguration> _sheet{this};
    Inject<shell::LocationContextsInitializedSignal> _locationsInitialized{this};
    Inject<SetNewObjectiveSignal> _setNewObjective{this};
    Inject<ObjectiveRewardClaimedSignal> _rewardClaimed{this};
    Inject<ObjectiveMenuOpenedSignal> _menuOpened{this};
    Inject<CurrentObjectiveChangedSignal> _currentChanged{this};
    Inject<ObjectiveCompletedSignal> _completed{this};
    Inject<GiveRewardBundleSignal> _giveBundle{this};
    Inject<ShowRewardNotificationSignal> _showNotification{this};
    std::vector<std::shared_ptr<IObjective>> _objectives;
};

} // namespace

void ObjectivesComposition::Compose() {
    Bind<IObjectiveController>().To<ObjectiveController>().ToSingleton().CrossContext();
    // The kinds have to be bound before the locations are initialized, because `FindRunnable`
    // passes over rows whose type the binder does not know.
    BindObjectiveKinds(Binder());
}

} // namespace quayvale::economy
