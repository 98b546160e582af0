/*
 * Guides the player through module A's reputation steps and on to the world map. A typical Update
 * looks up its target through Find, hides the overlay if the target is missing or something is in
 * the way, and otherwise tells the text and points through Show. These calls are repeated for as
 * long as the situation lasts. Where a presentation remembers something between updates, OnEnabled
 * resets it, because a return to the location enables it again without disabling it first.
 */
#include "economy/reputation/reputation.h"
#include "engine/scene/scene_object.h"
#include "state/currency/currency_controller.h"
#include "tutorial/module_a/overlay_processor.h"
#include "tutorial/presentation/world_map_hint.h"

namespace quayvale::tutorial::module_a {
namespace {

/// It is said once: after a menu has hidden it, it does not come back.
class EarningReputationOverlayProcessor final : public OverlayProcessor {
public:
    // The text is told only when a train is first found, so forgetting the train lets it appear
    // again after a return to the location.
    void OnEnabled() override { _train = nullptr; }

    void Update(float /*deltaTime*/) override {
        // A menu that opens before any train is found costs nothing: the text is still to come
        // once there is a train.
        if (Find().IsAnyMenuActive()) {
            HideOverlay();
            return;
        }
        if (!_train) {
            _train = Find().TrainThatEarnsReputation();
            if (_train) {
                Tell("Earning_Reputation", TopLeft);
            }
        }
        // After a menu has hidden the text the train is still held, so nothing tells the text
        // again, and this check keeps the circle away with it.
        if (_train && Narration().IsShown()) {
            Show().HighlightMoving(_train->Position(), CircleSize::HudButton);
        }
    }

private:
    Handle<const SceneObject> _train;
};

class OpenReputationScreenTutorialOverlayProcessor final : public OverlayProcessor {
public:
    void Update(float /*deltaTime*/) override {
        const std::optional<Vec2> button = Find().Point(PointType::ReputationScreenButton);
        // The button is tested first and read only below, once all three conditions have let it
        // through.
        if (!button || Find().IsAnyMenuActive() || !_currencies->HasAnyReputationCurrency()) {
            HideOverlay();
            return;
        }
        Tell("Open_Reputation_Screen", TopLeft);
        Show().PointAtOnScreen(*button, CircleSize::Marker, HandRotation::UpsideDown);
    }

private:
    Inject<state::ICurrencyController> _currencies{this};
};

class CompanyReputationTutorialOverlayProcessor final : public OverlayProcessor {
public:
    // Update has no branch that hides, so whatever is still showing is cleared here. For the same
    // reason, text and circle stay as they are when the row is no longer found.
    void OnEnabled() override { HideOverlay(); }

    void Update(float /*deltaTime*/) override {
        if (const std::optional<Vec2> row = Find().LeadingCompanyPoint(PointType::CompanyReputation)) {
            Tell("Company_Reputation", MiddleRight);
            Show().HighlightOnScreen(*row, CircleSize::Marker);
        }
    }
};

/// Leads into the reputation screen and to the leading company's reward. It keeps the look that it has on that screen
/// until some menu has been open.
class SingleRewardTutorialOverlayProcessor final : public OverlayProcessor {
public:
    void OnEnabled() override { _hasSeenMenu = false; }

    void Update(float /*deltaTime*/) override {
        const bool inMenu = Find().IsAnyMenuActive();
        // Noted before the early return, so a menu in which nothing is shown counts as well.
        _hasSeenMenu = _hasSeenMenu || inMenu;
        const std::optional<Vec2> target = inMenu ? Find().LeadingCompanyPoint(PointType::SingleReward)
                                                  : Find().Point(PointType::ReputationScreenButton);
        // Inside a menu only the reputation screen will do. Without an achieved reward left to
        // collect there is nothing to point at in either place.
        if (!target || _reputation->AchievedUncollectedIds().empty() || (inMenu && !Find().IsReputationScreenOpen())) {
            HideOverlay();
            return;
        }
        // Before any menu has been open this is true, so the text stands at the bottom right. It
        // stays true inside the reputation screen. Once that is closed it turns false, and the
        // text moves to the top left with the hand upside down.
        const bool hasMenuLook = inMenu || !_hasSeenMenu;
        Tell("Single_Reputation_Reward", hasMenuLook ? BottomRight : TopLeft);
        Show().PointAtOnScreen(*target, CircleSize::Marker,
                               hasMenuLook ? HandRotation::Normal : HandRotation::UpsideDown);
    }

private:
    Inject<economy::IReputationController> _reputation{this};
    bool _hasSeenMenu = false;
};

class CompositeRewardTutorialOverlayProcessor final : public OverlayProcessor {
public:
    void Update(float /*deltaTime*/) override {
        const std::optional<Vec2> reward = Find().Point(PointType::CompositeReward);
        // Menus are not checked here: the point has to exist, and no notice may be showing.
        if (!reward || Find().IsNoticeShown()) {
            HideOverlay();
            return;
        }
        Tell("Composite_Reputation_Reward", TopRight);
        Show().HighlightOnScreen(*reward, CircleSize::Marker);
    }
};

class ReputationInfoTutorialOverlayProcessor final : public OverlayProcessor {
public:
    void Update(float /*deltaTime*/) override {
        const std::optional<Vec2> button = Find().Point(PointType::ReputationInfo);
        // The point alone is not enough; the reputation screen must be open too.
        if (!button || !Find().IsReputationScreenOpen()) {
            HideOverlay();
            return;
        }
        Tell("Reputation_Information", TopRight);
        Show().PointAtOnScreen(*button, CircleSize::Marker);
    }
};

class SwitchLocationTutorialOverlayProcessor final : public OverlayProcessor {
public:
    void OnEnabled() override {
        // The hint gets a way to run Update at once, so the text can follow it between regular
        // updates. On a return to the location, Start is called again with no Stop in between.
        _hint->Start([this] { Update(0); });
    }
    void OnDisabled() override { _hint->Stop(); }

    void Update(float /*deltaTime*/) override {
        if (_hint->Update()) {
            Tell("Click_World_Map", MiddleRight);
        } else {
            // Puts away the text alone, where HideOverlay would also hide what Show has put up.
            Narration().Hide();
        }
    }

private:
    Inject<WorldMapHint> _hint{this};
};

} // namespace

// Each class here serves a single step, so none of them has to ask for the current one.
void BindReputationSteps(IInjectionBinder& binder) {
    BindPresentation<EarningReputationOverlayProcessor>(binder, Step::EarningReputation);
    BindPresentation<OpenReputationScreenTutorialOverlayProcessor>(binder, Step::ReputationScreen);
    BindPresentation<CompanyReputationTutorialOverlayProcessor>(binder, Step::CompanyReputation);
    BindPresentation<SingleRewardTutorialOverlayProcessor>(binder, Step::SingleReward);
    BindPresentation<CompositeRewardTutorialOverlayProcessor>(binder, Step::CompositeReward);
    BindPresentation<ReputationInfoTutorialOverlayProcessor>(binder, Step::ReputationInfo);
    BindPresentation<SwitchLocationTutorialOverlayProcessor>(binder, Step::SwitchLocation);
}

} // namespace quayvale::tutorial::module_a
