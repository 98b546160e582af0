#pragma once

#include "engine/animation/easing.h"
#include "engine/scene/scene_object.h"

namespace quayvale::inline engine {

BOOST_DEFINE_ENUM_CLASS(LoopType, Restart, Yoyo)

/// A change over time that runs by itself, on the plain frame time, between the frame and the late frame.
/// It goes on while its target is inactive and dies with it. A `Tween` is only a handle: drop it and the change still
/// runs, and an empty or finished one may be killed without harm.
///
///     _slide = Tween::MoveX(camera, x, 0.3f).SetEase(EaseType::QuadraticOut).OnComplete([this] { Arrive(); });
class Tween {
public:
    static constexpr int Endless = -1;

    Tween() = default;

    /// Calls `apply` with the eased progress, from 0 to 1.
    static Tween Run(const Trackable& target, float seconds, std::function<void(float)> apply);

    /// Calls `set` with the values between two numbers, vectors or colours.
    template <class T, class Setter>
    static Tween Value(const Trackable& target, T from, T to, float seconds, Setter set) {
        return Run(target, seconds, [=](float progress) { set(LerpUnclamped(from, to, progress)); });
    }

    /// Does nothing for a while: a pause in a sequence, or a delayed call with `OnComplete`.
    static Tween Wait(const Trackable& target, float seconds);

    // These start from wherever the object is when the delay is over.
    static Tween MoveX(SceneObject& object, float worldX, float seconds);
    static Tween Scale(SceneObject& object, const Vec3& to, float seconds);
    /// Swings out by `degrees` and back, ever less. `elasticity` is how far it swings to the other side, from 0 to 1.
    static Tween PunchRotation(SceneObject& object, const Vec3& degrees, float seconds, int vibrations,
                               float elasticity);

    /// Moves at an even pace along the Catmull-Rom spline through the world points.
    static Tween Path(SceneObject& object, std::span<const Vec3> points, float seconds, int pointsPerSegment = 10);

    /// Takes the steps over and runs them one after another.
    static Tween Sequence(const Trackable& target, std::initializer_list<Tween> steps);

    /// Linear unless set.
    Tween SetEase(EaseType ease) const;
    Tween SetDelay(float seconds) const;
    /// How often it runs in all, or `Endless`. A sequence always restarts.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween OnComplete(std::function<void()> callback) const;

    /// Stops where it stands, without completing.
    void Kill() const;
    bool IsPlaying() const;

private:
    struct State;
    class System;

    explicit Tween(const std::shared_ptr<State>& state) : _state(state) {}

    template <class Change>
    Tween Edit(Change change) const;

    std::weak_ptr<State> _state;
};

} // namespace quayvale::inline engine
