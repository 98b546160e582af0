#include "tutorial/views/guide_stand.h"

#include "engine/assets/registry.h"
#include "engine/platform/application.h"
#include "engine/platform/time.h"
#include "engine/scene/running.h"
#include "engine/ui/canvas.h"
#include "shell/widgets/title_bar.h"

namespace quayvale::tutorial {
namespace {

// In canvas units. The gap also leaves room for the tab that hangs below a bubble that can be skipped.
constexpr float Gap = 16;
constexpr float TopMargin = 12;
/// Canvas units a second.
constexpr float GlideSpeed = 1400;

const ComponentType<GuideStand> guideStandType;

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

bool AreApart(const Rect& a, const Rect& b, float gap) {
    return a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y + gap <= b.min.y || b.max.y + gap <= a.min.y;
}

} // namespace

void GuideStand::Describe(Fields& fields) {
    fields.Required("parts", _parts);
}

void GuideStand::OnCreated() {
    _place = Object().RequireComponent<RectTransform>().AnchoredPosition();
}

void GuideStand::OnEnabled() {
    Running<GuideStand>::Add(this);
}

void GuideStand::OnDisabled() {
    Running<GuideStand>::Remove(this);
    _wasShown = false;
}

void GuideStand::OnLateFrame() {
    const std::optional<Rect> guide = GuideAtRest();
    if (!guide) {
        _wasShown = false;
        return;
    }
    // A guide that comes on screen stands where it should at once; one that is there already glides.
    const float target = LiftFor(*guide) / Canvas::ScaleFactor();
    Place(std::exchange(_wasShown, true) ? MoveTowards(_lift, target, GlideSpeed * Time::UnscaledDelta()) : target);
}

Canvas* GuideStand::OwnCanvas() const {
    return Object().GetComponentInParents<Canvas>();
}

std::optional<Rect> GuideStand::GuideAtRest() {
    std::optional<Rect> guide;
    for (const GuideStand* stand : Running<GuideStand>::All()) {
        if (!stand->OwnCanvas()->IsActiveAndEnabled()) {
            continue;
        }
        const float lift = stand->_lift * Canvas::ScaleFactor();
        for (const Handle<RectTransform>& part : stand->_parts) {
            if (part->Object().IsActiveInHierarchy()) {
                Rect rect = part->RestingScreenRect();
                rect.min.y -= lift;
                rect.max.y -= lift;
                guide = guide ? Union(*guide, rect) : rect;
            }
        }
    }
    return guide;
}

float GuideStand::LiftFor(const Rect& guide) const {
    shell::TitleBar* bar = shell::TitleBar::Behind(*OwnCanvas());
    const float scale = Canvas::ScaleFactor();
    if (bar == nullptr || AreApart(guide, bar->RestingScreenRect(), Gap * scale)) {
        return 0;
    }
    const float needed = (TopMargin + Gap) * scale + guide.Size().y;
    bar->ClearAbove(needed);
    const Rect title = bar->RestingScreenRect();
    if (Application::Current().SafeArea().max.y - title.max.y >= needed - 1) {
        return title.max.y + Gap * scale - guide.min.y;
    }
    return title.min.y - Gap * scale - guide.max.y;
}

void GuideStand::Place(float lift) {
    if (std::exchange(_lift, lift) != lift) {
        Object().RequireComponent<RectTransform>().SetAnchoredPosition(_place + Vec2(0, lift));
    }
}

} // namespace quayvale::tutorial
