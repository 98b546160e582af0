/*
 * Keeps the tutorial's current step, saves it and moves it on. Initialize resumes from the saved
 * step. After that the active rule drives progress: its completion runs OnStateCompleted, which
 * picks the next step, and SetState stores that step, swaps the rules and tells the listeners.
 * Update only passes time to the active rule. The requirement type near the end puts questions
 * from configuration data to the same controller.
 */
#include "shell/services/analytics/analytics.h"
#include "state/model/game_state.h"
#include "state/requirements/requirement.h"
#include "tutorial/core/state_processor.h"
#include "tutorial/core/tutorial.h"
#include "tutorial/core/tutorial_configuration.h"
#include "tutorial/core/tutorial_signals.h"
#include "tutorial/tutorial_composition.h"

#include <fmt/format.h>

namespace quayvale::tutorial {
namespace {

using Step = state::TutorialState;

/// Walks the configured order, running the rule of one step at a time and passing over steps that have none.
/// The rules are bound in locations, so the first location, never the world, must be the first to ask for it.
class TutorialController final : public ITutorialController, public Injectable {
public:
    void Initialize() override {
        // With no step saved yet, None itself is completed, which leads to the first step that has
        // a rule. SetState below then finds that step already set and does nothing.
        if (Saved().TutorialState <= Step::None) {
            OnStateCompleted();
        }
        // A saved number above Completed is cut down to it, and a saved step that has no rule
        // gives way to the next one that has.
        const Step saved = std::min(Saved().TutorialState, Step::Completed);
        SetState(saved == Step::Completed || RuleOf(saved) != nullptr ? saved : NextStepWithRule(saved));
        if (!_configuration->TutorialEnabled) {
            ForceComplete();
        }
    }

    void Update(float deltaTime) override {
        if (_activeRule != nullptr) {
            _activeRule->Update(deltaTime);
        }
    }

    Step TutorialState() const override { return _step; }
    bool IsTutorialComplete() const override { return _step >= Step::Completed; }
    // Compares the steps' numbers, not their places in the configured order. The current step is
    // not finished yet.
    bool IsStateFinished(Step step) const override { return step < _step; }
    void ForceComplete() override { SetState(Step::Completed); }

    bool IsTutorialStage1Complete() const override {
        const std::vector<int>& lastStep = _configuration->TutorialStage1CompleteStep;
        // With 7 in the first row, step 7 still answers false and step 8 true. With no row, the
        // whole tutorial has to be complete.
        return lastStep.empty() ? IsTutorialComplete() : lastStep.front() < static_cast<int>(_step);
    }

private:
    state::TutorialPersistentState& Saved() const { return _gameState->TutorialPersistentState; }

    ITutorialStateProcessor* RuleOf(Step step) const {
        const bool isBound = _instances->CanProvideInstance<ITutorialStateProcessor>(step);
        return isBound ? &_instances->GetInstance<ITutorialStateProcessor>(step) : nullptr;
    }

    Step NextStepWithRule(Step step) const {
        // Moves on at least once, so the step passed in is never the answer merely because it has
        // a rule.
        do {
            step = _configuration->NextState(step);
        } while (step < Step::Completed && RuleOf(step) == nullptr);
        return step;
    }

    void OnStateCompleted() {
        Report("completed");
        // Only the step being left is recorded; steps passed over for lack of a rule are not.
        Saved().PassedTutorialStates.push_back(_step);
        SetState(NextStepWithRule(_step));
        Report("started");
    }

    // A rule that is done as soon as it is enabled enters this again, so the later step is announced first.
    void SetState(Step step) {
        if (std::exchange(_step, step) != step) {
            // Saved before the rule is enabled: if the rule completes at once, the nested call
            // saves a later step, which a save after it would overwrite with this one.
            Saved().TutorialState = step;
            SetActiveRule(RuleOf(step));
            _stateChanged->Dispatch(step);
        }
    }

    void SetActiveRule(ITutorialStateProcessor* rule) {
        if (rule == _activeRule) {
            return;
        }
        if (_activeRule != nullptr) {
            _activeRule->OnDisabled();
            _activeRule->Completed().Unsubscribe(this, &TutorialController::OnStateCompleted);
        }
        _activeRule = rule;
        if (rule != nullptr) {
            // Subscribing comes before enabling, or a completion raised inside OnEnabled would be
            // lost. The nested call also needs _activeRule to be this rule already, to disable it.
            rule->Completed().Subscribe(this, &TutorialController::OnStateCompleted);
            rule->OnEnabled(_step);
        }
    }

    void Report(std::string_view what) {
        _analytics->ReceiveEvent(fmt::format("tutorial_{}_{}", EnumName(_step), what), "Count", 1);
    }

    Inject<IInstanceProvider> _instances{this};
    Inject<state::IGameState> _gameState{this};
    Inject<TutorialStateChangedSignal> _stateChanged{this};
    Inject<ITutorialConfiguration> _configuration{this};
    Inject<shell::IAnalyticsEventReceiver> _analytics{this};
    Step _step = Step::None;
    ITutorialStateProcessor* _activeRule = nullptr;
};

/// Lets a sheet ask whether a step, given by name or number, is finished.
class TutorialRequirement final : public state::IRequirement, public Injectable {
public:
    state::RequirementState GetRequirememtState(const state::RequirementData& data) const override {
        const std::optional<Step> step = ParseStep(data.ObservedDefinition);
        if (!step || !EqualsIgnoringCase(data.ObservedProperty, "StateFinished")) {
            return state::RequirementState::Undefined;
        }
        return data.StateFor(_tutorialController->IsStateFinished(*step));
    }

private:
    static std::optional<Step> ParseStep(std::string_view text) {
        const std::optional<std::int64_t> number = ParseInteger(text);
        // A number that does not fit an int is not cast but tried as a name.
        return number && std::in_range<int>(*number) ? static_cast<Step>(*number) : ParseEnum<Step>(text);
    }

    Inject<ITutorialController> _tutorialController{this};
};

const state::RequirementKind<TutorialRequirement> tutorialKind("Tutorial");

} // namespace

void TutorialControllerComposition::Compose() {
    Bind<ITutorialController>().To<TutorialController>().ToSingleton().CrossContext();
}

void InitializeTutorialCommand::Execute() {
    _tutorialController->Initialize();
}

} // namespace quayvale::tutorial
