#pragma once

#include "playfield/camera/camera.h"
#include "state/config/configuration.h"

#include <vector>

namespace quayvale::playfield {

/// The columns of "CameraConfig".
struct CameraConfiguration final : state::IConfigurationSingleton {
    void Describe(state::Columns& columns) override;

    /// World units for a drag across the whole screen.
    float MovementSensitivity = 0;
    /// How much the glide after a drag shrinks in a second.
    float InertiaDumping = 0;
    std::vector<std::string> AvailableMovementTypes;

    // A row for each preset.
    std::vector<std::string> PresetNames;
    std::vector<bool> PresetIsOrthographic;
    std::vector<float> PresetOrthographicSize;
    std::vector<float> PresetPositionY;
    std::vector<float> PresetPositionZ;
    std::vector<float> PresetRotationX;
    std::vector<float> PresetRotationY;
    std::vector<float> VisibleAreaWidth;

    /// Pixels.
    float ControlsCameraSwipeSwipeThreshold = 0;
    /// Seconds.
    float ControlsCameraSwipeSwipeMinDuration = 0;
    float ControlsCameraSwipeSwipeMaxDuration = 0;
    /// Degrees off the horizontal.
    float ControlsCameraSwipeMaxAngle = 0;

    /// Only the rows that every preset column reaches.
    std::vector<CameraPreset> CameraPresets() const;
    /// Never empty; the first is the default. A name that is no movement type counts as `Free`.
    std::vector<CameraMovementType> AvailableCameraMovementTypes() const;
};

} // namespace quayvale::playfield
