#include "shell/widgets/placement.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quayvale::shell {

namespace {

constexpr float Infinite = std::numeric_limits<float>::infinity();

/// A screen of 400 by 800 pixels, y up.
const Rect Screen{{0, 0}, {400, 800}};

Rect Box(float x, float y, float width, float height) {
    return {{x, y}, {x + width, y + height}};
}

Rect Point(float x, float y) {
    return {{x, y}, {x, y}};
}

struct Case {
    std::string name;
    PlaceQuery query;
    std::vector<Obstacle> obstacles;
    std::optional<Vec2> place;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class Placing : public testing::TestWithParam<Case> {};

TEST_P(Placing, FindsTheNearestPlaceThatCoversNothingItMustNot) {
    const Case& c = GetParam();
    const std::optional<Vec2> place = FindPlace(c.query, c.obstacles);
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
        std::string name;
        for (const char letter : info.param.name) {
            if (std::isalnum(static_cast<unsigned char>(letter)) != 0) {
                name += letter;
            }
        }
        return name;
    });

} // namespace

} // namespace quayvale::shell
