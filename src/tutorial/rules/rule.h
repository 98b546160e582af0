#pragma once

#include "economy/objectives/objective_signals.h"
#include "tutorial/core/state_processor.h"
#include "tutorial/core/step_binding.h"
#include "tutorial/core/tutorial_configuration.h"

namespace quayvale::playfield {
class ISegmentQuery;
}

namespace quayvale::tutorial {

/// The base of the steps' rules. Most of them complete at once for a player who is ahead of the tutorial, and otherwise
/// wait for any event of the right kind, not only for the one that the hand points at.
class Rule : public ITutorialStateProcessor, public Injectable {
public:
    Event<>& Completed() final { return _completed; }
    void Update(float /*deltaTime*/) override {}
    void OnDisabled() override {}
    void OnEnabled(Step /*step*/) override {}

    /// Has no effect while another step is the current one.
    void Complete() { _completed.Raise(); }

protected:
    /// Answers whether it has to wait. A one-time listener runs after the game's own, so the next step sees their work.
    template <class SignalClass>
    bool CompleteNowOrOn(bool isDone, SignalClass& signal) {
        if (isDone) {
            Complete();
        } else {
            signal.AddOnce(this, &Rule::Complete);
        }
        return !isDone;
    }

    /// Only module B sets objectives.
    void StartObjective(std::string id) const;
    bool IsModuleA() const { return _configuration->Module == TutorialModule::A; }
    playfield::ISegmentQuery& Location() const { return *_segmentQuery; }

private:
    Inject<ITutorialConfiguration> _configuration{this};
    Inject<playfield::ISegmentQuery> _segmentQuery{this};
    Inject<economy::SetNewObjectiveSignal> _setNewObjective{this};
    Event<> _completed;
};

template <class Implementation, class... Steps>
void BindRule(IInjectionBinder& binder, Steps... steps) {
    BindSteps<ITutorialStateProcessor, Implementation>(binder, {steps...});
}

// The tutorial's three chapters.
void BindYardRules(IInjectionBinder& binder, TutorialModule module);
void BindShippingRules(IInjectionBinder& binder, TutorialModule module);
void BindReputationRules(IInjectionBinder& binder, TutorialModule module);

} // namespace quayvale::tutorial
