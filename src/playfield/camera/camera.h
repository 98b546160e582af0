#pragma once

#include "engine/core/enum.h"
#include "engine/core/math.h"

#include <optional>
#include <span>
#include <string>

namespace quayvale::inline engine {
class Camera;
}

namespace quayvale::inline framework {
class IInputState;
}

namespace quayvale::state {
enum class SegmentType;
}

namespace quayvale::playfield {

class ISegmentMediator;

/// How the player moves along the row: by dragging, with inertia, or by swiping from one stop to the next.
BOOST_DEFINE_ENUM_CLASS(CameraMovementType, None, Free, Swipe)

/// One way of looking at the playfield.
struct CameraPreset {
    std::string Name;
    bool IsOrthographic = false;
    float OrthographicSize = 0;
    float PositionY = 0;
    float PositionZ = 0;
    float RotationX = 0;
    float RotationY = 0;
    /// World units across a portrait screen, at the ground.
    float VisibleAreaWidth = 0;
};

/// All that the picture of the world depends on: while it is the same, every point of the world is drawn where it was.
struct CameraView {
    Vec3 position{};
    Quat rotation{};
    bool orthographic = false;
    float fieldOfView = 0;
    float orthographicSize = 0;
    Vec2 screen{};

    bool operator==(const CameraView&) const = default;
};

/// Converts between the world and the picture of it, for everything that is drawn over a place on the playfield.
/// The third component of a screen or viewport point is its depth.
class ICameraTransformationProvider {
public:
    virtual ~ICameraTransformationProvider() = default;

    virtual Vec3 CameraPosition() const = 0;
    virtual Vec3 ScreenToWorldSpace(const Vec3& screenPoint) const = 0;
    virtual Vec2 WorldToScreenSpace(const Vec3& worldPoint) const = 0;
    virtual Vec3 ViewportToWorldSpace(const Vec3& viewportPoint) const = 0;
    virtual Vec3 WorldSpaceToViewportSpace(const Vec3& worldPoint) const = 0;
    virtual Vec3 ViewportToScreenSpace(const Vec3& viewportPoint) const = 0;
    virtual Ray ScreenPointToRay(const Vec2& screenPoint) const = 0;
    /// Nothing where it cannot be told, and what is worked out from the picture is then worked out anew.
    virtual std::optional<CameraView> CurrentView() const { return std::nullopt; }
};

/// Takes the input that no screen, tap or cargo drag has used.
class ICameraMovementHandler {
public:
    virtual ~ICameraMovementHandler() = default;

    virtual void UpdateInput(IInputState& input) = 0;
};

/// A location's camera, which travels along the row of segments. It has no scene camera before `Initialize`.
class ICameraController : public ICameraTransformationProvider, public ICameraMovementHandler {
public:
    virtual std::span<const CameraPreset> Presets() const = 0;
    /// One of `Presets`; none if there are none.
    virtual const CameraPreset* ActivePreset() const = 0;

    virtual CameraMovementType ActiveMovementType() const = 0;
    /// Also saves the choice.
    virtual void SetActiveMovementType(CameraMovementType type) = 0;
    virtual std::span<const CameraMovementType> AvailableMovementTypes() const = 0;

    /// The segment whose middle is nearest; none before the segments are laid out.
    virtual ISegmentMediator* CurrentSegmentPointingTo() const = 0;
    virtual state::SegmentType CurrentSegmentTypePointingTo() const = 0;
    virtual Camera* GetCurrentCamera() const = 0;

    virtual void Initialize() = 0;
    virtual void Update(float deltaTime) = 0;
};

} // namespace quayvale::playfield
