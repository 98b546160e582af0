#include "tutorial/views/guide_stand.h"

#include "engine/assets/registry.h"
#include "engine/platform/application.h"
#include "engine/platform/time.h"
#include "engine/scene/running.h"
#include "engine/ui/canvas.h"
#include "shell/widgets/title_bar.h"
#include "tutorial/views/circle_overlay.h"

namespace quayvale::tutorial {
namespace {

// In canvas units. The gap also leaves room for the tab that hangs below a bubble that can be skipped.
constexpr float Gap = 16;
constexpr float TopMargin = 12;
/// Canvas units a second.
constexpr float GlideSpeed = 1400;

const ComponentType<GuideStand> guideStandType;

bool AreApart(const Rect& a, const Rect& b, float gap) {
    return a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y + gap <= b.min.y || b.max.y + gap <= a.min.y;
}

/// What the tutorial of the screens now shown points at and talks about.
std::vector<Rect> ShownSubjects() {
    std::vector<Rect> subjects;
    for (const TutorialCircleOverlayMV* circle : Running<TutorialCircleOverlayMV>::All()) {
        std::ranges::copy(circle->Subjects(), std::back_inserter(subjects));
    }
    return subjects;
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
                const Rect rect = part->RestingScreenRect().Moved({0, -lift});
                guide = guide ? guide->Union(rect) : rect;
            }
        }
    }
    return guide;
}

float GuideStand::LiftFor(const Rect& guide) const {
    const float lift = LiftClearOfTitle(guide);
    std::vector<Rect> obstacles = ShownSubjects();
    const float gap = Gap * Canvas::ScaleFactor();
    const auto isClear = [&](float candidate) {
        const Rect moved = guide.Moved({0, candidate});
        return std::ranges::all_of(obstacles, [&](const Rect& obstacle) { return AreApart(moved, obstacle, gap); });
    };
    if (isClear(lift)) {
        return lift;
    }
    // The nearest place, up or down, at which the guide is on screen and clear of all of them, title bar and all.
    if (shell::TitleBar* bar = shell::TitleBar::Behind(*OwnCanvas())) {
        obstacles.push_back(bar->RestingScreenRect());
    }
    const Rect screen = Application::Current().SafeArea();
    std::optional<float> nearest;
    for (const Rect& obstacle : obstacles) {
        for (const float candidate : {obstacle.max.y + gap - guide.min.y, obstacle.min.y - gap - guide.max.y}) {
            const Rect moved = guide.Moved({0, candidate});
            const bool isOnScreen = moved.min.y >= screen.min.y + gap && moved.max.y <= screen.max.y - gap;
            if (isOnScreen && isClear(candidate) &&
                (!nearest || std::abs(candidate - lift) < std::abs(*nearest - lift))) {
                nearest = candidate;
            }
        }
    }
    return nearest.value_or(lift);
}

float GuideStand::LiftClearOfTitle(const Rect& guide) const {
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
