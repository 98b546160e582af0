/*
 * Plays turn by turn: a turn goes to the screen on top if there is one, and otherwise to the first
 * of several activities that finds something to do. What a turn begins is often finished by a
 * later one, as when a tap opens a menu or the map and UseScreen() then chooses in it. Some state
 * therefore lasts between turns: the count of turns spent on screens, the destination for the map,
 * the segment being worked, and the attempts that have aims put off when they keep failing.
 */
#include "driver/autoplay/autoplayer.h"

#include "driver/autoplay/pupil.h"
#include "driver/driver.h"
#include "driver/game_probe.h"
#include "economy/objectives/objectives.h"
#include "economy/reputation/reputation.h"
#include "economy/upgrades/upgrade_menu.h"
#include "economy/upgrades/upgrade_menu_context.h"
#include "engine/binding/context_holder.h"
#include "engine/platform/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_queries.h"
#include "framework/mvc/context.h"
#include "playfield/location/location_context_facade.h"
#include "shell/app/context_controller.h"
#include "shell/gui/popups.h"
#include "state/model/game_state.h"
#include "state/offers/offer.h"
#include "tutorial/core/tutorial_configuration.h"
#include "tutorial/presentation/stage.h"

#include <ranges>

namespace quayvale::driver {
namespace {

using Step = state::TutorialState;

/// While it is on a screen or in a location anyway, the player buys what weighs up to this much more than the lightest.
constexpr double Convenience = 2.5;
constexpr int MovesPerVisitToASegment = 10;
// The count is raised before it is compared, so a screen that heeds this limit gets 29 turns, and
// the thirtieth presses "Close".
constexpr int MostTurnsOnAScreen = 30;
constexpr int MostAttempts = 7;
constexpr int PutOffFrames = 15 * Driver::FramesPerSecond;

template <class T>
T& Service(const Survey& location) {
    return location.Context().Binder().GetInstance<T>();
}

/// The popup that takes the input, or else the open menu.
const SceneObject* TopScreen() {
    const std::vector<Canvas*> canvases = Canvas::Shown();
    // Searched from the last canvas backwards, so the last popup or menu shown wins. A popup that
    // closes by itself is passed over, and the turn goes to whatever lies beneath it.
    for (const Canvas* canvas : std::views::reverse(canvases)) {
        const SceneObject& screen = canvas->Object();
        const bool isNotice = screen.GetComponent<shell::PopupSelfClosingMV>() != nullptr;
        if (!isNotice &&
            (screen.GetComponent<shell::PopupMV>() != nullptr || screen.GetComponent<shell::MenuMV>() != nullptr)) {
            return &screen;
        }
    }
    return nullptr;
}

Survey SurveyOf(int index) {
    const auto& locations = MVCSSContext::First()->Binder().GetInstance<shell::IContextController>().LocationContexts();
    // The index is a position in the list, while OpenLocations() passes a LocationIndex(), so the
    // two must agree.
    return {dynamic_cast<MVCSSContext&>(*locations.at(index)), index};
}

// Buttons of one name can stand in several places, so the right one is told by its distance on the
// screen from the projected place. With a scale factor of 2, its centre must lie within 140 of
// that point.
Button* ButtonNear(const Survey& here, std::string_view name, const Vec3& place) {
    constexpr float Nearness = 70;
    return Hands::FindButton(here.Context().GetContextView(), [&](Button& button) {
        const Vec2 gap = button.ScreenRect().Centre() - Hands::Project(place);
        return button.Object().Name() == name && glm::length(gap) < Nearness * Canvas::ScaleFactor();
    });
}

// In these steps the tutorial is moved on by TapNowhere(), both in the location and on the
// reputation screen, and not by following the hand.
bool IsReadingStep(Step step) {
    return step == Step::SpecialTruckBonus || step == Step::CompanyReputation || step == Step::CompositeReward;
}

} // namespace

void Autoplayer::Play(double seconds) {
    PlayUntil([] { return false; }, seconds);
}

bool Autoplayer::PlayUntil(const std::function<bool()>& condition, double seconds) {
    const int lastFrame = Time::FrameCount() + Saturate<int>(seconds * Driver::FramesPerSecond);
    // The condition is asked before the time, so one that already holds gives true without a turn,
    // even for zero seconds. The time is only looked at between turns, so the last turn may run
    // past it.
    while (!condition()) {
        if (Time::FrameCount() >= lastFrame || _driver.HasQuit()) {
            return false;
        }
        TakeTurn();
        _hands.Rest();
    }
    return true;
}

void Autoplayer::TakeTurn() {
    if (const SceneObject* screen = TopScreen()) {
        UseScreen(*screen);
        return;
    }
    // Only a turn without a screen resets this. A popup that follows straight upon another goes on
    // with the same count.
    _turnsOnScreen = 0;
    if (const std::optional<int> shown = ShownLocation()) {
        const Survey here = SurveyOf(*shown);
        // A location that a sheet has left with nothing open is no place to travel to.
        const std::vector<Survey> open = OpenLocations();
        // The first call to answer true ends the turn, so the order is the priority.
        // FollowTutorial() has to come first because it sets _makesShownDragItself, which is read
        // right after it and again in MoveCargo(). With nothing to buy, the player travels to the
        // last open location: from 0 to 1 if both are open.
        FollowTutorial() || (_makesShownDragItself && MoveCargo(here)) || Collect(here) || OpenPadlock(here) ||
            Shop(here) || (!open.empty() && here.Index() != open.back().Index() && TravelTo(open.back().Index())) ||
            MoveCargo(here);
    }
}

void Autoplayer::UseScreen(const SceneObject& screen) {
    const auto press = [&](std::string_view name) { return _hands.Press(Hands::FindButton(screen, name)); };
    const std::string& name = screen.Name();
    bool isBusy = ++_turnsOnScreen < MostTurnsOnAScreen;
    if (name.starts_with("GDPRPopupMV")) {
        isBusy = press("Accept");
    } else if (name.starts_with("WorldMapOverlayMV")) {
        // The buttons count from one, so destination 0 presses "Location1". During SwitchLocation
        // it is "Location2", whatever destination was set before.
        isBusy =
            isBusy && press(fmt::format("Location{}", (TutorialStep() == Step::SwitchLocation ? 1 : _destination) + 1));
    } else if (const auto* upgradeMenu = screen.GetComponent<economy::UpgradeMenuMV>()) {
        isBusy = isBusy && UseUpgradeScreen(screen, *upgradeMenu->Context());
    } else if (name.starts_with("ReputationScreenMV")) {
        isBusy = isBusy && UseReputationScreen(screen);
    } else if (name.starts_with("DroneAssignmentMV")) {
        isBusy = isBusy && UseDroneScreen(screen);
    } else if (name.starts_with("ProfitBoosterMenuMV")) {
        isBusy = isBusy && FollowTutorial();
    } else {
        // One press a turn, without regard to the turn limit. The screen is closed once neither
        // button can be pressed.
        isBusy = press("Collect") || press("Claim");
    }
    if (!isBusy) {
        press("Close");
    }
}

bool Autoplayer::UseUpgradeScreen(const SceneObject& screen, const economy::UpgradeMenuContext& context) {
    const auto* crane = dynamic_cast<const economy::ITimedUpgradableEntity*>(context.UpgradableEntity.Get());
    // Time for a crane goes before its next level. Other entities fail the cast and go straight on
    // to the upgrade.
    if (const economy::TimeAddEntry* time = crane != nullptr ? Survey::TimeToBuy(*crane) : nullptr) {
        return _hands.Press(Hands::FindButton(screen, [&](const Button& button) {
            const auto row = button.Object().GetComponentInParents<ContextHolder>()->ContextAs<economy::TimeAddEntry>();
            return row && row->TimeAddOffer == time->TimeAddOffer;
        }));
    }
    if (!context.UpgradeOffer || context.LevelMaxed() || !context.IsAffordable()) {
        // The caller closes the menu after this. Remembering the offer keeps FollowTutorial() from
        // following the hand straight back here while the money is still short; in any other step
        // the memory is cleared.
        _hintedUpgrade = TutorialStep() == Step::TrainConveyor ? context.UpgradeOffer : nullptr;
        return false;
    }
    return FollowTutorial() || (IsWorthBuyingNow({Want::Kind::Upgrade, context.UpgradeOffer}, Wants()) &&
                                _hands.Press(Hands::FindButton(screen, "Upgrade")));
}

bool Autoplayer::UseReputationScreen(const SceneObject& screen) {
    if (IsReadingStep(TutorialStep())) {
        _hands.TapNowhere();
        return true;
    }
    return FollowTutorial() || _hands.Press(Hands::FindButton(screen, "Reward"));
}

/// Fuses what it can, and then takes the best drone that is free.
bool Autoplayer::UseDroneScreen(const SceneObject& screen) {
    const auto isSet = [](const Button& button, std::string_view flag) {
        // The flag is looked up by its name in the button's context, so the strings below must
        // match the names of members there.
        return button.Object().GetComponentInParents<ContextHolder>()->FindMember(flag)->Read().As<bool>();
    };
    // If the first turn fuses, the second picks a drone and the third closes the screen. If there
    // is nothing to fuse, the first turn already picks one.
    if (_turnsOnScreen > 2) {
        return false;
    }
    return (_turnsOnScreen == 1 && _hands.Press(Hands::FindButton(screen, "Fuse"))) ||
           _hands.Press(Hands::FindButton(screen, [&](const Button& button) {
               return button.Object().Name().starts_with("Drone ") && !isSet(button, "Assigned") &&
                      !isSet(button, "IsUsedByOthers");
           }));
}

bool Autoplayer::FollowTutorial() {
    const std::optional<int> shown = ShownLocation();
    if (!shown || TutorialStep() == Step::Completed) {
        return false;
    }
    const Survey here = SurveyOf(*shown);
    const auto& stage = Service<tutorial::Stage>(here);
    if (IsReadingStep(TutorialStep()) && TopScreen() == nullptr) {
        _hands.TapNowhere();
        return true;
    }
    if (TutorialStep() == Step::ReputationInfo && TopScreen() == nullptr) {
        return _hands.Press(Hands::FindButton(here.Context().GetContextView(), "Reputation"));
    }
    // While the player saves up, the hand is ignored and the answer is false, so that the turn can
    // go to collecting or moving cargo, which earn the money.
    const bool savesUp = _hintedUpgrade && _hintedUpgrade->IsActual() && !_hintedUpgrade->IsAffordable();
    const bool isFollowed = !savesUp && Pupil(_driver, _hands, stage).FollowHand();
    _makesShownDragItself = !isFollowed && !savesUp && stage.Hand().Enabled();
    return isFollowed;
}

bool Autoplayer::Collect(const Survey& here) {
    // The address only identifies the aim for the count of attempts. The attempt is counted before
    // the press, so a button that cannot be found also leads to the aim being put off.
    const auto open = [&](const void* aim, std::string_view button) {
        if (IsPutOff(aim)) {
            return false;
        }
        Attempt(aim);
        return _hands.Press(Hands::FindButton(here.Context().GetContextView(), button));
    };
    const auto& objectives = Service<economy::IObjectiveController>(here);
    if (_hands.Press(Hands::FindButton(here.Context().GetContextView(),
                                       [](Button& button) {
                                           return button.Object().Name() == "Claim" &&
                                                  button.Object().GetComponentInParents<shell::OverlayMV>() != nullptr;
                                       })) ||
        (objectives.HasCompletedObjectives() && open(&objectives, "Objectives"))) {
        return true;
    }

    const auto& reputation = Service<economy::IReputationController>(here);
    const bool hasReward = std::ranges::any_of(reputation.AchievedUncollectedIds(), [&](int id) {
        return !reputation.IsRewardComposite(id) && reputation.IsRewardForLocation(id, here.Index());
    });
    // Steps are compared by their order in the enumeration, here and in the other checks of what
    // has been taught.
    if (hasReward && TutorialStep() > Step::SingleReward && open(&reputation, "Reputation")) {
        return true;
    }
    const SceneObject* droneBase = here.DroneBaseThatCalls();
    return droneBase != nullptr && TapEntity(*droneBase);
}

bool Autoplayer::OpenPadlock(const Survey& here) {
    const std::optional<Vec3> padlock = here.Padlock();
    if (!padlock || IsPutOff(&here.Context())) {
        return false;
    }
    Attempt(&here.Context());
    // Panning uses the turn and counts as an attempt as well, so a padlock far away is approached
    // over several turns within the same limit.
    if (!Hands::IsInReach(*padlock) || !_hands.Press(ButtonNear(here, "Padlock", *padlock))) {
        _hands.PanTowards(*padlock);
    }
    return true;
}

bool Autoplayer::Shop(const Survey& here) {
    const std::vector<Want> wants = Wants();
    for (const Want& want : wants) {
        // The whole list is passed, with the wants of other locations, because a purchase here is
        // weighed against the lightest one anywhere.
        if (want.location == here.Index() && IsWorthBuyingNow(want, wants) && Buy(here, want)) {
            return true;
        }
    }
    const bool isElsewhere = !wants.empty() && wants.front().location != here.Index();
    return isElsewhere && wants.front().offer->IsAffordable() && TravelTo(wants.front().location);
}

bool Autoplayer::Buy(const Survey& here, const Want& want) {
    if (want.entity != nullptr) {
        // This only taps the entity. The purchase itself is made in UseUpgradeScreen() on a later
        // turn, once the menu is open.
        return TapEntity(*want.entity);
    }
    Attempt(want.offer.get());
    if (!Hands::IsInReach(want.place) || !_hands.Press(ButtonNear(here, "UnlockButton", want.place))) {
        _hands.PanTowards(want.place);
    }
    return true;
}

bool Autoplayer::TapEntity(const SceneObject& entity) {
    if (IsPutOff(&entity)) {
        return false;
    }
    if (const std::optional<Vec2> point = Survey::TapPoint(entity)) {
        Attempt(&entity);
        _hands.Tap(*point);
        return true;
    }
    // One that is level with the camera and still cannot be tapped is a vehicle on the road.
    constexpr float MiddleDepth = 14;
    const Vec3 abreast{entity.Position().x, 0, MiddleDepth};
    if (Hands::IsInReach(abreast)) {
        // No attempt is counted here, so a vehicle is not put off for being out of reach and can
        // be tapped when it comes back.
        return false;
    }
    Attempt(&entity);
    _hands.PanTowards(abreast);
    return true;
}

bool Autoplayer::TravelTo(int location) {
    // This only opens the map, where UseScreen() reads the destination on a later turn. A location
    // must be shown, since the optional is dereferenced unchecked.
    _destination = location;
    return _hands.Press(Hands::FindButton(SurveyOf(*ShownLocation()).Context().GetContextView(), "WorldMap"));
}

/// Works through one segment for a while, and then goes on to the next along the row that has something to do.
/// A kind of drag that the tutorial has yet to teach is left for its hand to show, unless its hand shows one that
/// cannot be copied.
bool Autoplayer::MoveCargo(const Survey& here) {
    std::vector<Move> moves = here.Moves();
    const bool showsSecondDrag = Service<tutorial::ITutorialConfiguration>(here).Module == tutorial::TutorialModule::B;
    std::erase_if(moves, [&, step = TutorialStep()](const Move& move) {
        // Normally a move is allowed only after the step that teaches it: one taught in step 5 is
        // left out up to step 5 and allowed from 6. When the player has to make the shown drag
        // itself, only moves taught in the current step remain.
        const bool isUntaught = _makesShownDragItself ? move.taughtIn != step : step <= move.taughtIn;
        return isUntaught || (step == Step::SecondLaneCargoDrag && showsSecondDrag) ||
               (step == Step::MarkedCargoDrag && move.isSpecial);
    });
    if (moves.empty()) {
        return false;
    }
    // False sorts before true, so special moves lead within their segment. The search for the next
    // segment below needs this order by segment.
    std::ranges::stable_sort(moves, {}, [](const Move& move) { return std::pair(move.segment, !move.isSpecial); });
    if (_movesInSegment >= MovesPerVisitToASegment || std::ranges::count(moves, _workingSegment, &Move::segment) == 0) {
        // Finds the first move of a higher segment, or wraps round to the lowest. With moves in
        // segments 0, 2 and 3, segment 2 is followed by 3, and 3 by 0.
        const auto next = std::ranges::upper_bound(moves, _workingSegment, {}, &Move::segment);
        _workingSegment = (next != moves.end() ? *next : moves.front()).segment;
        _movesInSegment = 0;
    }

    // Turns that only pan are counted too, so a visit is ten turns and not ten drags.
    ++_movesInSegment;
    for (const Move& move : moves) {
        // Both ends must be in reach, and no interface element may cover the start, or the drag
        // would land on that element and not on the cargo.
        if (move.segment == _workingSegment && Hands::IsInReach(move.from) && Hands::IsInReach(move.to) &&
            ElementAt(Hands::Project(move.from)) == nullptr) {
            _hands.Drag(Hands::Project(move.from), Hands::Project(move.to));
            return true;
        }
    }
    _hands.PanTowards(Survey::MiddleOf(moves, _workingSegment));
    return true;
}

std::vector<Survey> Autoplayer::OpenLocations() const {
    std::vector<Survey> open;
    const auto& contexts = MVCSSContext::First()->Binder().GetInstance<shell::IContextController>();
    for (const playfield::ILocationContextFacade* location : contexts.LocationContexts()) {
        // The tutorial takes the player to the second location itself.
        const bool mayGo = location->LocationIndex() == 0 || TutorialStep() == Step::Completed;
        if (const Survey survey = SurveyOf(location->LocationIndex()); mayGo && survey.IsOpen()) {
            open.push_back(survey);
        }
    }
    return open;
}

/// The lightest first. What the tutorial has yet to teach is left for its hand to point at.
std::vector<Want> Autoplayer::Wants() const {
    std::vector<Want> wants;
    for (const Survey& location : OpenLocations()) {
        std::ranges::copy(location.Wants(), std::back_inserter(wants));
    }
    // A want without an entity passes null here, which is not put off, because Attempt() is only
    // given real addresses.
    std::erase_if(wants, [&](const Want& want) { return IsPutOff(want.offer.get()) || IsPutOff(want.entity); });
    std::ranges::stable_sort(wants, {}, &Want::Weight);
    return wants;
}

bool Autoplayer::IsWorthBuyingNow(const Want& want, const std::vector<Want>& wants) const {
    const Step step = TutorialStep();
    const bool isTaught = step > (want.kind == Want::Kind::Unlock ? Step::CranePurchase : Step::ConveyorUpgrade);
    if (!isTaught || step == Step::MajorLevelUpgrade || !want.offer->IsAffordable()) {
        return false;
    }
    // The list must be sorted by weight for this to find the lightest. Wants that weigh nothing
    // are skipped as a measure, yet pass the comparison below themselves.
    const auto lightest = std::ranges::find_if(wants, [](const Want& other) { return other.Weight() > 0; });
    const bool savesUp = lightest != wants.end() && !lightest->offer->IsAffordable();
    // If the lightest weighs 4 and can be paid for, anything up to 10 is bought along with it. If
    // it cannot be paid for yet, only wants up to 4 are, so that dearer ones do not eat the
    // savings.
    return lightest == wants.end() || want.Weight() <= lightest->Weight() * (savesUp ? 1 : Convenience);
}

Step Autoplayer::TutorialStep() const {
    // Read afresh at each call, so a step that ends in the middle of a turn is noticed at once. A
    // game state must be loaded.
    return LoadedGameState()->TutorialPersistentState.TutorialState;
}

void Autoplayer::Attempt(const void* aim) {
    // Only attempts in a row add up: aiming at one thing twice, at another, and at the first again
    // counts 1, 2, 1, 1.
    _attempts = std::exchange(_aim, aim) == aim ? _attempts + 1 : 1;
    if (_attempts >= MostAttempts) {
        // Entries that have run out are dropped before a new one is added, so the map does not
        // keep growing. Clearing the aim afterwards lets the count start from 1 when the wait is
        // over.
        std::erase_if(_putOffUntilFrame, [this](const auto& entry) { return !IsPutOff(entry.first); });
        _putOffUntilFrame[aim] = Time::FrameCount() + PutOffFrames;
        _aim = nullptr;
    }
}

bool Autoplayer::IsPutOff(const void* aim) const {
    const auto found = _putOffUntilFrame.find(aim);
    return found != _putOffUntilFrame.end() && found->second > Time::FrameCount();
}

} // namespace quayvale::driver
