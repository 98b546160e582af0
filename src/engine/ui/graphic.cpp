/*
 * Keeps elements that catch touches in the list of a canvas above them, and decides whether a
 * screen point really hits one. Enabling, disabling and changing the touch flag go through
 * `Enlist`, so an element stands in one list at most. `Covers` first tests the element's own
 * widened area, then climbs to the root, where any object on the way may refuse the point.
 */
#include "engine/ui/graphic.h"

#include "engine/assets/registry.h"
#include "engine/scene/running.h"
#include "engine/ui/canvas.h"
#include "engine/ui/painter.h"

namespace quayvale::inline engine {
namespace {

const ObjectKind<UIRaycastTarget> hitAreaKind("HitArea");
const ComponentType<CanvasGroup> canvasGroupType;
const ComponentType<ShinyEffect> shinyEffectType;

// `Covers` asks this of the graphic's own object too, so one that clips its children catches
// nothing outside its `ScreenRect`, however large its reach.
bool LetsThrough(const SceneObject& object, const Vec2& screenPoint) {
    const auto* group = object.GetComponent<CanvasGroup>();
    auto* element = object.GetComponent<RectTransform>();
    const bool cutOff = element != nullptr && element->ClipsChildren() && !element->ScreenRect().Contains(screenPoint);
    // What cannot be seen cannot be touched.
    const bool fadedOut = element != nullptr && element->Opacity() <= 0;
    return !cutOff && !fadedOut && (group == nullptr || group->blocksRaycasts);
}

} // namespace

void Graphic::Describe(Fields& fields) {
    RectTransform::Describe(fields);
    Bind(fields, "color", &Graphic::SetColor);
    Bind(fields, "alpha", &Graphic::SetAlpha);
    Bind(fields, "drawn", &Component::SetEnabled);
    Bind(fields, "blocks", &Graphic::SetRaycastTarget);
    fields("reach", _reach);
}

// The flag is kept even while the element is inactive or disabled; `OnEnabled` then lists it by
// that flag.
void Graphic::SetRaycastTarget(bool target) {
    _raycastTarget = target;
    Enlist(target && IsActiveAndEnabled());
}

bool Graphic::Covers(const Vec2& screenPoint) {
    // The test runs in the element's own units, so the reach turns and scales with it.
    if (!Rect{Bounds().min - _reach, Bounds().max + _reach}.Contains(ScreenToLocal(Object(), screenPoint))) {
        return false;
    }
    for (const SceneObject* object = &Object(); object != nullptr; object = object->Parent()) {
        if (!LetsThrough(*object, screenPoint)) {
            return false;
        }
    }
    return true;
}

void Graphic::OnEnabled() {
    RectTransform::OnEnabled();
    Enlist(_raycastTarget);
}

void Graphic::OnDisabled() {
    RectTransform::OnDisabled();
    Enlist(false);
}

// Leaving the old list before joining one keeps repeated calls from listing an element twice.
void Graphic::Enlist(bool listed) {
    if (_listedIn) {
        Unlist(_listedIn->_raycastTargets, this);
    }
    _listedIn = listed ? Object().GetComponentInParents<Canvas>() : nullptr;
    if (_listedIn) {
        _listedIn->_raycastTargets.push_back(this);
    }
}

void CanvasGroup::Describe(Fields& fields) {
    Bind<float>(fields, "alpha", [this](float value) { alpha = value; });
    Bind<bool>(fields, "interactable", [this](bool value) { interactable = value; });
    Bind<bool>(fields, "blocksRaycasts", [this](bool value) { blocksRaycasts = value; });
}

void ShinyEffect::Describe(Fields& fields) {
    fields("location", location);
    fields("brightness", brightness);
}

bool IsFadedOut(const SceneObject& object) {
    for (const SceneObject* above = &object; above != nullptr; above = above->Parent()) {
        const auto* element = above->GetComponent<RectTransform>();
        const auto* group = above->GetComponent<CanvasGroup>();
        if ((element != nullptr && element->Opacity() <= 0) || (group != nullptr && group->alpha <= 0)) {
            return true;
        }
    }
    return false;
}

} // namespace quayvale::inline engine
