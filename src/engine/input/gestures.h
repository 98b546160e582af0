#pragma once

#include "engine/core/event.h"
#include "engine/input/touch.h"
#include "engine/scene/scene.h"

namespace quayvale::inline engine {

/// Watches the fingers for one gesture.
class IGestureRecogniser {
public:
    virtual ~IGestureRecogniser() = default;
    virtual void Update(std::span<const Touch> touches) = 0;
};

/// Runs the recognisers at the start of every frame, so that a gesture is known in the frame of the touch that made it.
class Gestures final : public SceneSystem {
public:
    Gestures();

    static Gestures& Current();
    /// Takes the screen for a phone's, whatever its resolution.
    static float PixelsPerCentimetre();

    /// The recogniser lives as long as the scene.
    template <class Recogniser, class... Args>
    Recogniser& Add(Args... args) {
        return static_cast<Recogniser&>(*_recognisers.emplace_back(std::make_unique<Recogniser>(args...)));
    }

    void BeforeFrame() override;

private:
    std::vector<std::unique_ptr<IGestureRecogniser>> _recognisers;
};

/// One finger that touches and lifts, once or several times, without straying from where it first came down.
class TapRecogniser final : public IGestureRecogniser {
public:
    struct Settings {
        int taps = 1;
        /// From one press to its release, and to the next press.
        float longestSeconds = 0.5f;
        float farthestCentimetres = 1;
    };

    explicit TapRecogniser(const Settings& settings) : _settings(settings) {}

    void Update(std::span<const Touch> touches) override;

    Event<> Recognised;

private:
    Settings _settings;
    Vec2 _start{};
    float _pressedAt = 0;
    int _presses = 0;
};

/// A gesture of several fingers. It is recognised once they have moved far enough, and goes on until one comes or goes.
class ContinuousRecogniser : public IGestureRecogniser {
public:
    void Update(std::span<const Touch> touches) final;

    /// How it moved in this frame; nothing unless it is going on.
    const std::optional<float>& Change() const { return _change; }

protected:
    ContinuousRecogniser(int fewestTouches, int mostTouches, float threshold)
        : _fewestTouches(fewestTouches), _mostTouches(mostTouches), _threshold(threshold) {}

private:
    /// This frame's movement. Its y is the gesture's change; both axes count towards the threshold.
    virtual Vec2 Measure(std::span<const Touch> touches) const = 0;

    int _fewestTouches;
    int _mostTouches;
    float _threshold;
    Vec2 _travelled{};
    std::optional<float> _change;
};

/// Two fingers that turn, in degrees counter-clockwise.
class RotationRecogniser final : public ContinuousRecogniser {
public:
    explicit RotationRecogniser(float leastDegrees) : ContinuousRecogniser(2, 2, leastDegrees) {}

private:
    Vec2 Measure(std::span<const Touch> touches) const override;
};

/// Two fingers that spread, as the share by which their distance grew.
class PinchRecogniser final : public ContinuousRecogniser {
public:
    PinchRecogniser() : ContinuousRecogniser(2, 2, LeastScaleChange) {}

private:
    static constexpr float LeastScaleChange = 0.05f;

    Vec2 Measure(std::span<const Touch> touches) const override;
};

/// Fingers that slide together, in pixels upwards.
class PanRecogniser final : public ContinuousRecogniser {
public:
    PanRecogniser(int fewestTouches, int mostTouches, float leastCentimetres)
        : ContinuousRecogniser(fewestTouches, mostTouches, leastCentimetres * Gestures::PixelsPerCentimetre()) {}

private:
    Vec2 Measure(std::span<const Touch> touches) const override;
};

} // namespace quayvale::inline engine
