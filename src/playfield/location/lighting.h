#pragma once

#include "engine/core/color.h"

#include <span>

namespace quayvale::playfield {

struct LightingPreset {
    std::string Name;
    Color LightColor;
    float LightIntensity = 1;
    Color AmbientColor;
    Color ShadowColor;
};

/// A location's sun. The ambient and shadow colours of a preset hold for every location.
class ILightingController {
public:
    virtual ~ILightingController() = default;

    /// One of `Presets`, or nothing if there are none.
    virtual const LightingPreset* ActivePreset() const = 0;
    virtual std::span<const LightingPreset> Presets() const = 0;
};

} // namespace quayvale::playfield
