/*
 * Works out what is on screen by walking the object trees of the shown canvases afresh on each
 * call, so no result outlives a change of the scene. The walk lists elements in tree order, with
 * the window that clipping leaves to them. A second pass keeps the texts that have words and some
 * colour, and the checks on texts filter that list. Whether a tap arrives is judged apart from
 * this, by casting a point through the canvases and asking which object would handle the click.
 */
#include "engine/ui/ui_queries.h"

#include "engine/platform/application.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

#include <fmt/format.h>

namespace quayvale::inline engine {
namespace {

struct SeenElement {
    RectTransform* element;
    /// The part of the screen in which it can show.
    Rect window;
};

// Goes depth first, parent before child. `window` is passed by value, so clipping by one element
// narrows it for that element's descendants and not for its siblings.
void Collect(const SceneObject& object, Rect window, std::vector<SeenElement>& seen) {
    auto* element = object.GetComponent<RectTransform>();
    const auto* group = object.GetComponent<CanvasGroup>();
    // Returning here leaves out the whole subtree, not just this object.
    if (!object.IsActiveSelf() || (group != nullptr && group->alpha <= 0) ||
        (element != nullptr && element->Opacity() <= 0)) {
        return;
    }
    if (element != nullptr) {
        const Rect shown = window.Intersection(element->ScreenRect());
        // A negative size means no overlap: a window from x 0 to 100 and an element from 120 to
        // 150 leave a width of -20. A size of zero still counts.
        if (element->IsEnabled() && shown.Size().x >= 0 && shown.Size().y >= 0) {
            seen.push_back({element, window});
        }
        // The window stored above is the one from before this element's own clipping. A disabled
        // element is not listed, but its children are still visited, with its clipping applied if
        // it has any.
        window = element->ClipsChildren() ? shown : window;
    }
    for (const SceneObject* child : object.Children()) {
        Collect(*child, window, seen);
    }
}

std::vector<SeenElement> SeenElements() {
    std::vector<SeenElement> seen;
    for (const Canvas* canvas : Canvas::Shown()) {
        Collect(canvas->Object(), {{}, Application::Current().ScreenSize()}, seen);
    }
    return seen;
}

struct SeenText {
    Text* text;
    /// The middle of the part of it that can be seen.
    Vec2 middle;
};

std::vector<SeenText> SeenTexts() {
    std::vector<SeenText> texts;
    for (const auto& [element, window] : SeenElements()) {
        auto* text = dynamic_cast<Text*>(element);
        if (text != nullptr && text->GetColor().a > 0 && !text->GetText().empty()) {
            texts.push_back({text, window.Intersection(text->ScreenRect()).Centre()});
        }
    }
    return texts;
}

std::vector<std::string> TextsThat(const std::function<bool(const SeenText&)>& hasFault) {
    std::vector<std::string> faulty;
    for (const SeenText& seen : SeenTexts()) {
        if (hasFault(seen)) {
            faulty.push_back(seen.text->Object().Path() + ": " + seen.text->PlainText());
        }
    }
    return faulty;
}

/// What a text is written on: the nearest control above it, or the nearest element that paints a face of its own.
const RectTransform* PaintedFaceOf(const Text& text) {
    // The walk starts at the parent, so the text's own object is no face, and stops at the canvas
    // before looking at its graphics. A button counts whatever its colour.
    for (const SceneObject* above = text.Object().Parent(); above != nullptr; above = above->Parent()) {
        if (above->GetComponent<Canvas>() != nullptr) {
            return nullptr;
        }
        if (const auto* control = above->GetComponent<Button>()) {
            return control;
        }
        if (const auto* face = above->GetComponent<Graphic>(); face != nullptr && face->GetColor().a > 0) {
            return face;
        }
    }
    return nullptr;
}

/// A tap on the text reaches something else: what lies behind its control, or nothing.
bool IsOutOfReach(const SeenText& seen) {
    // A text without a control, or on one that takes no taps just now, has nothing to reach.
    const Button* control = seen.text->Object().GetComponentInParents<Button>();
    if (control == nullptr || !control->IsEnabled() || !control->IsInteractable()) {
        return false;
    }
    const RectTransform* hit = ElementAt(seen.middle);
    if (hit == nullptr) {
        return true;
    }
    // The click climbs from the element hit to the nearest handler, so hitting the label or
    // another child of the control is as good as hitting the control.
    if (FindUiHandler(&hit->Object(), UiEvent::Click) == &control->Object()) {
        return false;
    }
    const auto* hitCanvas = hit->Object().GetComponentInParents<Canvas>();
    const auto* textCanvas = seen.text->Object().GetComponentInParents<Canvas>();
    // The tap missed. It is the text's doing if it landed on something that holds the control,
    // such as the panel around a button whose label sticks out, or on a canvas further back. Any
    // other hit is taken for a cover in front and not reported.
    return control->Object().IsWithin(hit->Object()) || (hitCanvas != textCanvas && hitCanvas->IsBehind(*textCanvas));
}

} // namespace

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const SeenText& seen : SeenTexts()) {
        texts.push_back(seen.text->PlainText());
    }
    return texts;
}

std::vector<Readable> ReadablesShown() {
    std::vector<Readable> readables;
    for (const auto& [element, window] : SeenElements()) {
        const Rect shown = window.Intersection(element->ScreenRect());
        if (auto* text = dynamic_cast<Text*>(element)) {
            if (text->GetColor().a > 0 && !text->GetText().empty()) {
                readables.push_back({element, shown, text->PlainText()});
            }
        } else if (dynamic_cast<const Button*>(element) != nullptr) {
            readables.push_back({element, shown, element->Object().Name()});
        }
    }
    return readables;
}

std::vector<std::string> OverflowingTexts() {
    return TextsThat([](const SeenText& seen) { return seen.text->Overflows(); });
}

std::vector<std::string> TextsWithMissingGlyphs() {
    return TextsThat([](const SeenText& seen) { return seen.text->HasMissingGlyphs(); });
}

std::vector<std::string> TextsShrunkBelow(float smallest) {
    std::vector<std::string> shrunk;
    for (const SeenText& seen : SeenTexts()) {
        // The comparison uses the exact size, but the message rounds it: with a limit of 18, a
        // text at 17.96 is reported as "18.0".
        if (const float size = seen.text->ShownFontSize(); size < smallest) {
            shrunk.push_back(fmt::format("{}: {} ({:.1f})", seen.text->Object().Path(), seen.text->PlainText(), size));
        }
    }
    return shrunk;
}

std::vector<std::string> TextsPastTheirFace() {
    // Half a pixel of rounding is not a fault.
    constexpr float Tolerance = 0.5f;
    return TextsThat([](const SeenText& seen) {
        const RectTransform* face = PaintedFaceOf(*seen.text);
        // With no face behind it, a text has no sides to run past.
        if (face == nullptr) {
            return false;
        }
        // For a face from x 100 to 300, words that start at 99.6 pass, since the limit is 99.5,
        // while words that end at 300.8 are reported, since the limit is 300.5.
        const Rect words = seen.text->ShownWordsRect();
        const Rect room = const_cast<RectTransform*>(face)->ScreenRect();
        // Across: a line's height holds more than its letters, and what runs out below or above its own room is
        // an overflow.
        return words.min.x < room.min.x - Tolerance || words.max.x > room.max.x + Tolerance;
    });
}

std::vector<std::string> TextsOutOfReach() {
    return TextsThat(IsOutOfReach);
}

std::vector<std::string> CutByTheScreenEdge(const std::vector<std::string>& canvases) {
    // Half a pixel of rounding is not a cut.
    constexpr float Tolerance = 0.5f;
    const Rect screen{Vec2(-Tolerance), Application::Current().ScreenSize() + Tolerance};
    std::vector<std::string> cut;
    for (const auto& [element, window] : SeenElements()) {
        const auto* canvas = element->Object().GetComponentInParents<Canvas>();
        if (std::ranges::find(canvases, canvas->Object().Name()) == canvases.end()) {
            continue;
        }
        // This is the whole rectangle, not the part left by clipping, so an element that a
        // clipping parent already cuts is still reported if it reaches past the screen.
        const Rect shown = element->ScreenRect();
        if (screen.Contains(shown.min) && screen.Contains(shown.max)) {
            continue;
        }
        if (auto* text = dynamic_cast<Text*>(element); text != nullptr && text->GetColor().a > 0) {
            cut.push_back(element->Object().Path() + ": " + text->PlainText());
        } else if (dynamic_cast<const Button*>(element) != nullptr) {
            cut.push_back(element->Object().Path());
        }
    }
    return cut;
}

RectTransform* FindVisibleElement(std::string_view name) {
    RectTransform* found = nullptr;
    const Canvas* foundOn = nullptr;
    for (const auto& [element, window] : SeenElements()) {
        if (element->Object().Name() == name && window.Contains(element->ScreenRect().Centre())) {
            const auto* canvas = element->Object().GetComponentInParents<Canvas>();
            // The first match on a canvas is kept, and a match on the next canvas replaces it. Two
            // matches on the back canvas and one on the front give the first, the first again,
            // then the front one.
            found = std::exchange(foundOn, canvas) != canvas ? element : found;
        }
    }
    return found;
}

RectTransform* ElementAt(const Vec2& screenPoint) {
    RectTransform* front = nullptr;
    for (Canvas* canvas : Canvas::Shown()) {
        Graphic* hit = canvas->Raycast(screenPoint);
        // Canvases come from back to front, so a later hit overrides an earlier one.
        front = hit != nullptr ? hit : front;
    }
    return front;
}

} // namespace quayvale::inline engine
