#include "shell/widgets/place_search.h"

#include "shell/widgets/scratch_list.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

namespace quayvale::shell {
namespace {

// Rounding that puts an element a hair over an edge does not put it over.
constexpr float Tolerance = 0.01f;

/// Up to how many places a search tries each in turn; beyond, it tries the nearest first, which costs a sort.
constexpr std::size_t NearestFirstFrom = 64;

bool Within(const Rect& inner, const Rect& outer) {
    return glm::all(glm::greaterThanEqual(inner.min, outer.min - Tolerance)) &&
           glm::all(glm::lessThanEqual(inner.max, outer.max + Tolerance));
}

Vec2 Overlap(const Rect& a, const Rect& b) {
    return glm::max(glm::min(a.max, b.max) - glm::max(a.min, b.min), Vec2(0));
}

bool IsOutOfSight(const PlaceQuery& query) {
    return query.owner && !Within({query.owner->Centre(), query.owner->Centre()}, query.screen);
}

bool Covers(const Rect& a, const Rect& b, float tolerance = Tolerance) {
    const Vec2 overlap = Overlap(a, b);
    return overlap.x > tolerance && overlap.y > tolerance;
}

constexpr Kinds KindsBefore(Placed kind) {
    return Bit(kind) - 1;
}

// The offers keep their corner under the counters, a notice stands below them, the guide speaks beside both, and a
// price, a gauge or a payout makes way for all of these.
const std::array<KindRules, KindCount> Rules = [] {
    std::array<KindRules, KindCount> rules{};
    rules[static_cast<std::size_t>(Placed::Banners)] = {
        .keepsClearOf = Bit(Placed::Banners), .worldMarks = ClearRole::Never, .glides = true};
    // A notice is read in a few seconds and goes, always in the same place below the counters: kept clear of the
    // numbers at the far end of the site, it would be pushed down across the lanes. It stands in front of every screen,
    // and what it tells of, such as the goal under the counters, may lie behind a card's dim: it hides none of that.
    rules[static_cast<std::size_t>(Placed::Notices)] = {.keepsClearOf =
                                                            KindsBefore(Placed::Notices) | Bit(Placed::Notices),
                                                        .moves = Moves::UpOrDown,
                                                        .seesThroughDim = true};
    // The guide is as large as a quarter of a phone's screen, and the numbers lie all over the site: were it to keep
    // clear of each, it would cross the screen whenever the view moved, so it covers as few of them as it can. The
    // player must hear it, so it waits only for a notice, which passes in a moment.
    rules[static_cast<std::size_t>(Placed::Guide)] = {.keepsClearOf = KindsBefore(Placed::Guide) | Bit(Placed::Guide),
                                                      .worldMarks = ClearRole::Least,
                                                      .glides = true,
                                                      .waitsUnseen = false,
                                                      .givesWayTo = Bit(Placed::Notices),
                                                      .isGivenRoom = true};
    // Labels hang each over its own point of the site, as near it as can be; kept clear of each other, each would push
    // the next off what it names, and the order in which they came would decide which.
    rules[static_cast<std::size_t>(Placed::Labels)] = {
        .keepsClearOf = KindsBefore(Placed::Labels), .worldMarks = ClearRole::Never, .moves = Moves::UpOrDown};
    // A payout is stacked over the one that came before, within the band between the HUD's rows.
    rules[static_cast<std::size_t>(Placed::Payouts)] = {.keepsClearOf = AllKinds,
                                                        .worldMarks = ClearRole::Never,
                                                        .moves = Moves::UpOrDown,
                                                        .keepsToBand = true,
                                                        .upFirst = true,
                                                        .keepsMoves = true};
    return rules;
}();

/// The kinds whose rules are so.
template <class Predicate>
Kinds KindsWhere(const Predicate& isSo) {
    Kinds kinds = 0;
    for (std::size_t index = 0; index < KindCount; ++index) {
        kinds |= isSo(Rules[index]) ? Bit(static_cast<Placed>(index)) : 0;
    }
    return kinds;
}

/// For each kind, the kinds that keep clear of where one of it rests.
const std::array<Kinds, KindCount> KeptClearOfByKind = [] {
    std::array<Kinds, KindCount> kinds{};
    for (std::size_t index = 0; index < KindCount; ++index) {
        const Kinds bit = Bit(static_cast<Placed>(index));
        kinds[index] = KindsWhere([&](const KindRules& rules) { return (rules.keepsClearOf & bit) != 0; });
    }
    return kinds;
}();

} // namespace

const KindRules& RulesFor(Placed kind) {
    return Rules[static_cast<std::size_t>(kind)];
}

std::optional<Vec2> FindPlace(const PlaceQuery& query, std::span<const Obstacle> obstacles, float* coveredLeast) {
    const Rect& element = query.element;
    if (IsOutOfSight(query)) {
        return std::nullopt;
    }
    const bool across = query.moves == Moves::Anywhere;
    // Asked for every element that stands over the game in every frame: the lists keep their room from one search to
    // the next.
    thread_local ScratchList<Obstacle> inWayList;
    thread_local ScratchList<float> xs;
    thread_local ScratchList<float> ys;
    inWayList.Start(obstacles.size());
    // Only what lies across the element's way can be in it.
    for (const Obstacle& obstacle : obstacles) {
        if (LiesInWay(obstacle.rect, element, query.moves, query.gap)) {
            inWayList.Add({{obstacle.rect.min - query.gap, obstacle.rect.max + query.gap}, obstacle.role});
        }
    }
    const std::span<const Obstacle> inWay = inWayList.Items();
    // Where it stands now, and two edges of the area, of each obstacle in the way and of the reach from its owner.
    const std::size_t edges = 1 + 2 * (inWay.size() + 2);
    xs.Start(edges);
    ys.Start(edges);
    // Whether a place lies within the area and the reach from the owner is told along each axis apart: a move along
    // one that would take it out is not tried with any along the other.
    const auto fits = [&](int axis, float shift) {
        const float min = element.min[axis] + shift;
        const float max = element.max[axis] + shift;
        if (!(min >= query.area.min[axis] - Tolerance && max <= query.area.max[axis] + Tolerance)) {
            return false;
        }
        return !query.owner || !(glm::max(glm::max(min - query.owner->max[axis], query.owner->min[axis] - max), 0.0f) >
                                 query.reach[axis] + Tolerance);
    };
    const auto addX = [&](float shift) {
        if (fits(0, shift)) {
            xs.Add(shift);
        }
    };
    const auto addY = [&](float shift) {
        if (fits(1, shift)) {
            ys.Add(shift);
        }
    };
    addX(0);
    addY(0);
    // The nearest place has each side where it stands now, against an edge of something it keeps clear of, against an
    // edge of the area, or as far from what it belongs to as it may go.
    const auto addEdges = [&](const Rect& rect, const Vec2& beyond) {
        if (across) {
            addX(rect.min.x - beyond.x - element.max.x);
            addX(rect.max.x + beyond.x - element.min.x);
        }
        addY(rect.min.y - beyond.y - element.max.y);
        addY(rect.max.y + beyond.y - element.min.y);
    };
    // Against the inside of the area, as against the outside of the rest.
    addEdges({query.area.max, query.area.min}, {});
    for (const Obstacle& obstacle : inWay) {
        addEdges(obstacle.rect, {});
    }
    if (query.owner && std::isfinite(query.reach.x) && std::isfinite(query.reach.y)) {
        addEdges(*query.owner, query.reach);
    }
    struct Found {
        Vec2 shift;
        float covered;
        bool below;
        float distance;
        /// Of places alike, the one made of the earliest edges is taken.
        std::size_t x;
        std::size_t y;

        bool operator<(const Found& other) const {
            return std::tie(covered, below, distance, x, y) <
                   std::tie(other.covered, other.below, other.distance, other.x, other.y);
        }
    };
    std::optional<Found> best;
    // Tried for each place, hundreds in a search: it is kept within the loops, which a call would slow by a tenth.
    const auto consider = [&](float x, std::size_t xIndex, float y, std::size_t yIndex) __attribute__((always_inline)) {
        const Vec2 shift(x, y);
        // What covers nothing is the most that a place can be: one that would not be better even so is passed over
        // without looking at what lies in its way.
        const bool below = query.upFirst && y < 0;
        const float distance = glm::dot(shift, shift);
        if (best && !(Found{shift, 0, below, distance, xIndex, yIndex} < *best)) {
            return;
        }
        const Rect moved = element.Moved(shift);
        float covered = 0;
        for (const Obstacle& obstacle : inWay) {
            if (!Covers(moved, obstacle.rect)) {
                continue;
            }
            if (obstacle.role != ClearRole::Least) {
                return;
            }
            const Vec2 overlap = Overlap(moved, obstacle.rect);
            covered += overlap.x * overlap.y;
        }
        if (const Found found{shift, covered, below, distance, xIndex, yIndex}; !best || found < *best) {
            best = found;
        }
    };
    if (xs.Size() * ys.Size() <= NearestFirstFrom) {
        for (std::size_t x = 0; x < xs.Size(); ++x) {
            for (std::size_t y = 0; y < ys.Size(); ++y) {
                consider(xs.Items()[x], x, ys.Items()[y], y);
            }
        }
    } else {
        // Where a place that covers nothing, above or level where that comes first, is found, only a nearer one can be
        // better, or one as near made of earlier edges: the shifts along each axis are tried shortest first, and the
        // search ends at the first that goes as far alone.
        struct Edge {
            float shift;
            float square;
            std::size_t index;
        };
        thread_local ScratchList<Edge> xOrder;
        thread_local ScratchList<Edge> yOrder;
        const auto shortestFirst = [](ScratchList<Edge>& order, std::span<const float> shifts) {
            order.Start(shifts.size());
            for (std::size_t index = 0; index < shifts.size(); ++index) {
                order.Add({shifts[index], shifts[index] * shifts[index], index});
            }
            std::ranges::sort(order.Items(), [](const Edge& a, const Edge& b) {
                return std::tie(a.square, a.index) < std::tie(b.square, b.index);
            });
            return order.Items();
        };
        const std::span<const Edge> yEdges = shortestFirst(yOrder, ys.Items());
        const auto isBeyond = [&](float distance) {
            return best && best->covered == 0 && !best->below && distance > best->distance;
        };
        for (const Edge& x : shortestFirst(xOrder, xs.Items())) {
            if (isBeyond(x.square)) {
                break;
            }
            for (const Edge& y : yEdges) {
                if (isBeyond(glm::dot(Vec2(x.shift, y.shift), Vec2(x.shift, y.shift)))) {
                    break;
                }
                consider(x.shift, x.index, y.shift, y.index);
            }
        }
    }
    if (!best) {
        return std::nullopt;
    }
    if (coveredLeast != nullptr) {
        *coveredLeast = best->covered;
    }
    return best->shift;
}

bool IsSamePlace(const Rect& a, const Rect& b) {
    return glm::all(glm::lessThan(glm::abs(a.min - b.min), Vec2(Tolerance))) &&
           glm::all(glm::lessThan(glm::abs(a.max - b.max), Vec2(Tolerance)));
}

Kinds KeptClearOfBy(Placed kind) {
    return KeptClearOfByKind[static_cast<std::size_t>(kind)];
}

Kinds SeeWorldMarksAs(ClearRole role) {
    return KindsWhere([&](const KindRules& rules) { return rules.worldMarks == role; });
}

bool LiesInWay(const Rect& rect, const Rect& element, Moves moves, const Vec2& gap) {
    return moves == Moves::Anywhere || Overlap({rect.min - gap, rect.max + gap}, element).x > Tolerance;
}

bool IsOwnerOutOfSight(const PlaceQuery& query) {
    return IsOutOfSight(query);
}

bool StandsOver(const Rect& rect, const Rect& element, const Vec2& gap) {
    return Covers(element, {rect.min - gap, rect.max + gap});
}

float CoveredArea(const Rect& a, const Rect& b, float tolerance) {
    if (!Covers(a, b, tolerance)) {
        return 0;
    }
    const Vec2 overlap = Overlap(a, b);
    return overlap.x * overlap.y;
}

float CoveredLeast(const PlaceQuery& query, const Vec2& shift, std::span<const Obstacle> obstacles) {
    const Rect moved = query.element.Moved(shift);
    float covered = 0;
    for (const Obstacle& obstacle : obstacles) {
        const Rect kept{obstacle.rect.min - query.gap, obstacle.rect.max + query.gap};
        if (obstacle.role == ClearRole::Least && Covers(moved, kept)) {
            const Vec2 overlap = Overlap(moved, kept);
            covered += overlap.x * overlap.y;
        }
    }
    return covered;
}

} // namespace quayvale::shell
