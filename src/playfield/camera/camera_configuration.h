#pragma once

#include "playfield/camera/camera.h"
#include "state/config/configuration.h"

#include <vector>

namespace quayvale::playfield {

/// The lens that the presets are drawn up for: the camera's template has it.
struct CameraLens {
    /// Degrees across the height of the view.
    float fieldOfView = 45;
    float nearClipPlane = 10;
};
inline constexpr CameraLens PresetLens{};

/// The camera is rolled over, so that the sheet's pitch is 180 degrees less the angle below the horizon.
inline constexpr float CameraRoll = 180;

/// The camera fits a preset's width by moving along its view in steps of this, and at most this many.
inline constexpr float FitStep = 0.1f;
inline constexpr int MostFitSteps = 5001;

/// The widest view of the row that a preset may ask for, about half again what the game ships with. The prices,
/// padlocks and markers over the row keep their size on the screen, so in a wider view they cover the vehicles beside
/// them: a new player finds the first truck under the second lane's price, and can take no crate.
inline constexpr float WidestView = 45;
/// The narrowest. A location's camera comes to rest on the middle of its first yard, 13.15 from the yard's left edge,
/// and a new player's first crate is dragged from the truck of the first lane, whose middle lies 3 from that edge: a
/// narrower view leaves that truck out, and the tutorial waits for a drag that nobody can make.
inline constexpr float NarrowestView = 2 * (13.15f - 3);

/// Whether the preset, fitted as the camera fits it to a phone held upright, shows the depth of the row at which its
/// vehicles stop, clear of the HUD. Its position, pitch and yaw together choose the ground that it looks at, and its
/// width or size how much of it.
bool ShowsTheRow(const CameraPreset& preset);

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

private:
    /// A preset whose pose leaves the row out of view takes another pose, as an unreadable cell takes another value.
    void KeepThePresetsOnTheRow(state::Columns& columns);
};

} // namespace quayvale::playfield
