/*
 * Decides when each step about reputation, its rewards and the change of location is over. Each
 * rule watches one condition, by polling in its update, by listening to a signal or by checking
 * once when enabled, and reports the end through Complete. The binding function at the end ties
 * the rules to their steps and picks different ones for the two modules. Rules that listen
 * directly to a signal add the listener when enabled and remove it when disabled.
 */
#include "economy/reputation/reputation.h"
#include "economy/reputation/reputation_contexts.h"
#include "economy/rewards/reward_signals.h"
#include "engine/core/log.h"
#include "engine/platform/time.h"
#include "shell/app/app_signals.h"
#include "shell/gui/gui_controllers.h"
#include "shell/gui/gui_parameters.h"
#include "shell/gui/shared_contexts.h"
#include "state/currency/currency_controller.h"
#include "tutorial/core/countdown.h"
#include "tutorial/presentation/targets.h"
#include "tutorial/rules/rule.h"

// The last chapter: reputation, its rewards, and the next location.

namespace quayvale::tutorial {
namespace {

// Time to read a text before a tap is accepted, shared by the company and composite reward rules.
constexpr int ReadingSeconds = 3;

// Tells what a request would open by the type of its context. A request without a context matches
// nothing, since casting a null pointer gives null.
template <class Context>
bool Shows(const shell::ScreenParameters& request) {
    return dynamic_cast<const Context*>(request.Context().get()) != nullptr;
}

// Polls, so a feature that was unlocked before the step began ends it on the first update.
class UnlockingReputationTutorialStateProcessor final : public Rule {
public:
    void Update(float /*deltaTime*/) override {
        if (_reputation->IsFeatureUnlocked()) {
            Complete();
        }
    }

private:
    Inject<economy::IReputationController> _reputation{this};
};

// Ends at once if the player already has some reputation currency. Otherwise it ends after a pause
// that begins when no menu is active and the feature is unlocked, so it can finish without any
// currency earned.
class EarningReputationTutorialStateProcessor final : public Rule {
public:
    void OnEnabled(Step /*step*/) override {
        if (_currencies->HasAnyReputationCurrency()) {
            Complete();
        }
    }

    void Update(float /*deltaTime*/) override {
        if (_reading.IsOver()) {
            Complete();
        } else if (!_menus->HasActiveMenu() && _reputation->IsFeatureUnlocked()) {
            // Reached again on each update until the time is over, so this relies on a repeated
            // Start leaving a running countdown alone. Once started, the countdown is checked
            // first, so a menu opened later does not hold back the end.
            _reading.Start(*_timers, StepDurationSeconds);
        }
    }

private:
    static constexpr int StepDurationSeconds = 4;

    Inject<shell::ITimerController> _timers{this};
    Inject<economy::IReputationController> _reputation{this};
    Inject<state::ICurrencyController> _currencies{this};
    Inject<shell::IMenuGuiController> _menus{this};
    Countdown _reading;
};

/// Waits for the player to open the reputation screen. The game opens and closes that screen by itself whenever the
/// location comes into view, to have it built, so only a request that is no warm-up counts.
class OpenReputationScreenTutorialStateProcessor final : public Rule {
public:
    void OnEnabled(Step /*step*/) override {
        // If the screen is already open, no request for it may follow, so the step has to end here
        // instead of listening. Outside module A this case is also logged as an error with the
        // frame number.
        if (!_targets->IsReputationScreenOpen()) {
            _createMenu->AddListener(this, &OpenReputationScreenTutorialStateProcessor::OnMenuRequested);
            return;
        }
        if (!IsModuleA()) {
            Log::Error("OpenReputationScreenTutorialStateProcessor: {0}", Time::FrameCount());
        }
        Complete();
    }

    void OnDisabled() override {
        _createMenu->RemoveListener(this, &OpenReputationScreenTutorialStateProcessor::OnMenuRequested);
    }

private:
    void OnMenuRequested(const shell::MenuRequest& request) {
        // Has to come before the other tests, since a warm-up carries the same kind of request and
        // would otherwise end the step unseen.
        if (request->IsWarmUp()) {
            return;
        }
        // Module A wants some currency to show on the screen, and its earlier step can end by time
        // alone, without any. The other module only needs the feature to be unlocked. A request
        // made too early is ignored, and the rule goes on listening.
        const bool isWorthSeeing =
            IsModuleA() ? _currencies->HasAnyReputationCurrency() : _reputation->IsFeatureUnlocked();
        if (isWorthSeeing && Shows<economy::ReputationScreenContext>(*request)) {
            Complete();
        }
    }

    Inject<shell::CreateMenuSignal> _createMenu{this};
    Inject<Targets> _targets{this};
    Inject<economy::IReputationController> _reputation{this};
    Inject<state::ICurrencyController> _currencies{this};
};

// Needs both the pause and a tap: time alone does not end it.
class CompanyReputationTutorialStateProcessor final : public Rule {
public:
    void OnEnabled(Step /*step*/) override { _reading.Start(*_timers, ReadingSeconds); }

    void Update(float /*deltaTime*/) override {
        if (_reading.IsOverAndTapped()) {
            Complete();
        }
    }

private:
    Inject<shell::ITimerController> _timers{this};
    Countdown _reading;
};

class SingleRewardTutorialStateProcessor final : public Rule {
public:
    void OnEnabled(Step /*step*/) override {
        // A reward received before the step began would send no further signal, so the list of
        // received rewards is looked at first. If it is empty, the next reward signal completes
        // the step.
        CompleteNowOrOn(!_reputation->ReceivedRewardsIds().empty(), *_rewardGiven);
    }

private:
    Inject<economy::GiveRewardBundleSignal> _rewardGiven{this};
    Inject<economy::IReputationController> _reputation{this};
};

/// Waits while the notice of the reward before it is on screen. In module A it also ends by itself.
class CompositeRewardTutorialStateProcessor final : public Rule {
public:
    void Update(float /*deltaTime*/) override {
        // Returns before anything else, so a notice holds back both the start of the reading time
        // and the completion, even if the player taps.
        if (_targets->IsNoticeShown()) {
            return;
        }
        _reading.Start(*_timers, ReadingSeconds);
        // The second countdown starts only after the first is over. In module A the step thus ends
        // by itself about 3 + 5 = 8 seconds after the notice is gone, or sooner on a tap after the
        // first 3. In the other module the second countdown is not started, so a tap is required.
        if (IsModuleA() && _reading.IsOver()) {
            _autoCompletion.Start(*_timers, AutoCompletionTimerDuration);
        }
        if (_reading.IsOverAndTapped() || _autoCompletion.IsOver()) {
            Complete();
        }
    }

private:
    static constexpr int AutoCompletionTimerDuration = 5;

    Inject<shell::ITimerController> _timers{this};
    Inject<Targets> _targets{this};
    Countdown _reading;
    Countdown _autoCompletion;
};

// Ends when the overview popup is requested. Requests for other popups are ignored.
class ReputationInfoTutorialStateProcessor final : public Rule {
public:
    void OnEnabled(Step /*step*/) override {
        _createPopup->AddListener(this, &ReputationInfoTutorialStateProcessor::Check);
    }
    void OnDisabled() override { _createPopup->RemoveListener(this, &ReputationInfoTutorialStateProcessor::Check); }

private:
    void Check(const shell::PopupRequest& request) {
        if (Shows<shell::PopupReputationOverviewContext>(*request)) {
            Complete();
        }
    }

    Inject<shell::CreatePopupSignal> _createPopup{this};
};

class ProgressionBrieffingTutorialStateProcessor final : public Rule {
public:
    void Update(float deltaTime) override {
        _timer += deltaTime;
        // The sum has to exceed the limit. With updates of 0.5 seconds, the sixth brings it to
        // exactly 3 and does not count, and the seventh completes the step.
        if (_timer > PauseSeconds) {
            Complete();
        }
    }

private:
    static constexpr float PauseSeconds = 3;

    float _timer = 0;
};

class SwitchLocationTutorialStateProcessor final : public Rule {
public:
    void OnEnabled(Step /*step*/) override {
        _switchTo->AddListener(this, &SwitchLocationTutorialStateProcessor::Check);
    }
    void OnDisabled() override { _switchTo->RemoveListener(this, &SwitchLocationTutorialStateProcessor::Check); }

private:
    void Check(int locationIndex) {
        // Index 0 is the first location, so switching back to it does not count. A switch to one
        // of the others does.
        if (locationIndex != 0) {
            Complete();
        }
    }

    Inject<shell::SwitchToLocationContextSignal> _switchTo{this};
};

} // namespace

// The same step can get a different rule in each module: earning reputation waits for currency or
// a pause in module A, and for the unlocked feature otherwise. Some steps are bound in one module
// only. A new rule for both belongs after the branch, and one that differs has to be bound in each
// part.
void BindReputationRules(IInjectionBinder& binder, TutorialModule module) {
    if (module == TutorialModule::A) {
        BindRule<EarningReputationTutorialStateProcessor>(binder, Step::EarningReputation);
        BindRule<SingleRewardTutorialStateProcessor>(binder, Step::SingleReward);
        BindRule<ReputationInfoTutorialStateProcessor>(binder, Step::ReputationInfo);
    } else {
        BindRule<UnlockingReputationTutorialStateProcessor>(binder, Step::EarningReputation);
        BindRule<ProgressionBrieffingTutorialStateProcessor>(binder, Step::ProgressionBrieffing);
    }
    BindRule<OpenReputationScreenTutorialStateProcessor>(binder, Step::ReputationScreen);
    BindRule<CompanyReputationTutorialStateProcessor>(binder, Step::CompanyReputation);
    BindRule<CompositeRewardTutorialStateProcessor>(binder, Step::CompositeReward);
    BindRule<SwitchLocationTutorialStateProcessor>(binder, Step::SwitchLocation);
}

} // namespace quayvale::tutorial
