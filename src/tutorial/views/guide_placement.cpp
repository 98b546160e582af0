#include "tutorial/views/guide_placement.h"

#include "engine/assets/registry.h"
#include "engine/platform/application.h"
#include "engine/platform/time.h"
#include "engine/scene/running.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "playfield/interaction/play_marks.h"
#include "shell/widgets/placement.h"
#include "shell/widgets/title_bar.h"
#include "tutorial/views/circle_overlay.h"
#include "tutorial/views/pointer.h"

namespace quayvale::tutorial {
namespace {

// In canvas units. The gap also leaves room for the tab that hangs below a bubble that can be skipped.
constexpr float Gap = 16;
/// How long a line that waits for the player is seen before it keeps clear of the play: long enough to be read.
constexpr float HeardSeconds = 5;
/// How many frames what it keeps clear of while it waits unseen holds while the view stands still.
constexpr int UnseenLookFrames = 30;

const ComponentType<GuidePlacement> guidePlacementType;

bool AreApart(const Rect& a, const Rect& b, float gap) {
    return a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y + gap <= b.min.y || b.max.y + gap <= a.min.y;
}

/// What the tutorial of the screens now shown points at and talks about, never to be covered, and the hand that taps
/// there, to be covered as little as can be: where the screen leaves no room beside its stroke, the guide stands
/// where the hand's lowest reach touches it least. `handWaits` tells whether a hand taps where the player may play on
/// for as long as they like before they tap there.
std::vector<shell::Obstacle> ShownSubjects(bool& handWaits) {
    std::vector<shell::Obstacle> subjects;
    for (const TutorialCircleOverlayMV* circle : Running<TutorialCircleOverlayMV>::All()) {
        for (const Rect& subject : circle->Subjects()) {
            subjects.push_back({subject});
        }
    }
    handWaits = false;
    for (const TutorialPointerMV* hand : Running<TutorialPointerMV>::All()) {
        if (const std::optional<Rect> stroke = hand->TappingStroke()) {
            subjects.push_back({*stroke, shell::ClearRole::Least});
            handWaits = handWaits || hand->WaitsWhilePlaying();
        }
    }
    return subjects;
}

/// The numbers on the site, the cargo that the player drags and where they drop it, as few boxes that change only when
/// the play moves by a good deal: each widened to a grid of `grid` pixels, and those that overlap joined into one.
/// Cargo that glides along a belt, or a pile that grows by a crate, would otherwise have the guide search anew in every
/// frame among hundreds.
std::vector<Rect> PlayInView(playfield::PlayFinder& finder, float grid) {
    std::vector<Rect> play;
    const auto add = [&](const Rect& rect) {
        play.push_back({glm::floor(rect.min / grid) * grid, glm::ceil(rect.max / grid) * grid});
    };
    const shell::WorldView view = shell::WorldView::OnScreen();
    for (const shell::WorldMark* mark : Running<shell::WorldMark>::All()) {
        if (const std::optional<Rect> rect = mark->MarkOnScreen(view)) {
            add(*rect);
        }
    }
    for (const playfield::PlayMark& mark : finder.OnScreen()) {
        add(mark.rect);
    }
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t index = 0; index < play.size(); ++index) {
            for (std::size_t other = index + 1; other < play.size();) {
                if (play[index].Overlaps(play[other])) {
                    play[index] = play[index].Union(play[other]);
                    play[other] = play.back();
                    play.pop_back();
                    joined = true;
                } else {
                    ++other;
                }
            }
        }
    }
    return play;
}

} // namespace

void GuidePlacement::Describe(Fields& fields) {
    fields.Required("parts", _parts);
}

void GuidePlacement::OnCreated() {
    _standing.Hold(Object());
}

void GuidePlacement::OnEnabled() {
    Running<GuidePlacement>::Add(this);
}

void GuidePlacement::OnDisabled() {
    Running<GuidePlacement>::Remove(this);
    _standing.Release();
}

void GuidePlacement::OnLateFrame() {
    if (Lead() != this) {
        _standing.Leave();
        return;
    }
    const std::optional<Rect> guide = GuideAtRest();
    if (!guide) {
        _standing.Leave();
        return;
    }
    _standing.StandAt(WishFor(*guide));
    for (GuidePlacement* placement : Running<GuidePlacement>::All()) {
        if (placement != this && placement->OwnCanvas()->IsActiveAndEnabled()) {
            placement->_standing.StandAs(_standing);
        }
    }
}

GuidePlacement* GuidePlacement::Lead() {
    const std::span<GuidePlacement* const> placements = Running<GuidePlacement>::All();
    const auto lead = std::ranges::find_if(
        placements, [](const GuidePlacement* placement) { return placement->OwnCanvas()->IsActiveAndEnabled(); });
    return lead != placements.end() ? *lead : nullptr;
}

Canvas* GuidePlacement::OwnCanvas() const {
    return _canvas.Of(Object());
}

std::optional<Rect> GuidePlacement::GuideAtRest() {
    std::optional<Rect> guide;
    for (const GuidePlacement* placement : Running<GuidePlacement>::All()) {
        if (!placement->OwnCanvas()->IsActiveAndEnabled()) {
            continue;
        }
        for (const Handle<RectTransform>& part : placement->_parts) {
            if (part->Object().IsActiveInHierarchy()) {
                const Rect rect = placement->_standing.Unmoved(part->RestingScreenRect());
                guide = guide ? guide->Union(rect) : rect;
            }
        }
    }
    return guide;
}

shell::Standing::Wish GuidePlacement::WishFor(const Rect& guide) {
    const Vec2 rest(0, LiftClearOfTitle(guide));
    const float gap = Gap * Canvas::ScaleFactor();
    // Besides what every placed element keeps clear of: what the step points at and talks about, and the title bar.
    bool handWaits = false;
    _also = ShownSubjects(handWaits);
    // What it says of a hand that waits while the player plays on is heard while it is seen.
    if (!handWaits) {
        _heardFor = 0;
    } else if (_standing.Now().isShown) {
        _heardFor += Time::UnscaledDelta();
    }
    if (shell::TitleBar* bar = shell::TitleBar::Behind(*OwnCanvas())) {
        _also.push_back({bar->RestingScreenRect()});
    }
    _drawn.clear();
    for (const GuidePlacement* placement : Running<GuidePlacement>::All()) {
        for (const Handle<RectTransform>& part : placement->_parts) {
            if (part->Object().IsActiveInHierarchy()) {
                _drawn.push_back(&part->Object());
            }
        }
    }
    // Once heard, what waits for the player while they play on keeps clear of the play: of the numbers on the site,
    // of the cargo that the player drags and of where they drop it. Where the view leaves it no such room, it waits
    // unseen while the hand goes on pointing.
    const bool waitsOnPlayer = _heardFor >= HeardSeconds;
    if (waitsOnPlayer) {
        const bool isSeen = _standing.Now().isShown;
        const shell::WorldView view = shell::WorldView::OnScreen();
        const int frame = Time::FrameCount();
        // Unseen, it looks again a few times a second, and whenever the view moves.
        if (isSeen || view != _playView || frame - _playFrame >= UnseenLookFrames || frame < _playFrame) {
            std::vector<Rect> play = PlayInView(_finder, gap);
            // Seen, it stays where it stands while what moves under it leaves it clear, and searches for nothing.
            const std::optional<Rect> rest = _standing.Rest();
            const bool staysClear =
                isSeen && view == _playView && rest && std::ranges::none_of(play, [&](const Rect& rect) {
                    return rect.Overlaps({rest->min - Vec2(0, gap), rest->max + Vec2(0, gap)});
                });
            if (!staysClear) {
                _play = std::move(play);
            }
            _playView = view;
            _playFrame = frame;
        }
        for (const Rect& play : _play) {
            _also.push_back({play});
        }
    } else {
        _playView = {};
    }
    const Rect safe = Application::Current().SafeArea();
    return {.query = {.element = guide.Moved(rest),
                      .area = {safe.min + Vec2(0, gap), safe.max - Vec2(0, gap)},
                      .gap = {0, gap}},
            .lifted = rest,
            .drawn = _drawn,
            .also = _also,
            .waitsOnPlayer = waitsOnPlayer};
}

float GuidePlacement::LiftClearOfTitle(const Rect& guide) const {
    shell::TitleBar* bar = shell::TitleBar::Behind(*OwnCanvas());
    const float gap = Gap * Canvas::ScaleFactor();
    if (bar == nullptr || AreApart(guide, bar->RestingScreenRect(), gap)) {
        return 0;
    }
    // The card makes room for the guide below the HUD's buttons above it where it can; where it cannot, room below
    // the margin at the top will do, and the search for a place sets the guide beside them. The guide keeps its gap
    // from the top of the screen, as that search asks, and from the card, which reaches a little above its bar.
    const float top = Application::Current().SafeArea().max.y;
    const float height = gap + guide.Size().y + bar->CardAbove();
    // What the guide may not stand over above the title and across its width, such as the settings button or the
    // offers: the room lies below them.
    const float belowHud =
        top - shell::Stand::Current().TopOfRoomAbove(shell::Placed::Guide, guide, bar->RestingScreenRect().max.y, gap) +
        height;
    const float needed = bar->CanClearAbove(belowHud) ? belowHud : gap + height;
    bar->ClearAbove(needed);
    const Rect title = bar->RestingScreenRect();
    if (top - title.max.y >= needed - 1) {
        return title.max.y + bar->CardAbove() + gap - guide.min.y;
    }
    return title.min.y - gap - guide.max.y;
}

} // namespace quayvale::tutorial
