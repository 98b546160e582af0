#include "engine/render/light.h"

#include "engine/assets/registry.h"
#include "engine/scene/running.h"

namespace quayvale::inline engine {
namespace {

const ComponentType<Light> lightType;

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

Sky& Sky::Current() {
    return Scene::Current().System<Sky>();
}

} // namespace quayvale::inline engine
