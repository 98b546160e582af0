#include "playfield/camera/camera_configuration.h"

#include "state/config/columns.h"

#include <algorithm>

namespace quayvale::playfield {

namespace {

const state::ConfigurationType<CameraConfiguration> cameraSheet("CameraConfig");

/// The sheet's pitch is 180 degrees less the angle below the horizon, as the camera is rolled over: from 90 it looks
/// straight down, and up to 180 less and less steeply, but always down at the row in front of it.
constexpr ColumnRules<float> LooksDown{.least = 90, .most = 180, .isMostExcluded = true};
/// A yaw of 180 faces the row from in front of it; a quarter turn or more either way turns the camera away from it.
constexpr ColumnRules<float> FacesTheRow{.least = 90, .most = 270, .isLeastExcluded = true, .isMostExcluded = true};

} // namespace

void CameraConfiguration::Describe(state::Columns& columns) {
    columns("ControlsCameraMovementSensitivity", MovementSensitivity, AboveZero<float>);
    columns("ControlsCameraDragInertiaDamping", InertiaDumping, NotNegative<float>);
    columns("ControlsCameraAvailableMovementTypes", AvailableMovementTypes);
    columns("ControlsCameraPresetName", PresetNames);
    columns("ControlsCameraPresetIsOrthographic", PresetIsOrthographic);
    columns("ControlsCameraPresetOrthographicSize", PresetOrthographicSize, AboveZero<float>);
    // Above the ground. How far in front of the row it may stand depends on its height and pitch, as the three
    // together choose the ground that it looks at, so its depth has no range of its own.
    columns("ControlsCameraPresetPositionY", PresetPositionY, AboveZero<float>);
    columns("ControlsCameraPresetPositionZ", PresetPositionZ);
    columns("ControlsCameraPresetRotationX", PresetRotationX, LooksDown);
    columns("ControlsCameraPresetRotationY", PresetRotationY, FacesTheRow);
    columns("ControlsCameraPresetVisibleAreaWidth", VisibleAreaWidth, AboveZero<float>);
    columns("ControlsCameraSwipeSwipeThreshold", ControlsCameraSwipeSwipeThreshold, NotNegative<float>);
    columns("ControlsCameraSwipeSwipeMinDuration", ControlsCameraSwipeSwipeMinDuration, NotNegative<float>);
    columns("ControlsCameraSwipeSwipeMaxDuration", ControlsCameraSwipeSwipeMaxDuration, NotNegative<float>);
    columns("ControlsCameraSwipeMaxAngle", ControlsCameraSwipeMaxAngle, NotNegative<float>);
}

std::vector<CameraPreset> CameraConfiguration::CameraPresets() const {
    const std::size_t count = std::min({PresetNames.size(), PresetIsOrthographic.size(), PresetOrthographicSize.size(),
                                        PresetPositionY.size(), PresetPositionZ.size(), PresetRotationX.size(),
                                        PresetRotationY.size(), VisibleAreaWidth.size()});
    std::vector<CameraPreset> presets;
    for (std::size_t i = 0; i < count; ++i) {
        presets.push_back({PresetNames[i], PresetIsOrthographic[i], PresetOrthographicSize[i], PresetPositionY[i],
                           PresetPositionZ[i], PresetRotationX[i], PresetRotationY[i], VisibleAreaWidth[i]});
    }
    return presets;
}

std::vector<CameraMovementType> CameraConfiguration::AvailableCameraMovementTypes() const {
    std::vector<CameraMovementType> types;
    for (const std::string& name : AvailableMovementTypes) {
        const auto type = ParseEnum<CameraMovementType>(name, LetterCase::Ignored).value_or(CameraMovementType::Free);
        if (std::ranges::find(types, type) == types.end()) {
            types.push_back(type);
        }
    }
    if (types.empty()) {
        types.push_back(CameraMovementType::Free);
    }
    return types;
}

} // namespace quayvale::playfield
