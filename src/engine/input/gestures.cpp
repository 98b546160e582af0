/*
 * Turns the touches of each frame into taps, turns, pinches and pans. Before the frame, the
 * input's touches go to each recogniser in turn. A tap raises its event on release, while the
 * continuous gestures share one update, which adds up what their own measure reports and publishes
 * a change once the sum reaches the threshold.
 */
#include "engine/input/gestures.h"

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/time.h"

#include <algorithm>

namespace quayvale::inline engine {
namespace {

constexpr float PhoneWidthCentimetres = 6.75f;

/// The line from the first finger to the second, in the last frame and in this.
std::pair<Vec3, Vec3> Spans(std::span<const Touch> touches) {
    const Vec2 now = touches[1].position - touches[0].position;
    // Position less delta is where a finger was a frame ago. Needs two touches, which the minimum
    // of two in its callers ensures.
    return {Vec3(now - touches[1].deltaPosition + touches[0].deltaPosition, 0), Vec3(now, 0)};
}

} // namespace

Gestures::Gestures() {
    // Systems run in the order they were made, and this one reads what the input has just taken in.
    Input::Current();
}

Gestures& Gestures::Current() {
    return Scene::Current().System<Gestures>();
}

float Gestures::PixelsPerCentimetre() {
    const Vec2 screen = Application::Current().ScreenSize();
    // The shorter side, so that turning the device changes nothing: 1080 pixels give 160 per
    // centimetre.
    return std::min(screen.x, screen.y) / PhoneWidthCentimetres;
}

void Gestures::BeforeFrame() {
    for (const auto& recogniser : _recognisers) {
        recogniser->Update(Input::Current().Touches());
    }
}

void TapRecogniser::Update(std::span<const Touch> touches) {
    if (touches.empty()) {
        return;
    }
    const Touch& touch = touches.front();
    const float reach = _settings.farthestCentimetres * Gestures::PixelsPerCentimetre();
    // Checked before the phase, so that a press too late or too far away counts as the first of a
    // new series, with its own start.
    if (Time::RealSeconds() - _pressedAt > _settings.longestSeconds || glm::distance(touch.position, _start) > reach) {
        _presses = 0;
    }
    if (touches.size() > 1) {
        _presses = 0;
    } else if (touch.phase == TouchPhase::Began) {
        _start = _presses++ == 0 ? touch.position : _start;
        _pressedAt = Time::RealSeconds();
    } else if (touch.phase == TouchPhase::Ended && _presses == _settings.taps) {
        _presses = 0;
        Recognised.Raise();
    }
}

void ContinuousRecogniser::Update(std::span<const Touch> touches) {
    const bool isSteady = std::ranges::all_of(touches, [](const Touch& touch) {
        return touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary;
    });
    // A finger that comes or goes ends the gesture even if the count stays in range, and the next
    // has to reach the threshold afresh.
    if (!isSteady || std::ssize(touches) < _fewestTouches || std::ssize(touches) > _mostTouches) {
        _travelled = {};
        _change.reset();
        return;
    }
    const Vec2 movement = Measure(touches);
    _travelled += movement;
    // Once begun, it goes on even if the sum falls back. Only this frame's part is published: two
    // pinch steps of 0.03 pass 0.05 on the second, which reports 0.03.
    if (_change || glm::length(_travelled) >= _threshold) {
        _change = movement.y;
    }
}

Vec2 RotationRecogniser::Measure(std::span<const Touch> touches) const {
    const auto [before, now] = Spans(touches);
    return {0, SignedAngle(before, now, ForwardAxis)};
}

Vec2 PinchRecogniser::Measure(std::span<const Touch> touches) const {
    const auto [before, now] = Spans(touches);
    // Fingers that were at one point have no distance to divide by. From 100 to 110 pixels gives
    // 0.1.
    return {0, before == Vec3(0) ? 0 : glm::length(now) / glm::length(before) - 1};
}

Vec2 PanRecogniser::Measure(std::span<const Touch> touches) const {
    Vec2 sum{};
    for (const Touch& touch : touches) {
        sum += touch.deltaPosition;
    }
    return sum / static_cast<float>(touches.size());
}

} // namespace quayvale::inline engine
