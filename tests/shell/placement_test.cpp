/*
 * Checks the search that shifts an element the shortest way to a place where it covers nothing
 * forbidden. A table of named cases fixes the expected shift for typical elements, and a slower
 * search that tries every candidate serves as the reference for thousands of random layouts. Both
 * go through FindPlace with a query and a list of obstacles, and an empty result means that the
 * element has no place. Results are shifts from where the element stands, not positions.
 */
#include "shell/widgets/placement.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

namespace quayvale::shell {

namespace {

// As a reach it sets no limit on that axis, so a label may move any distance up or down from its
// owner.
constexpr float Infinite = std::numeric_limits<float>::infinity();

/// A screen of 400 by 800 pixels, y up.
const Rect Screen{{0, 0}, {400, 800}};

Rect Box(float x, float y, float width, float height) {
    return {{x, y}, {x + width, y + height}};
}

// A rectangle without size, for an owner that is a spot on screen and not a body with width and
// height.
Rect Point(float x, float y) {
    return {{x, y}, {x, y}};
}

// The place is the expected shift: Vec2(0, 0) means the element stays, while nullopt means it
// cannot be shown at all.
struct Case {
    std::string name;
    PlaceQuery query;
    std::vector<Obstacle> obstacles;
    std::optional<Vec2> place;
};

// GoogleTest finds this by its name and argument types, and so prints the case's name where it
// would otherwise dump the bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// Worked through for the guide on a button: it spans 600 to 680 in height, and the button with its
// gap of 16 spans 644 to 716. Going down takes 680 - 644 = 36 and going up 716 - 600 = 116, so the
// answer is -36. The second button ends at x 80, left of the guide, and does not count.
class Placing : public testing::TestWithParam<Case> {};

TEST_P(Placing, FindsTheNearestPlaceThatCoversNothingItMustNot) {
    const Case& c = GetParam();
    const std::optional<Vec2> place = FindPlace(c.query, c.obstacles);
    // Has to stop the test on a mismatch, since the lines below read both optionals.
    ASSERT_EQ(place.has_value(), c.place.has_value()) << c.name;
    if (place) {
        EXPECT_NEAR(place->x, c.place->x, 0.001f) << c.name;
        EXPECT_NEAR(place->y, c.place->y, 0.001f) << c.name;
    }
}

// Each kind of element as it asks: the guide anywhere on screen, a banner anywhere, a label up or down beside its
// point, a payout up first within its band, a notice up or down.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, Placing,
    testing::Values(
        Case{"a guide with nothing in its way stays",
             {.element = Box(100, 600, 200, 80), .area = Screen, .gap = {0, 16}},
             {{Box(0, 0, 400, 100)}},
             Vec2(0, 0)},
        Case{"a guide on a button goes the shortest way past it, keeping its gap above and below",
             {.element = Box(100, 600, 200, 80), .area = Screen, .gap = {0, 16}},
             {{Box(150, 660, 40, 40)}, {Box(0, 560, 80, 40)}},
             Vec2(0, -(680 - 644))},
        Case{"a guide on a card that it is to cover least moves aside to the gap between two",
             {.element = Box(100, 300, 100, 100), .area = Box(0, 300, 400, 100)},
             {{Box(0, 300, 150, 100), ClearRole::Least}, {Box(250, 300, 150, 100), ClearRole::Least}},
             Vec2(50, 0)},
        Case{"a guide covers a card to be covered least rather than a button",
             {.element = Box(100, 300, 200, 100), .area = Box(0, 300, 400, 100)},
             {{Box(0, 300, 100, 100)}, {Box(300, 300, 100, 100)}, {Box(100, 300, 200, 100), ClearRole::Least}},
             Vec2(0, 0)},
        Case{"a banner on a number moves aside where that is nearer than up",
             {.element = Box(300, 100, 90, 90), .area = Screen, .gap = {2, 2}},
             {{Box(330, 80, 30, 130)}},
             Vec2(-(390 - 328), 0)},
        Case{"a banner with no clear place on screen has none",
             {.element = Box(0, 0, 200, 200), .area = Box(0, 0, 200, 200)},
             {{Box(90, 90, 20, 20)}},
             std::nullopt},
        Case{"a label on a number moves up or down the shortest way, and never sideways",
             {.element = Box(100, 400, 80, 30),
              .moves = Moves::UpOrDown,
              .area = Screen,
              .owner = Point(140, 380),
              .screen = Screen,
              .reach = {8, Infinite}},
             {{Box(100, 432, 20, 28)}, {Box(120, 390, 20, 30)}, {Box(20, 340, 40, 40)}},
             Vec2(0, -40)},
        Case{"a gauge whose truck has left the screen has no place",
             {.element = Box(8, 400, 80, 20),
              .moves = Moves::UpOrDown,
              .area = Screen,
              .owner = Box(-60, 300, 50, 100),
              .screen = Screen,
              .reach = {8, Infinite}},
             {},
             std::nullopt},
        Case{"a label whose point has left the screen has no place",
             {.element = Box(0, 400, 80, 30),
              .moves = Moves::UpOrDown,
              .area = Screen,
              .owner = Point(-5, 380),
              .screen = Screen,
              .reach = {8, Infinite}},
             {},
             std::nullopt},
        Case{"a gauge that would stand off to the side of its truck has no place",
             {.element = Box(8, 400, 80, 20),
              .moves = Moves::UpOrDown,
              .area = Screen,
              .owner = Box(100, 300, 40, 100),
              .screen = Screen,
              .reach = {8, Infinite}},
             {},
             std::nullopt},
        Case{"a payout is stacked above what it would cover even where below is nearer",
             {.element = Box(100, 300, 80, 30),
              .moves = Moves::UpOrDown,
              .area = Box(0, 100, 400, 600),
              .owner = Point(140, 290),
              .screen = Screen,
              .gap = {2, 2},
              .upFirst = true},
             {{Box(100, 320, 80, 30)}},
             Vec2(0, 352 - 300)},
        Case{"a payout that the top of its band holds back stands below",
             {.element = Box(100, 300, 80, 30),
              .moves = Moves::UpOrDown,
              .area = Box(0, 100, 400, 260),
              .owner = Point(140, 290),
              .screen = Screen,
              .gap = {2, 2},
              .upFirst = true},
             {{Box(100, 310, 80, 30)}},
             Vec2(0, 308 - 330)},
        Case{"a payout with no room in its band waits",
             {.element = Box(100, 300, 80, 30),
              .moves = Moves::UpOrDown,
              .area = Box(0, 280, 400, 60),
              .owner = Point(140, 290),
              .screen = Screen,
              .upFirst = true},
             {{Box(100, 290, 80, 50)}},
             std::nullopt},
        Case{"a notice on a button of the HUD moves below it",
             {.element = Box(50, 600, 300, 80), .moves = Moves::UpOrDown, .area = Box(0, 0, 400, 720)},
             {{Box(320, 640, 60, 80), ClearRole::Frame}},
             Vec2(0, 640 - 680)},
        Case{"a notice that its area holds below its top goes down past a button at its foot, though up is nearer",
             {.element = Box(50, 600, 300, 80), .moves = Moves::UpOrDown, .area = Box(0, 0, 400, 680), .gap = {8, 8}},
             {{Box(100, 560, 60, 60)}},
             Vec2(0, 552 - 680)}),
    [](const testing::TestParamInfo<Case>& info) {
        // Test names may hold only letters, digits and underscores, so spaces and commas are
        // dropped. Two cases that differ in nothing else would clash.
        std::string name;
        for (const char letter : info.param.name) {
            // The cast is needed because std::isalnum is undefined for a negative char.
            if (std::isalnum(static_cast<unsigned char>(letter)) != 0) {
                name += letter;
            }
        }
        return name;
    });

/// Every place that the search could choose, each tried: each side where the element stands, against an edge of the
/// area, of an obstacle kept `gap` from or of the reach from its owner. The first of the best in that order.
std::optional<Vec2> TryingEveryPlace(const PlaceQuery& query, std::span<const Obstacle> obstacles) {
    const Rect& element = query.element;
    std::vector<Obstacle> inWay;
    for (const Obstacle& obstacle : obstacles) {
        if (LiesInWay(obstacle.rect, element, query.moves, query.gap)) {
            // The gap is added to the obstacle once, here, so the steps below can treat it as a
            // plain rectangle. Covered area therefore includes the gap.
            inWay.push_back({{obstacle.rect.min - query.gap, obstacle.rect.max + query.gap}, obstacle.role});
        }
    }
    std::array<std::vector<float>, 2> shifts;
    const auto fits = [&](int axis, float shift) {
        const float min = element.min[axis] + shift;
        const float max = element.max[axis] + shift;
        // Distance between element and owner along one axis, zero where they overlap. A gauge
        // ending at x 88 beside a truck starting at 100 is 12 away, more than a reach of 8, so it
        // does not fit.
        const float away =
            query.owner ? std::max({min - query.owner->max[axis], query.owner->min[axis] - max, 0.0f}) : 0;
        // An infinite reach passes for any distance. The hundredth of a pixel keeps rounding from
        // ruling out a place that lies exactly on an edge.
        return min >= query.area.min[axis] - 0.01f && max <= query.area.max[axis] + 0.01f &&
               !(away > query.reach[axis] + 0.01f);
    };
    const auto add = [&](int axis, float shift) {
        if (fits(axis, shift)) {
            shifts[axis].push_back(shift);
        }
    };
    const auto edges = [&](const Rect& rect, const Vec2& beyond) {
        // An element that moves only up or down skips axis 0, so its one sideways shift is the
        // zero added below.
        for (int axis = query.moves == Moves::Anywhere ? 0 : 1; axis < 2; ++axis) {
            // Two shifts per axis: the element's far side against the near edge, then its near
            // side against the far edge. For an obstacle from 644 to 716 and an element from 600
            // to 680 these are -36 and 116.
            add(axis, rect.min[axis] - beyond[axis] - element.max[axis]);
            add(axis, rect.max[axis] + beyond[axis] - element.min[axis]);
        }
    };
    // Standing still is tried first, but has to fit like the rest. If it fails sideways for an
    // element that moves only up or down, no x is left and the result is empty.
    add(0, 0);
    add(1, 0);
    // Corners are swapped on purpose: edges places an element outside a rectangle, and with min
    // and max exchanged the same sums put it flush against the inside of the area.
    edges({query.area.max, query.area.min}, {});
    for (const Obstacle& obstacle : inWay) {
        edges(obstacle.rect, {});
    }
    // An infinite reach has no edge to stand against and would give infinite shifts.
    if (query.owner && std::isfinite(query.reach.x) && std::isfinite(query.reach.y)) {
        edges(*query.owner, query.reach);
    }
    std::optional<std::tuple<float, bool, float>> best;
    std::optional<Vec2> place;
    for (const float x : shifts[0]) {
        for (const float y : shifts[1]) {
            const Rect moved = element.Moved({x, y});
            float covered = 0;
            bool isClear = true;
            for (const Obstacle& obstacle : inWay) {
                const float area = CoveredArea(moved, obstacle.rect, 0.01f);
                // Only Least may be covered; any other role, Frame included, rules the place out.
                isClear = isClear && (area == 0 || obstacle.role == ClearRole::Least);
                covered += area;
            }
            // Compared from left to right: least covered area, then not going down if up comes
            // first, then the squared distance. With equal cover, 52 up gives (0, false, 2704) and
            // beats 12 down with (0, true, 144).
            const std::tuple<float, bool, float> found{covered, query.upFirst && y < 0,
                                                       glm::dot(Vec2(x, y), Vec2(x, y))};
            // Strictly less, so among equals the first tried stays. The order in which shifts were
            // added is thus part of the result, and FindPlace has to match it.
            if (isClear && (!best || found < *best)) {
                best = found;
                place = Vec2(x, y);
            }
        }
    }
    return place;
}

// Many elements search in a frame, and among places as near, the first of their edges decides: the search finds what
// trying every place would, to the bit, among obstacles on a grid that make many places alike.
TEST(PlaceSearch, FindsWhatTryingEveryPlaceFinds) {
    // The seed makes runs repeat, though another standard library may draw other layouts, because
    // the distribution's algorithm is left to it.
    std::mt19937 random(46);
    // In tens of pixels, so that shifts of 30 and 40 make as long a way as one of 50.
    const auto tens = [&](int least, int most) {
        return static_cast<float>(std::uniform_int_distribution(least, most)(random) * 10);
    };
    for (int round = 0; round < 20000; ++round) {
        // Elements start fully inside either area: at most they reach x 310 and y 490, against
        // limits of 400 and 500. Standing still therefore always fits, and only obstacles push
        // them away.
        PlaceQuery query{.element = Box(tens(15, 25), tens(35, 45), tens(1, 6), tens(1, 4)),
                         .moves = random() % 2 == 0 ? Moves::Anywhere : Moves::UpOrDown,
                         .area = random() % 3 == 0 ? Box(0, 300, 400, 200) : Screen,
                         .screen = Screen,
                         .gap = Vec2(tens(0, 1)),
                         .upFirst = random() % 2 == 0};
        if (random() % 3 == 0) {
            // Ten below the middle of the element's foot. A reach of 8 sideways lets an element 40
            // wide move at most 20 + 8 = 28 aside.
            query.owner = Point(query.element.Centre().x, query.element.min.y - 10);
            query.reach = {8, Infinite};
        }
        std::vector<Obstacle> obstacles;
        // From none to nine obstacles, about a quarter of them of the kind that may be covered.
        for (int count = static_cast<int>(random() % 10); count > 0; --count) {
            obstacles.push_back({Box(tens(10, 30), tens(30, 50), tens(1, 4), tens(1, 4)),
                                 random() % 4 == 0 ? ClearRole::Least : ClearRole::Never});
        }
        const std::optional<Vec2> found = FindPlace(query, obstacles);
        // The reference does not look at whether the owner is on screen, so that rule is applied
        // here before the two are compared.
        const std::optional<Vec2> tried = IsOwnerOutOfSight(query) ? std::nullopt : TryingEveryPlace(query, obstacles);
        ASSERT_EQ(found.has_value(), tried.has_value()) << "round " << round;
        if (found) {
            // Stricter than ==, which takes 0 and -0 as equal. Both searches must also settle ties
            // alike, since another place just as near would fail here.
            ASSERT_TRUE(SameBits(*found, *tried)) << "round " << round << ": " << found->x << "," << found->y
                                                  << " against " << tried->x << "," << tried->y;
        }
    }
}

} // namespace

} // namespace quayvale::shell
