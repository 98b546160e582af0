/*
 * Keeps the active lights and filters in running lists and works out from them how the scene is
 * lit. A component joins its list when enabled and leaves it when disabled.
 * `Illumination::Current` combines the latest light, the latest filter and the current scene's sky
 * anew at each call, so what it returns is a snapshot.
 */
#include "engine/render/light.h"

#include "engine/assets/registry.h"
#include "engine/scene/running.h"

namespace quayvale::inline engine {
namespace {

const ComponentType<Light> lightType;
const ComponentType<LightFilter> lightFilterType;

/// A scene without a light is lit from here, so that a model on a loading screen or a map is not flat.
constexpr Vec3 DefaultSunAngles{52, 55, 0};

Vec3 Rgb(const Color& color) {
    return {color.r, color.g, color.b};
}

} // namespace

Light* Light::Main() {
    return Running<Light>::Latest();
}

void Light::Describe(Fields& fields) {
    fields("color", color);
    fields("intensity", intensity);
}

void Light::OnEnabled() {
    Running<Light>::Add(this);
}

void Light::OnDisabled() {
    Running<Light>::Remove(this);
}

void LightFilter::Describe(Fields& fields) {
    fields("sun", sun);
    fields("ambient", ambient);
    fields("turn", turn);
}

void LightFilter::OnEnabled() {
    Running<LightFilter>::Add(this);
}

void LightFilter::OnDisabled() {
    Running<LightFilter>::Remove(this);
}

Sky& Sky::Current() {
    return Scene::Current().System<Sky>();
}

Illumination Illumination::Current() {
    const Light* sun = Light::Main();
    Illumination light{.sunRotation = sun != nullptr ? sun->Object().Rotation() : FromEuler(DefaultSunAngles),
                       .sunColor = Rgb(sun != nullptr ? sun->color * sun->intensity : Light::Daylight),
                       .ambientColor = Rgb(Sky::Current().ambientColor),
                       .shadowColor = Rgb(Sky::Current().shadowColor)};
    if (const LightFilter* filter = Running<LightFilter>::Latest()) {
        // The yaw stands on the left and so turns about the world's vertical, while the pitch
        // stands on the right and tilts about the sun's own x axis. Swapped, the yaw would turn
        // about the sun's own y axis, which leans as soon as the sun is pitched.
        light.sunRotation = FromEuler({0, filter->turn.y, 0}) * light.sunRotation * FromEuler({filter->turn.x, 0, 0});
        light.sunColor *= filter->sun;
        light.ambientColor *= filter->ambient;
    }
    return light;
}

} // namespace quayvale::inline engine
