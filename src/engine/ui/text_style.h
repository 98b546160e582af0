#pragma once

#include "engine/core/color.h"
#include "engine/core/enum.h"

namespace quayvale::inline engine {

BOOST_DEFINE_ENUM_CLASS(FontWeight, Regular, Bold, Black)
BOOST_DEFINE_ENUM_CLASS(TextAlign, Left, Center, Right)

struct TextStyle {
    float fontSize = 22;
    FontWeight weight = FontWeight::Black;
    TextAlign align = TextAlign::Center;
    /// Of everything that no tag colours.
    Color color;
    float outlineWidth = 0;
    Color outlineColor = Color::Black();
    bool capitals = false;
    /// False shows tags as they are written.
    bool rich = true;

    bool operator==(const TextStyle&) const = default;
};

} // namespace quayvale::inline engine
