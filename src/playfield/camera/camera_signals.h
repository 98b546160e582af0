#pragma once

#include "framework/mvc/signal.h"

namespace quayvale::playfield {

class ISegmentMediator;
struct CameraPreset;

/// Asks for one of the camera's own presets.
struct ChangeCameraPresetSignal : Signal<const CameraPreset*> {};
struct CameraPresetChangedSignal : Signal<> {};
struct CameraMovementTypeChangedSignal : Signal<> {};

/// Takes the camera to the middle of a segment: the segment, seconds, whether to animate, whether to lock the controls.
struct ForceCameraPositionToSegmentSignal : Signal<ISegmentMediator*, float, bool, bool> {};

} // namespace quayvale::playfield
