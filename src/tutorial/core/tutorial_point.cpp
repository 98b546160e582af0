/*
 * Keeps a marked object in the view registry while it is enabled, and works out its place afresh
 * from its RectTransform whenever it is asked.
 */
#include "tutorial/core/tutorial_point.h"

#include "engine/assets/registry.h"
#include "engine/ui/rect_transform.h"
#include "shell/gui/view_registry.h"

namespace quayvale::tutorial {

const ComponentType<TutorialPoint> tutorialPointType;

void TutorialPoint::Describe(Fields& fields) {
    fields.Required("type", _pointType);
}

Vec2 TutorialPoint::ScreenPosition() const {
    auto* element = Object().GetComponent<RectTransform>();
    // Without a RectTransform, the x and y of the object's own position are returned as they are.
    return element != nullptr ? element->ScreenRect().Centre() : Vec2(Object().Position());
}

std::optional<Rect> TutorialPoint::ScreenRect() const {
    auto* element = Object().GetComponent<RectTransform>();
    return element != nullptr ? std::optional(element->ScreenRect()) : std::nullopt;
}

// Empty without a RectTransform, but also when the element itself reports no shown part.
std::optional<Rect> TutorialPoint::ShownRect() const {
    auto* element = Object().GetComponent<RectTransform>();
    return element != nullptr ? element->ShownScreenRect() : std::nullopt;
}

void TutorialPoint::OnEnabled() {
    _registry->Register(this);
}

void TutorialPoint::OnDisabled() {
    _registry->RemoveFromRegistry(this);
}

} // namespace quayvale::tutorial
