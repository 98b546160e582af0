/*
 * Turns the automatic player's intentions into pointer input, judged by what is on screen at that
 * moment. Tap, Drag and Slide all go through BeginGesture, which first runs the game until a
 * second has passed since the last gesture began. Press and PanTowards build on them, and one call
 * may only bring the target nearer, so a caller looks again and repeats.
 */
#include "driver/autoplay/hands.h"

#include "driver/driver.h"
#include "engine/physics/physics.h"
#include "engine/platform/application.h"
#include "engine/platform/time.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_queries.h"

namespace quayvale::driver {
namespace {

constexpr double DragSeconds = 0.35;
/// A finger that rests before it lets go leaves no inertia behind.
constexpr double SettleSeconds = 0.15;
/// Shares of the screen's width.
constexpr float EdgeMargin = 0.04f;
constexpr float LongestSlide = 0.8f;

Vec2 ScreenSize() {
    return Application::Current().ScreenSize();
}

/// A point on this column of pixels at which a touch meets neither a control nor anything on the playfield.
Vec2 FreePoint(float x) {
    Vec2 point{x, 0};
    // The first free height in this order wins. If all six are taken, the point at 0.74 is
    // returned even so.
    for (const float height : {0.22f, 0.16f, 0.28f, 0.34f, 0.8f, 0.74f}) {
        point.y = height * ScreenSize().y;
        if (ElementAt(point) == nullptr && !Physics::Raycast(Camera::Main()->ScreenPointToRay(point))) {
            break;
        }
    }
    return point;
}

} // namespace

void Hands::Rest() {
    // Even when a gesture is already allowed, the game runs on for this quarter of a second.
    constexpr int FramesToThink = Driver::FramesPerSecond / 4;
    _driver.RunFrames(Clamp(_nextGestureFrame - Time::FrameCount(), FramesToThink, Driver::FramesPerSecond));
}

void Hands::Tap(const Vec2& point) {
    BeginGesture();
    _driver.Tap(point);
}

void Hands::Drag(const Vec2& from, const Vec2& to) {
    BeginGesture();
    _driver.Drag(from, to, DragSeconds);
}

bool Hands::Press(Button* button) {
    if (button == nullptr) {
        return false;
    }
    const Vec2 middle = button->ScreenRect().Centre();
    const RectTransform* hit = ElementAt(middle);
    if (hit != nullptr && hit->Object().IsWithin(button->Object())) {
        Tap(middle);
        return true;
    }
    auto* scrollView = button->Object().GetComponentInParents<ScrollView>();
    if (scrollView == nullptr) {
        return false;
    }
    const Rect window = scrollView->ScreenRect();
    const Vec2 reach = window.Size() * 0.4f;
    // The finger moves against the button's offset, by at most 0.4 of the window, and so stays
    // inside it. If the button is 700 pixels from the centre of a window 1000 high, one slide
    // covers 400.
    Slide(window.Centre(), window.Centre() + glm::clamp(window.Centre() - middle, -reach, reach));
    return true;
}

void Hands::PanTowards(const Vec3& place) {
    const float middle = ScreenSize().x / 2;
    const float longest = LongestSlide * ScreenSize().x;
    const float travel = Clamp(middle - Project(place).x, -longest, longest);
    // Half the travel lies on either side of the middle, which keeps both ends on screen. At a
    // width of 1000, a place at x = 1700 asks for -1200, gets -800, and the finger goes from 900
    // to 100.
    const Vec2 start = FreePoint(middle - travel / 2);
    Slide(start, start + Vec2(travel, 0));
}

void Hands::TapNowhere() {
    Tap({ScreenSize().x / 2, ScreenSize().y - 2});
}

Vec2 Hands::Project(const Vec3& place) {
    return Camera::Main()->WorldToScreenPoint(place);
}

bool Hands::IsInReach(const Vec3& place) {
    const Vec2 margin(EdgeMargin * ScreenSize().x);
    return Rect{margin, ScreenSize() - margin}.Contains(Project(place));
}

Button* Hands::FindButton(const SceneObject& root, const std::function<bool(Button&)>& test) {
    for (Button* button : root.GetComponentsInChildren<Button>()) {
        if (button->IsActiveAndEnabled() && button->IsInteractable() && test(*button)) {
            return button;
        }
    }
    return nullptr;
}

Button* Hands::FindButton(const SceneObject& root, std::string_view name) {
    return FindButton(root, [name](const Button& button) { return button.Object().Name() == name; });
}

void Hands::Slide(const Vec2& from, const Vec2& to) {
    BeginGesture();
    _driver.PointerDown(from);
    _driver.PointerMove(to, DragSeconds);
    _driver.PointerMove(to, SettleSeconds);
    _driver.PointerUp();
}

void Hands::BeginGesture() {
    _driver.RunFrames(Clamp(_nextGestureFrame - Time::FrameCount(), 0, Driver::FramesPerSecond));
    // Counted from the gesture's start, so its own duration uses up part of the second.
    _nextGestureFrame = Time::FrameCount() + Driver::FramesPerSecond;
}

} // namespace quayvale::driver
