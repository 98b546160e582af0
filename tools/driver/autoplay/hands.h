#pragma once

#include "engine/core/math.h"

#include <functional>

namespace quayvale::inline engine {
class Button;
class SceneObject;
} // namespace quayvale::inline engine

namespace quayvale::driver {

class Driver;

/// The automatic player's only way to act: taps and drags, at most one a second.
class Hands {
public:
    explicit Hands(Driver& driver) : _driver(driver) {}

    /// Waits until the next gesture is allowed. Decide after it, since the game moves on meanwhile.
    void Rest();

    void Tap(const Vec2& point);
    void Drag(const Vec2& from, const Vec2& to);
    /// Taps the button, or scrolls towards it if it is out of view. False if there is none, or it cannot be reached.
    bool Press(Button* button);
    /// Moves the camera by one drag, so that this place comes nearer to the middle of the screen.
    void PanTowards(const Vec3& place);
    /// Taps where nothing will come of it, as one does to go on.
    void TapNowhere();

    /// Of the location on screen.
    static Vec2 Project(const Vec3& place);
    /// Far enough from the edges to work there.
    static bool IsInReach(const Vec3& place);
    /// The first button below `root` that is switched on, interactable and passes the test.
    static Button* FindButton(const SceneObject& root, const std::function<bool(Button&)>& test);
    static Button* FindButton(const SceneObject& root, std::string_view name);

private:
    void Slide(const Vec2& from, const Vec2& to);
    void BeginGesture();

    Driver& _driver;
    int _nextGestureFrame = 0;
};

} // namespace quayvale::driver
