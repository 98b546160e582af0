/*
 * Presents the steps about reputation and the switch of location. Most work alike: OnEnabled
 * queues an instruction, Update suspends or releases it by what is on the screen and moves the
 * hand or circle to match, and OnFinished says closing lines or stops the hint. Steps that only
 * talk leave Update out.
 */
#include "economy/reputation/reputation.h"
#include "tutorial/module_b/overlay_processor.h"
#include "tutorial/presentation/world_map_hint.h"

namespace quayvale::tutorial::module_b {
namespace {

// The first three lines are queued when the step starts and the last two when it ends. If the
// player is quicker than the guides, the last two wait in the queue behind those not yet heard.
class UnlockingReputationOverlayProcessor final : public OverlayProcessor {
public:
    void OnEnabled() override {
        Say("ReputationUnlock_1", BoRight, Face::Happy);
        Say("ReputationUnlock_2", MaraLeft);
        Say("ReputationUnlock_3", MaraLeft, Face::Wink);
    }

private:
    void OnFinished() override {
        Say("ReputationUnlock_4", MaraLeft, Face::Happy);
        Say("ReputationUnlock_5", MaraLeft, Face::Wink);
    }
};

class OpenReputationScreenTutorialOverlayProcessor final : public OverlayProcessor {
public:
    void OnEnabled() override { _introMessage = Instruct("Open_Reputation_Screen", BoRight, Face::Wink); }

    void Update(float /*deltaTime*/) override {
        const std::optional<Vec2> button = Find().Point(PointType::ReputationScreenButton);
        // Line and hand share one condition: the button can be found, no menu is open and the
        // feature is unlocked.
        _introMessage->IsSuspended = !button || Find().IsAnyMenuActive() || !_reputation->IsFeatureUnlocked();
        if (_introMessage->IsSuspended) {
            Show().Hide();
        } else {
            // The button has a value here, because without one the line would have been suspended.
            Show().PointAtOnScreen(*button, CircleSize::Marker, HandRotation::UpsideDown);
        }
    }

private:
    Inject<economy::IReputationController> _reputation{this};
    Message _introMessage;
};

class CompanyReputationTutorialOverlayProcessor final : public OverlayProcessor {
public:
    void OnEnabled() override {
        _introMessage = Instruct("Single_Reputation_Reward", MaraRight, Face::Wink);
        // Held back until Update finds a company's row to highlight. From then on Update does not
        // suspend it again, so the line stays until the step ends.
        _introMessage->IsSuspended = true;
        Show().Hide();
    }

    void Update(float /*deltaTime*/) override {
        if (const std::optional<Vec2> row = Find().LeadingCompanyPoint(PointType::CompanyReputation)) {
            _introMessage->IsSuspended = false;
            Show().HighlightOnScreen(*row, CircleSize::Marker);
        }
    }

private:
    Message _introMessage;
};

class CompositeRewardTutorialOverlayProcessor final : public OverlayProcessor {
public:
    void OnEnabled() override { _introMessage = Instruct("Single_Reputation_Reward", MaraRight, Face::Wink); }

    void Update(float /*deltaTime*/) override {
        const std::optional<Vec2> reward = Find().Point(PointType::CompositeReward);
        // The line needs just the open screen, while the hand also needs a reward to point at.
        // With the screen open and no reward found, the line shows without the hand.
        _introMessage->IsSuspended = !Find().IsReputationScreenOpen();
        if (reward && !_introMessage->IsSuspended) {
            Show().PointAtOnScreen(*reward, CircleSize::Marker);
        } else {
            Show().Hide();
        }
    }

private:
    Message _introMessage;
};

// Has nothing to say or point at while the step runs. Its three lines are queued at the end and
// are heard during what follows.
class ProgressionBieffingTutorialOverlayProcessor final : public OverlayProcessor {
private:
    void OnFinished() override {
        Say("ProgressionBieffing_1", MaraLeft);
        Say("ProgressionBieffing_2", MaraLeft, Face::Wink);
        Say("ProgressionBieffing_3", BoRight);
    }
};

class SwitchLocationTutorialOverlayProcessor final : public OverlayProcessor {
public:
    void OnEnabled() override {
        // Must come before the hint starts, since the callback given to Start runs Update, which
        // dereferences this message.
        _introMessage = Instruct("Click_World_Map", BoRight, Face::Wink);
        _hint->Start([this] { Update(0); });
    }

    /// The line speaks of the map's button, and waits with the hand while a screen hides it.
    void Update(float /*deltaTime*/) override { _introMessage->IsSuspended = !_hint->Update(); }

private:
    void OnFinished() override { _hint->Stop(); }

    Inject<WorldMapHint> _hint{this};
    Message _introMessage;
};

} // namespace

// Ties each step to its presentation. The steps for CompanyReputation and CompositeReward use the
// same text key, and differ in when the line appears and what is marked.
void BindReputationSteps(IInjectionBinder& binder) {
    BindPresentation<UnlockingReputationOverlayProcessor>(binder, Step::EarningReputation);
    BindPresentation<OpenReputationScreenTutorialOverlayProcessor>(binder, Step::ReputationScreen);
    BindPresentation<CompanyReputationTutorialOverlayProcessor>(binder, Step::CompanyReputation);
    BindPresentation<CompositeRewardTutorialOverlayProcessor>(binder, Step::CompositeReward);
    BindPresentation<ProgressionBieffingTutorialOverlayProcessor>(binder, Step::ProgressionBrieffing);
    BindPresentation<SwitchLocationTutorialOverlayProcessor>(binder, Step::SwitchLocation);
}

} // namespace quayvale::tutorial::module_b
