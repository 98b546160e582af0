#pragma once

#include "engine/assets/element.h"
#include "engine/render/bounds.h"
#include "engine/scene/scene.h"

#include <deque>

namespace quayvale::driver {

/// A lawn under the game's light, for looking at models and screens without the game. Only the engine's components are
/// built there: the game's own would need a context.
class Stage final : public SceneSystem {
public:
    /// What is left out is chosen so that everything shown is in the picture.
    struct Viewpoint {
        float yaw = -25;
        float pitch = 42;
        float fieldOfView = 30;
        std::optional<float> distance;
        std::optional<Vec3> target;
    };

    static Stage& Current();

    /// A template, or a file of loose shapes. The parameters are those of an `<Include>`.
    void Show(const std::string& path, const Vec3& position, std::vector<Element::Attribute> parameters);
    void Clear();

    /// Puts the stage's camera there, and has it draw in place of the game's.
    void View(const Viewpoint& viewpoint);
    const Viewpoint& CurrentViewpoint() const { return _viewpoint; }

private:
    SceneObject& Build(const Element& written);
    Bounds ShownBounds() const;

    /// Models are known by the addresses of their elements, so these stay even when the stage is cleared.
    std::deque<Element> _elements;
    std::vector<Handle<SceneObject>> _shown;
    Handle<SceneObject> _lawn;
    Handle<SceneObject> _camera;
    Viewpoint _viewpoint;
};

} // namespace quayvale::driver
