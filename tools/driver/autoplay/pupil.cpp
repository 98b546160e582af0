#include "driver/autoplay/pupil.h"

#include "driver/autoplay/hands.h"
#include "driver/driver.h"
#include "engine/platform/host.h"
#include "engine/ui/ui_queries.h"
#include "tutorial/presentation/stage.h"

namespace quayvale::driver {
namespace {

constexpr double LongestDemonstration = 3;
/// In pixels. Between two frames, a hand that moves further than this has jumped back to its start.
constexpr float Jump = 20;

} // namespace

bool Pupil::FollowHand() {
    const tutorial::TutorialPointerMV& hand = _stage.Hand();
    if (!hand.Enabled()) {
        return false;
    }
    const Vec2 point = hand.ScreenPosition();
    if (point.x < 0 || point.x > _driver.Host().screenSize.x) {
        _hands.PanTowards(hand.WorldPosition());
    } else if (IsDemonstrating()) {
        return ImitateDrag();
    } else {
        _hands.Tap(point);
    }
    return true;
}

bool Pupil::IsDemonstrating() const {
    return _stage.Hand().Enabled() && _stage.Hand().Animation() == tutorial::TutorialPointerMV::AnimationType::None &&
           _stage.Circle().TargetMode() == tutorial::TutorialCircleOverlayMV::TargetingMode::WorldSpace;
}

// A demonstration ends where the hand jumps back or lets go of its crate, and begins where it next sets out.
bool Pupil::ImitateDrag() {
    const tutorial::TutorialPointerMV& hand = _stage.Hand();
    const auto isCarrying = [&] {
        const tutorial::TutorialPointerContext& load = _stage.Carrying();
        return hand.CargoEnabled() || load.CargoEnabled() || load.CrateEnabled() || load.VerticalCrateEnabled();
    };
    const auto waitUntil = [&](const auto& condition) {
        return _driver.WaitUntil([&] { return !IsDemonstrating() || condition(); }, LongestDemonstration) &&
               IsDemonstrating();
    };
    if (!waitUntil(isCarrying)) {
        return true;
    }

    Vec3 end = hand.WorldPosition();
    const auto hasArrived = [&] {
        const bool goesOn = isCarrying() && glm::distance(Hands::Project(end), hand.ScreenPosition()) < Jump;
        end = goesOn ? hand.WorldPosition() : end;
        return !goesOn;
    };
    if (!waitUntil(hasArrived) || !waitUntil(isCarrying)) {
        return true;
    }
    const Vec3 start = hand.WorldPosition();
    if (!Hands::IsInReach(start) || !Hands::IsInReach(end)) {
        _hands.PanTowards(Lerp(start, end, 0.5f));
    } else if (ElementAt(Hands::Project(start)) != nullptr) {
        // A price or a marker covers the crate that the hand shows, so the player takes another one of its kind.
        return false;
    } else {
        _hands.Drag(Hands::Project(start), Hands::Project(end));
    }
    return true;
}

} // namespace quayvale::driver
