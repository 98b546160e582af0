#include "playfield/camera/camera_configuration.h"

#include "state/config/columns.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quayvale::playfield {

namespace {

const state::ConfigurationType<CameraConfiguration> cameraSheet("CameraConfig");

/// The sheet's pitch is 180 degrees less the angle below the horizon, as the camera is rolled over: from 90 it looks
/// straight down, and up to 180 less and less steeply, but always down at the row in front of it.
constexpr ColumnRules<float> LooksDown{.meaningfulMin = 90, .meaningfulMax = 180, .isMeaningfulMaxExcluded = true};
/// A yaw of 180 faces the row from in front of it; a quarter turn or more either way turns the camera away from it.
constexpr ColumnRules<float> FacesTheRow{
    .meaningfulMin = 90, .meaningfulMax = 270, .isMeaningfulMinExcluded = true, .isMeaningfulMaxExcluded = true};
/// Enough of the row for a new player's first drag, and no more than a player can play on.
constexpr ColumnRules<float> PlayableWidth{.meaningfulMin = NarrowestView, .meaningfulMax = WidestView};

/// The depth along the row at which a lane's truck comes to the end of its path and waits for the player: a new
/// player's first taps and drags start there.
constexpr float WhereVehiclesStop = 14.2f;
/// The screen that a preset is judged on, as the game is made for it.
constexpr float UprightPhoneAspect = 9.0f / 16;
// Of the height of that screen, what the HUD covers where the row's ground is drawn: its buttons most of the bottom
// tenth, and its bar and a character's messages the top fifth.
constexpr float CoveredBelow = 0.075f;
constexpr float CoveredAbove = 0.2f;

/// The camera's height, depth, pitch and yaw, which together choose the ground in the middle of its view.
struct Pose {
    float positionY = 0;
    float positionZ = 0;
    float rotationX = 0;
    float rotationY = 0;

    static Pose Of(const CameraPreset& preset) {
        return {preset.PositionY, preset.PositionZ, preset.RotationX, preset.RotationY};
    }

    CameraPreset On(CameraPreset preset) const {
        preset.PositionY = positionY;
        preset.PositionZ = positionZ;
        preset.RotationX = rotationX;
        preset.RotationY = rotationY;
        return preset;
    }

    std::string Text() const {
        return fmt::format("height {}, depth {}, pitch {} and yaw {}", state::CellText(positionY),
                           state::CellText(positionZ), state::CellText(rotationX), state::CellText(rotationY));
    }
};

/// From in front of the row, down at the middle of its depth: the camera's template stands so.
constexpr Pose DefaultPose{.positionY = 49.2f, .positionZ = -15.4f, .rotationX = 125, .rotationY = 180};

/// Where a ray from `origin` meets the ground, in depth; one that never does runs out to the horizon on its side.
float GroundDepth(const Vec3& origin, const Vec3& direction) {
    if (direction.y >= 0) {
        return std::copysign(std::numeric_limits<float>::infinity(), direction.z);
    }
    return origin.z + direction.z * (origin.y / -direction.y);
}

} // namespace

bool ShowsTheRow(const CameraPreset& preset) {
    const Quat rotation = FromEuler({preset.RotationX, preset.RotationY, CameraRoll});
    const Vec3 forward = rotation * ForwardAxis;
    const Vec3 up = rotation * UpAxis;
    if (!(forward.y < 0) || !(preset.PositionY > 0) || !std::isfinite(preset.PositionZ)) {
        return false;
    }
    // The fit keeps the ground in the middle of the view, and moves the camera along the view until it sees the
    // preset's width there, measured at the near plane's distance beyond the ground.
    const float written = preset.PositionY / -forward.y;
    const Vec3 middle = Vec3(0, preset.PositionY, preset.PositionZ) + forward * written;
    const float halfHeight = std::tan(glm::radians(PresetLens.fieldOfView) / 2);
    float distance = written;
    if (!preset.IsOrthographic) {
        const float fitted = preset.VisibleAreaWidth / (2 * UprightPhoneAspect * halfHeight) - PresetLens.nearClipPlane;
        const float reach = FitStep * MostFitSteps;
        distance = std::max(std::clamp(fitted, written - reach, written + reach), 0.0f);
    }
    const Vec3 camera = middle - forward * distance;

    // The row runs along x and the camera travels along it, so only the depths that the view takes in count. Those
    // of a rectangle of the view reach furthest either way at its corners.
    const Vec3 right = rotation * RightAxis;
    const float half = preset.IsOrthographic ? preset.OrthographicSize : halfHeight;
    float nearest = std::numeric_limits<float>::infinity();
    float farthest = -nearest;
    for (const float across : {-1.0f, 1.0f}) {
        for (const float height : {2 * CoveredBelow - 1, 1 - 2 * CoveredAbove}) {
            const Vec3 offset = (right * (across * UprightPhoneAspect) + up * height) * half;
            const float depth =
                preset.IsOrthographic ? GroundDepth(camera + offset, forward) : GroundDepth(camera, forward + offset);
            nearest = std::min(nearest, depth);
            farthest = std::max(farthest, depth);
        }
    }
    return nearest <= WhereVehiclesStop && WhereVehiclesStop <= farthest;
}

void CameraConfiguration::Describe(state::Columns& columns) {
    columns("ControlsCameraMovementSensitivity", MovementSensitivity, AboveZero<float>);
    columns("ControlsCameraDragInertiaDamping", InertiaDumping, NotNegative<float>);
    columns("ControlsCameraAvailableMovementTypes", AvailableMovementTypes);
    columns("ControlsCameraPresetName", PresetNames);
    columns("ControlsCameraPresetIsOrthographic", PresetIsOrthographic);
    columns("ControlsCameraPresetOrthographicSize", PresetOrthographicSize, AboveZero<float>);
    // Above the ground. How far in front of the row it may stand depends on its height and pitch, as the three
    // together choose the ground that it looks at, so its depth has no range of its own: the whole pose is judged once
    // every column is read.
    columns("ControlsCameraPresetPositionY", PresetPositionY, AboveZero<float>);
    columns("ControlsCameraPresetPositionZ", PresetPositionZ);
    columns("ControlsCameraPresetRotationX", PresetRotationX, LooksDown);
    columns("ControlsCameraPresetRotationY", PresetRotationY, FacesTheRow);
    columns("ControlsCameraPresetVisibleAreaWidth", VisibleAreaWidth, PlayableWidth);
    columns("ControlsCameraSwipeSwipeThreshold", ControlsCameraSwipeSwipeThreshold, NotNegative<float>);
    columns("ControlsCameraSwipeSwipeMinDuration", ControlsCameraSwipeSwipeMinDuration, NotNegative<float>);
    columns("ControlsCameraSwipeSwipeMaxDuration", ControlsCameraSwipeSwipeMaxDuration, NotNegative<float>);
    columns("ControlsCameraSwipeMaxAngle", ControlsCameraSwipeMaxAngle, NotNegative<float>);
    KeepThePresetsOnTheRow(columns);
}

void CameraConfiguration::KeepThePresetsOnTheRow(state::Columns& columns) {
    const std::vector<CameraPreset> presets = CameraPresets();
    // The built-in sheet's poses, for a fetched one.
    std::vector<float> heights, depths, pitches, yaws;
    const bool hasBuiltIn = columns.ReadBuiltInColumn("ControlsCameraPresetPositionY", heights, AboveZero<float>) &&
                            columns.ReadBuiltInColumn("ControlsCameraPresetPositionZ", depths) &&
                            columns.ReadBuiltInColumn("ControlsCameraPresetRotationX", pitches, LooksDown) &&
                            columns.ReadBuiltInColumn("ControlsCameraPresetRotationY", yaws, FacesTheRow);

    for (std::size_t row = 0; row < presets.size(); ++row) {
        const CameraPreset& preset = presets[row];
        if (ShowsTheRow(preset)) {
            continue;
        }
        std::vector<std::pair<Pose, std::string_view>> standIns;
        if (hasBuiltIn && row < std::min({heights.size(), depths.size(), pitches.size(), yaws.size()})) {
            standIns.push_back({{heights[row], depths[row], pitches[row], yaws[row]}, "The built-in preset's"});
        }
        if (row > 0) {
            standIns.push_back({{PresetPositionY[row - 1], PresetPositionZ[row - 1], PresetRotationX[row - 1],
                                 PresetRotationY[row - 1]},
                                "The preset above's"});
        }
        standIns.push_back({DefaultPose, "The default"});
        // A width or size that shows too little of any ground is the operator's, and no other pose mends it.
        const auto standIn = std::ranges::find_if(
            standIns, [&](const auto& candidate) { return ShowsTheRow(candidate.first.On(preset)); });
        if (standIn == standIns.end()) {
            continue;
        }
        const auto& [pose, source] = *standIn;
        columns.ReportRow(static_cast<int>(row),
                          fmt::format("The preset {} at {} leaves the row out of view, which means nothing here. {} {} "
                                      "are used instead.",
                                      preset.Name, Pose::Of(preset).Text(), source, pose.Text()));
        PresetPositionY[row] = pose.positionY;
        PresetPositionZ[row] = pose.positionZ;
        PresetRotationX[row] = pose.rotationX;
        PresetRotationY[row] = pose.rotationY;
    }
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
