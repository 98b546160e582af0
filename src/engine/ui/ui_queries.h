#pragma once

#include "engine/core/math.h"

#include <string>
#include <vector>

// What is on screen, for tests and the driver. Each call walks every canvas that is shown.

namespace quayvale::inline engine {

class RectTransform;

/// Without their tags, from the back to the front.
std::vector<std::string> VisibleTexts();
/// Each as "path of its object: text".
std::vector<std::string> OverflowingTexts();
std::vector<std::string> TextsWithMissingGlyphs();
/// The texts that are drawn in letters smaller than this, in canvas units, having shrunk to fit, each as "path of its
/// object: text (size)".
std::vector<std::string> TextsShrunkBelow(float smallest);
/// The texts whose words run past the sides of the control or the painted face that they are written on, such as a
/// label wider than its button, each as "path of its object: text".
std::vector<std::string> TextsPastTheirFace();
/// The words on a control that a tap on them would not reach it, such as a label hanging off its edge, each as "path of
/// its object: text". A word that something in front of it covers is not counted.
std::vector<std::string> TextsOutOfReach();
/// The texts and controls on canvases of these names that are shown but lie partly off the screen, each as "path of its
/// object: text", a control by its path alone.
std::vector<std::string> CutByTheScreenEdge(const std::vector<std::string>& canvases);

/// Something that a player reads or taps: a text that can be seen, or a control.
struct Readable {
    RectTransform* element;
    /// In pixels, the part of it that can show.
    Rect shown;
    /// A text's words, or a control's name.
    std::string name;
};
/// From the back to the front.
std::vector<Readable> ReadablesShown();

/// The first element of this name whose middle can be seen, on the frontmost canvas that has one.
RectTransform* FindVisibleElement(std::string_view name);
/// The frontmost element, of any canvas, that catches a touch at this screen point.
RectTransform* ElementAt(const Vec2& screenPoint);

} // namespace quayvale::inline engine
