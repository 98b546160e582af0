#include "support/built_up_test.h"

namespace quayvale::playfield {
namespace {

using TeaserTest = test::BuiltUpTest;

TEST_F(TeaserTest, ItsButtonAndItsSiteEachOpenAScreen) {
    Boot();
    StartCentre();
    LookAt(*Get<ISegmentController>().GetSegmentByType(state::SegmentType::Teaser));

    Player().Press("Teaser button");
    Player().Wait(0.5);
    EXPECT_TRUE(Sees("Coming soon"));
    Player().Press("Ok");
    Player().Wait(0.5);
    EXPECT_FALSE(Sees("Coming soon"));

    Player().Tap(Player().Locate("Teaser button").value() + Vec2(0, 150));
    Player().Wait(0.5);
    EXPECT_TRUE(Sees("Building site"));
}

} // namespace
} // namespace quayvale::playfield
