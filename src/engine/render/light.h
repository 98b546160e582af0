#pragma once

#include "engine/core/color.h"
#include "engine/scene/scene.h"

namespace quayvale::inline engine {

/// The sun. It shines along its object's +z; of the active lights, the one that became active last counts.
/// With these defaults, and the sky's, a sunlit level surface shows about the colour it was given.
class Light final : public Component {
public:
    static constexpr Color Daylight{1, 0.95f, 0.84f, 1};

    static Light* Main();

    void Describe(Fields& fields) override;

    Color color = Daylight;
    float intensity = 1;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// Colours the light of a place, whatever the sun and the sky are set to. Of the active ones, the one that became
/// active last counts.
class LightFilter final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Multiply the sun's light and the ambient light, channel by channel. They may be above 1.
    Vec3 sun{1};
    Vec3 ambient{1};
    /// Degrees added to the sun's pitch and yaw.
    Vec2 turn{};

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// The two shading colours that hold for everything drawn, whichever light is on.
struct Sky final : SceneSystem {
    static Sky& Current();

    /// Reaches every surface: fully from above, less from the side.
    Color ambientColor{0.66f, 0.69f, 0.76f, 1};
    /// The hue of the shade. How dark it is follows from the ambient colour alone.
    Color shadowColor{0.44f, 0.52f, 0.78f, 1};
};

/// What the sun, the sky and the filter come to together.
struct Illumination {
    static Illumination Current();

    Quat sunRotation{};
    Vec3 sunColor{};
    Vec3 ambientColor{};
    Vec3 shadowColor{};
};

} // namespace quayvale::inline engine
