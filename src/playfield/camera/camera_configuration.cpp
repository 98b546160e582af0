#include "playfield/camera/camera_configuration.h"

#include "state/config/columns.h"

#include <algorithm>

namespace quayvale::playfield {

const state::ConfigurationType<CameraConfiguration> cameraSheet("CameraConfig");

void CameraConfiguration::Describe(state::Columns& columns) {
    columns("ControlsCameraMovementSensitivity", MovementSensitivity);
    columns("ControlsCameraDragInertiaDamping", InertiaDumping);
    columns("ControlsCameraAvailableMovementTypes", AvailableMovementTypes);
    columns("ControlsCameraPresetName", PresetNames);
    columns("ControlsCameraPresetIsOrthographic", PresetIsOrthographic);
    columns("ControlsCameraPresetOrthographicSize", PresetOrthographicSize);
    columns("ControlsCameraPresetPositionY", PresetPositionY);
    columns("ControlsCameraPresetPositionZ", PresetPositionZ);
    columns("ControlsCameraPresetRotationX", PresetRotationX);
    columns("ControlsCameraPresetRotationY", PresetRotationY);
    columns("ControlsCameraPresetVisibleAreaWidth", VisibleAreaWidth);
    columns("ControlsCameraSwipeSwipeThreshold", ControlsCameraSwipeSwipeThreshold);
    columns("ControlsCameraSwipeSwipeMinDuration", ControlsCameraSwipeSwipeMinDuration);
    columns("ControlsCameraSwipeSwipeMaxDuration", ControlsCameraSwipeSwipeMaxDuration);
    columns("ControlsCameraSwipeMaxAngle", ControlsCameraSwipeMaxAngle);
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
