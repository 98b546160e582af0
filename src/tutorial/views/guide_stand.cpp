#include "tutorial/views/guide_stand.h"

#include "engine/assets/registry.h"
#include "engine/platform/application.h"
#include "engine/platform/time.h"
#include "engine/scene/running.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "shell/widgets/placement.h"
#include "shell/widgets/title_bar.h"
#include "tutorial/views/circle_overlay.h"
#include "tutorial/views/pointer.h"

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

/// What the tutorial of the screens now shown points at and talks about, never to be covered, and the hand that taps
/// there, to be covered as little as can be: where the screen leaves no room beside its stroke, the guide stands
/// where the hand's lowest reach touches it least.
std::vector<shell::Obstacle> ShownSubjects() {
    std::vector<shell::Obstacle> subjects;
    for (const TutorialCircleOverlayMV* circle : Running<TutorialCircleOverlayMV>::All()) {
        for (const Rect& subject : circle->Subjects()) {
            subjects.push_back({subject});
        }
    }
    for (const TutorialPointerMV* hand : Running<TutorialPointerMV>::All()) {
        if (const std::optional<Rect> stroke = hand->TappingStroke()) {
            subjects.push_back({*stroke, shell::ClearRole::Least});
        }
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
    // A guide that comes on screen, or whose screen changes its shape, stands where it should at once; one that is
    // there already glides.
    const Vec2 target = ShiftFor(*guide) / Canvas::ScaleFactor();
    const Vec2 screen = Application::Current().ScreenSize();
    if (!std::exchange(_wasShown, true) || std::exchange(_screen, screen) != screen) {
        Place(target);
        return;
    }
    const Vec3 glided = MoveTowards(Vec3(_shift, 0), Vec3(target, 0), GlideSpeed * Time::UnscaledDelta());
    Place({glided.x, glided.y});
}

Canvas* GuideStand::OwnCanvas() const {
    if (_canvasVersion != SceneObject::HierarchyVersion()) {
        _canvas = Object().GetComponentInParents<Canvas>();
        _canvasVersion = SceneObject::HierarchyVersion();
    }
    return _canvas;
}

std::optional<Rect> GuideStand::GuideAtRest() {
    std::optional<Rect> guide;
    for (const GuideStand* stand : Running<GuideStand>::All()) {
        if (!stand->OwnCanvas()->IsActiveAndEnabled()) {
            continue;
        }
        const Vec2 shift = stand->_shift * Canvas::ScaleFactor();
        for (const Handle<RectTransform>& part : stand->_parts) {
            if (part->Object().IsActiveInHierarchy()) {
                const Rect rect = part->RestingScreenRect().Moved(-shift);
                guide = guide ? guide->Union(rect) : rect;
            }
        }
    }
    return guide;
}

Vec2 GuideStand::ShiftFor(const Rect& guide) const {
    const Vec2 rest(0, LiftClearOfTitle(guide));
    const float gap = Gap * Canvas::ScaleFactor();
    // What the step points at and talks about, the title bar, and whatever is marked for it to keep clear of.
    const std::span<const shell::Obstacle> marked = shell::Placement::ObstaclesFor(shell::Placed::Guide);
    std::vector<shell::Obstacle> obstacles(marked.begin(), marked.end());
    std::ranges::copy(ShownSubjects(), std::back_inserter(obstacles));
    if (shell::TitleBar* bar = shell::TitleBar::Behind(*OwnCanvas())) {
        obstacles.push_back({bar->RestingScreenRect()});
    }
    // The nearest place, up, down or aside, at which the guide is on screen and clear of all of them. Where there is
    // none, it speaks from where it stands: the player must hear it.
    const Rect safe = Application::Current().SafeArea();
    const std::optional<Vec2> place = shell::FindPlace(
        {.element = guide.Moved(rest), .area = {safe.min + Vec2(0, gap), safe.max - Vec2(0, gap)}, .gap = {0, gap}},
        obstacles);
    return rest + place.value_or(Vec2());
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

void GuideStand::Place(const Vec2& shift) {
    if (std::exchange(_shift, shift) != shift) {
        Object().RequireComponent<RectTransform>().SetAnchoredPosition(_place + shift);
    }
}

} // namespace quayvale::tutorial
