#pragma once

#include "engine/core/math.h"
#include "framework/mvc/signal.h"

namespace quayvale::playfield {

struct LightingPreset;

struct StartLocationSessionSignal : Signal<> {};

/// Both come while the location's objects are active. The second also comes for a location that was hidden already.
struct LocationViewActivatedSignal : Signal<> {};
struct LocationContextDisabledSignal : Signal<> {};

/// The segment views were laid out. The rectangle starts at the origin, is as wide as the row and has no height.
struct SegmentsPositionsChangedSignal : Signal<Rect> {};

struct ChangeLightingPresetSignal : Signal<const LightingPreset*> {};
struct LightingPresetChangedSignal : Signal<> {};

} // namespace quayvale::playfield
