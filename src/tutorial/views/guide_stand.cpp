#include "tutorial/views/guide_stand.h"

#include "engine/assets/registry.h"
#include "engine/platform/application.h"
#include "engine/platform/time.h"
#include "engine/scene/running.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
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
const ComponentType<GuideKeepsClear> guideKeepsClearType;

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

/// What the player may want to see while the guide speaks, strictly or not, where it is on screen.
std::vector<Rect> ShownKeptClear(bool strictly) {
    std::vector<Rect> shown;
    for (const GuideKeepsClear* marked : Running<GuideKeepsClear>::All()) {
        if (marked->IsStrict() == strictly) {
            if (const std::optional<Rect> rect = marked->ShownRect()) {
                shown.push_back(*rect);
            }
        }
    }
    return shown;
}

/// How much of them the guide covers, or comes nearer to than the gap above or below: in square pixels.
float CoveredArea(const Rect& guide, const std::vector<Rect>& rects, float gap) {
    float area = 0;
    for (const Rect& rect : rects) {
        const Vec2 overlap =
            glm::min(guide.max + Vec2(0, gap), rect.max) - glm::max(guide.min - Vec2(0, gap), rect.min);
        area += std::max(overlap.x, 0.0f) * std::max(overlap.y, 0.0f);
    }
    return area;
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
    const Vec2 target = ShiftFor(*guide) / Canvas::ScaleFactor();
    if (!std::exchange(_wasShown, true)) {
        Place(target);
        return;
    }
    const Vec3 glided = MoveTowards(Vec3(_shift, 0), Vec3(target, 0), GlideSpeed * Time::UnscaledDelta());
    Place({glided.x, glided.y});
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
    std::vector<Rect> obstacles = ShownSubjects();
    std::ranges::copy(ShownKeptClear(true), std::back_inserter(obstacles));
    const std::vector<Rect> keptClear = ShownKeptClear(false);
    const auto isClear = [&](const Vec2& shift) {
        const Rect moved = guide.Moved(shift);
        return std::ranges::all_of(obstacles, [&](const Rect& obstacle) { return AreApart(moved, obstacle, gap); });
    };
    const auto covered = [&](const Vec2& shift) { return CoveredArea(guide.Moved(shift), keptClear, gap); };
    if (isClear(rest) && covered(rest) == 0) {
        return rest;
    }
    // The nearest place, up, down or aside, at which the guide is on screen and clear of all of them, title bar and
    // all; and among those, one that covers the least of what the player may want to see.
    if (shell::TitleBar* bar = shell::TitleBar::Behind(*OwnCanvas())) {
        obstacles.push_back(bar->RestingScreenRect());
    }
    const Rect screen = Application::Current().SafeArea();
    std::vector<float> across = {rest.x, screen.min.x + gap - guide.min.x, screen.max.x - gap - guide.max.x};
    std::vector<float> along = {rest.y};
    for (const std::vector<Rect>* rects : {&std::as_const(obstacles), &keptClear}) {
        for (const Rect& rect : *rects) {
            across.insert(across.end(), {rect.max.x + gap - guide.min.x, rect.min.x - gap - guide.max.x});
            along.insert(along.end(), {rect.max.y + gap - guide.min.y, rect.min.y - gap - guide.max.y});
        }
    }
    // Where it stands already is as good as any other place that covers as much.
    std::optional<Vec2> best;
    float bestCovered = 0;
    if (isClear(rest)) {
        best = rest;
        bestCovered = covered(rest);
    }
    for (const float x : across) {
        for (const float y : along) {
            const Vec2 shift(x, y);
            const Rect moved = guide.Moved(shift);
            const bool isOnScreen = moved.min.y >= screen.min.y + gap && moved.max.y <= screen.max.y - gap &&
                                    moved.min.x >= screen.min.x && moved.max.x <= screen.max.x;
            if (!isOnScreen || !isClear(shift)) {
                continue;
            }
            const float area = covered(shift);
            if (!best || area < bestCovered ||
                (area == bestCovered && glm::distance(shift, rest) < glm::distance(*best, rest))) {
                best = shift;
                bestCovered = area;
            }
        }
    }
    return best.value_or(rest);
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

void GuideKeepsClear::Describe(Fields& fields) {
    fields("strictly", _strictly);
}

std::optional<Rect> GuideKeepsClear::ShownRect() const {
    const auto* canvas = Object().GetComponentInParents<Canvas>();
    if (canvas == nullptr || !canvas->IsActiveAndEnabled() || IsFadedOut(Object())) {
        return std::nullopt;
    }
    return Object().RequireComponent<RectTransform>().RestingScreenRect();
}

void GuideKeepsClear::OnEnabled() {
    Running<GuideKeepsClear>::Add(this);
}

void GuideKeepsClear::OnDisabled() {
    Running<GuideKeepsClear>::Remove(this);
}

} // namespace quayvale::tutorial
