#pragma once

#include "engine/core/enum.h"
#include "engine/core/math.h"

#include <boost/describe/enum.hpp>
#include <boost/mp11/algorithm.hpp>

#include <limits>
#include <optional>
#include <span>

namespace quayvale::shell {

/// The kinds of element that stand over the game and find their place there. What each keeps clear of is its kind's
/// rule (`RulesFor`).
enum class Placed { Banners, Notices, Guide, Labels, Payouts };
BOOST_DESCRIBE_ENUM(Placed, Banners, Notices, Guide, Labels, Payouts)

constexpr std::size_t KindCount = boost::mp11::mp_size<boost::describe::describe_enumerators<Placed>>::value;

/// A set of kinds of placed element, one bit for each.
using Kinds = unsigned;
constexpr Kinds AllKinds = (1u << KindCount) - 1;

constexpr Kinds Bit(Placed kind) {
    return 1u << static_cast<unsigned>(kind);
}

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
enum class Moves { UpOrDown, Anywhere };

/// What an element of one kind does on the stand.
struct KindRules {
    /// The kinds of placed element that it keeps clear of. Of its own kind, it keeps clear of those that came before
    /// it.
    Kinds keepsClearOf = 0;
    /// What the numbers painted on the site are to it; nothing for one that may stand over them.
    std::optional<ClearRole> worldMarks;
    Moves moves = Moves::Anywhere;
    /// It glides to a new place, where it would leap there.
    bool glides = false;
    /// Where no place is free, it waits unseen. Without, it stands where it covers least, since the player must hear
    /// it, unless one of the kinds that it gives way to takes the room it needs.
    bool waitsUnseen = true;
    /// What it waits unseen for, while one of these, which pass in a moment, takes the room it needs.
    Kinds givesWayTo = 0;
    /// It rises over the playfield and keeps to the band across the screen that the rows of the HUD leave free.
    bool keepsToBand = false;
    /// Among places that cover as much, it takes one above where it would stand before one below, however near.
    bool upFirst = false;
    /// A list that makes room (`MakesRoom`) gives it room above itself where it finds no place that covers nothing.
    bool isGivenRoom = false;
    /// It keeps clear of what is seen through the dim of a dialog behind it as of what stands beside it: what it tells
    /// of, such as a goal that was reached, may lie there. Where that would move it over more of what is to be covered
    /// least, such as the dialog's card, it waits unseen.
    bool seesThroughDim = false;
    /// Its own code hangs it anew in every frame, as a payout that rises over its point: what the stand moves it up or
    /// down by stays with it from then on, and it is hung again from there (`HangsItself`).
    bool keepsMoves = false;
};

/// The rules of each kind of element.
const KindRules& RulesFor(Placed kind);

class Standing;

/// Something that an element placed over the game keeps clear of, in pixels.
struct Obstacle {
    Rect rect;
    ClearRole role = ClearRole::Never;
    /// It lies behind a screen that covers the whole of the screen, such as a page or the dim of a dialog: only what
    /// stands behind that screen too keeps clear of it.
    bool isCovered = false;
    /// The placed element that stands there, if it is one.
    const Standing* standing = nullptr;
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
/// `coveredLeast`, if given, is set to how much the place covers of what is to be covered least.
std::optional<Vec2> FindPlace(const PlaceQuery& query, std::span<const Obstacle> obstacles,
                              float* coveredLeast = nullptr);

/// Whether two places of an element are one but for a rounding. Where an element rests is worked out back from where it
/// stands, so it may differ by a rounding from one frame to the next: a search made again on that would set it a
/// rounding off, and it would never come to rest.
bool IsSamePlace(const Rect& a, const Rect& b);

/// How much `a` covers of `b`, in square pixels: nothing where they overlap by no more than `tolerance` either way, as
/// where two edges meet or a rounding puts one a hair over the other.
float CoveredArea(const Rect& a, const Rect& b, float tolerance);

/// Whether what stands at `rect` lies across the way of an element that stands at `element`, moves so and keeps this
/// gap: only what does can decide its place.
bool LiesInWay(const Rect& rect, const Rect& element, Moves moves, const Vec2& gap);

/// Whether the middle of what the element belongs to lies out of `query.screen`: it has no place then, wherever
/// anything stands.
bool IsOwnerOutOfSight(const PlaceQuery& query);

/// Whether what stands at `rect`, kept this gap from, covers an element at `element`, as the search for a place tells
/// it.
bool StandsOver(const Rect& rect, const Rect& element, const Vec2& gap);

/// The kinds whose placed elements keep clear of where one of this kind rests.
Kinds KeptClearOfBy(Placed kind);
/// The kinds to which the numbers painted on the site are this.
Kinds SeeWorldMarksAs(ClearRole role);
/// How much the element covers, moved by `shift`, of what is to be covered least, as the search for its place counts
/// it.
float CoveredLeast(const PlaceQuery& query, const Vec2& shift, std::span<const Obstacle> obstacles);

} // namespace quayvale::shell
