#pragma once

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace quayvale::inline engine {
class Canvas;
class CanvasGroup;
class RectTransform;
} // namespace quayvale::inline engine

namespace quayvale::shell {

class KeepInsideScreen;

/// The kinds of element that stand over the game and find their place there.
enum class Placed { Guide, Banners, Labels, Notices, Payouts };
BOOST_DESCRIBE_ENUM(Placed, Guide, Banners, Labels, Notices, Payouts)

/// What a marked element is to those that are placed around it.
enum class ClearRole {
    /// Never to be covered: a button, a marker to tap, a price.
    Never,
    /// Covered only as little as can be, where no place covers none: a reward card that the guide talks beside.
    Least,
    /// A part of the HUD at the top or the bottom of the screen. Never covered, and what rises over the playfield keeps
    /// to the band across the screen that the frame leaves free.
    Frame,
};
BOOST_DESCRIBE_ENUM(ClearRole, Never, Least, Frame)

/// Which way an element may move from where it would stand.
enum class Moves { Not, UpOrDown, Sideways, Anywhere };

/// Something that an element placed over the game keeps clear of, in pixels.
struct Obstacle {
    Rect rect;
    ClearRole role = ClearRole::Never;
};

/// What an element asks of the search for its place. All in pixels.
struct PlaceQuery {
    /// Where it would stand if nothing moved it.
    Rect element;
    Moves moves = Moves::Anywhere;
    /// Where it must lie whole: the safe area, or the band that the HUD leaves free.
    Rect area;
    /// What it belongs to, such as the truck under a gauge or the point that a payout was earned at: while the middle
    /// of this is not within `screen`, the element has no place, nor has it one further from it than `reach` along each
    /// axis.
    std::optional<Rect> owner;
    Rect screen;
    Vec2 reach{std::numeric_limits<float>::infinity()};
    /// Kept around each obstacle.
    Vec2 gap{};
    /// Among places that cover as much, one above where it would stand comes before one below, however near: a payout
    /// is stacked over the one that came before.
    bool upFirst = false;
};

/// How far the element is to move to the nearest place that lies within the area, beside what it belongs to, covers
/// no obstacle that is never to be covered, and of those that are covered least, covers as little as can be. Where it
/// would stand is such a place if it is one. Nothing where there is none: the element then waits unseen.
std::optional<Vec2> FindPlace(const PlaceQuery& query, std::span<const Obstacle> obstacles);

/// Whether two places of an element are one but for a rounding. Where an element rests is worked out back from where it
/// stands, so it may differ by a rounding from one frame to the next: a search made again on that would set it a
/// rounding off, and it would never come to rest.
bool IsSamePlace(const Rect& a, const Rect& b);

/// How far, in pixels, an element must move sideways to lie wholly within the sides of the safe area, keeping this
/// margin. One that is too wide for that is moved to the left side, where its text starts.
float SidewaysIntoSafeArea(const Rect& element, float margin);

/// Where an element that is made of `parts` is shown, in pixels: around those of them that are active, or, if it names
/// none, the element's own rectangle. Nothing when no part is active.
std::optional<Rect> ShownExtent(RectTransform& element, std::span<const Handle<RectTransform>> parts);

/// Something drawn in the world under the interface that labels and banners keep clear of, such as the number painted
/// on a lane. It adds itself to `Running<WorldMark>` while it is enabled.
class WorldMark {
public:
    virtual ~WorldMark() = default;
    /// In pixels; nothing while it is hidden.
    virtual std::optional<Rect> MarkOnScreen() const = 0;
};

/// Marks an element that what is placed over the game keeps clear of, as its role says: a button or a row of the HUD,
/// a reward card, a price, a special truck's gauge, the guide. `for` names the kinds of element that keep clear of it,
/// all of them if it names none. With `fit`, what is kept clear is those elements, the shown ones among them, in place
/// of its own.
class KeepClear final : public Component {
public:
    void Describe(Fields& fields) override;

    ClearRole Role() const { return _role; }
    bool Concerns(Placed kind) const { return (_for & Bit(kind)) != 0; }
    /// In pixels, where it is shown now; nothing while it cannot be seen.
    std::optional<Rect> ShownRect() const;

    static unsigned Bit(Placed kind) { return 1u << static_cast<unsigned>(kind); }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    ClearRole _role = ClearRole::Never;
    std::vector<Placed> _kinds;
    unsigned _for = ~0u;
    std::vector<Handle<RectTransform>> _fit;
    RectTransform* _element = nullptr;
    const Canvas* _canvas = nullptr;
    std::vector<std::pair<const RectTransform*, const CanvasGroup*>> _fades;
    KeepInsideScreen* _keeper = nullptr;
};

/// What must stay clear in this frame, found once a frame and again only when a marked element moves in it, for all
/// that ask.
class Placement final {
public:
    /// What this kind of element keeps clear of now, world marks included where it keeps clear of them.
    static std::span<const Obstacle> ObstaclesFor(Placed kind);
    /// The marks of the world, such as the numbers of the lanes, that lie on screen now.
    static std::span<const Rect> WorldMarksOnScreen();
    /// While the marks of the world are asked where they lie on screen, all in one go, in which nothing moves: a number
    /// of that going, never the same twice, so that what each works out from the view may be worked out once for all.
    /// Zero at any other time.
    static std::uint64_t WorldMarksPass();
    /// Counts up whenever what this kind keeps clear of changes by more than a rounding, so that an element whose own
    /// rest has not changed either need not search again.
    static std::uint64_t Version(Placed kind);
    /// A marked element moved after it was looked at in this frame.
    static void Moved();
    /// Whether what is kept clear of would be answered now as it was last found, without looking again.
    static bool IsCurrent();
};

} // namespace quayvale::shell
