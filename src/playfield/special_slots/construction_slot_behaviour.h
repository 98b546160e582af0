#pragma once

#include "engine/scene/scene_object.h"

namespace quayvale::inline engine {
class Template;
}

namespace quayvale::playfield {

class ICameraTransformationProvider;

/// The building site that stands in for a special truck until it is bought. Early in the tutorial a sign hangs over it.
class ConstructionSlotBehaviour final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Puts the sign on a canvas, unless it is there already or has been stopped.
    void Initialize(SceneObject& canvas, const ICameraTransformationProvider& camera);
    /// Takes the sign away for good.
    void StopSign();
    /// Takes away for good the signs of every building site in the scene, shown or not, so that none is put up again.
    static void StopAllSigns();

private:
    void OnAttach(bool lastChance) override;
    void OnBeforeDraw() override;

    const Template* _signTemplate = nullptr;
    Handle<SceneObject> _signPosition;

    const ICameraTransformationProvider* _camera = nullptr;
    Handle<SceneObject> _sign;
    bool _isSignStopped = false;
    bool _isListed = false;
};

} // namespace quayvale::playfield
