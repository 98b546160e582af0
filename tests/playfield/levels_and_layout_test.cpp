#include "playfield/segments/saved_segments.h"
#include "playfield/vehicles/delivery_model.h"
#include "playfield/vehicles/entity_level_model.h"
#include "state/config/level_index_collection.h"
#include "state/config/location_configuration.h"
#include "state/model/segment_states.h"
#include "support/engine_test.h"

namespace quayvale::playfield {
namespace {

using state::DeliveryPhase;
using enum state::SegmentType;
using testing::ElementsAre;
using testing::SizeIs;

class LevelTest : public test::EngineTest {
protected:
    const state::LevelIndexCollection levels{{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {2, 0}}};
};

TEST_F(LevelTest, UpgradesWalkTheRowsAndAMajorStepIsAnnouncedTwice) {
    state::LevelState saved{0, 1};
    EntityLevelModel level(saved, levels);
    std::vector<int> announced;
    level.LevelChanged().Subscribe(this, [&] { announced.push_back(level.CurrentIndex()); });

    level.IncreaseLevel();
    EXPECT_FLOAT_EQ(level.LevelProgressNormalized(), 2.0f / 3);
    while (!level.IsLevelMaxed()) {
        level.IncreaseLevel();
    }
    level.IncreaseLevel();

    EXPECT_THAT(announced, ElementsAre(2, 0, 3, 4, 3, 5));
    EXPECT_EQ(saved, (state::LevelState{2, 0}));
    EXPECT_THAT(TakeErrors(), ElementsAre("EntityLevelModel: Attempt to IncreaseLevel while Maxed."));
}

TEST_F(LevelTest, ALevelThatTheSheetLacksCountsAsTheOneBelowAndIsReportedOnce) {
    const std::pair<state::LevelState, int> cases[]{{{0, 9}, 2}, {{7, 3}, 5}, {{1, -1}, 2}, {{-2, 0}, 0}};
    for (const auto& [original, row] : cases) {
        state::LevelState saved = original;
        const EntityLevelModel level(saved, levels);
        EXPECT_EQ(level.CurrentIndex(), row);
        EXPECT_EQ(level.IsLevelMaxed(), row == 5);
        EXPECT_EQ(saved, original);
        EXPECT_THAT(TakeErrors(), SizeIs(1));
    }

    state::LevelState saved{0, 9};
    EntityLevelModel(saved, levels).IncreaseLevel();
    EXPECT_EQ(saved, (state::LevelState{1, 0}));
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

const DeliveryConfiguration Durations{{4, 2}, {6, 3}, {8, 4}};

TEST(DeliveryTest, OnlyAVehicleSavedOffSiteResumesWhereItWas) {
    state::DeliveryState away{DeliveryPhase::OffSite, 2};
    state::DeliveryState parked{DeliveryPhase::Parked, 2};

    EXPECT_FLOAT_EQ(DeliveryModel(away, Durations).PhaseNormalizedTime(), 0.25f);
    EXPECT_EQ(DeliveryModel(parked, Durations).Phase(), DeliveryPhase::WaitingForParkingSlot);
}

TEST(DeliveryTest, AnUpgradeKeepsTheTimeSpentAndARunUpLeadsToTheDeparture) {
    state::DeliveryState saved;
    DeliveryModel delivery(saved, Durations);
    delivery.AdvancePhase();
    delivery.AddTime(1);
    delivery.SetActiveConfigurationIndex(1);
    EXPECT_FLOAT_EQ(delivery.PhaseNormalizedTime(), 0.5f);

    delivery.SetIsAccelerated(true);
    delivery.AddTime(1);
    delivery.SetIsAccelerated(true);
    EXPECT_TRUE(delivery.TimeCompleted());
    delivery.AdvancePhase();
    EXPECT_EQ(delivery.Phase(), DeliveryPhase::Departure);
    EXPECT_FALSE(delivery.IsAccelerated());
}

using LayoutTest = test::EngineTest;

TEST_F(LayoutTest, ConditionsCountUnlockedAndCompletedSegmentsOfTheKindsThatMatter) {
    const auto holds = SegmentLayoutInstruction::CheckCondition;

    EXPECT_TRUE(holds({{Trains, {2, 1}}}, {{Trains, {2, 1}}}));
    EXPECT_FALSE(holds({{Trains, {2, 1}}}, {{Trains, {3, 0}}, {Trucks, {3, 3}}}));
    EXPECT_TRUE(holds({{None, {9, 9}}, {Teaser, {9, 9}}}, {}));
}

TEST_F(LayoutTest, APositionWithoutAllItsConditionsIsLeftOut) {
    const state::ILocationLayoutConfiguration sheet{
        {}, {Trucks, Harbor}, {Trucks, Trucks}, {0, 0}, {0, 0}, {Trucks, Trucks}, {0, 1}, {0}, {"none", "none"}};

    EXPECT_THAT(BuildLayoutInstructions(sheet), SizeIs(1));
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(LayoutTest, AShortenedLayoutKeepsEveryBoughtSegmentAndDropsTheLockedOnes) {
    const auto saved = [](state::SegmentType type, bool isBought) {
        auto segment = state::SegmentPersistentState::CreateDefault(type);
        segment->SetIsUnlocked(isBought);
        return segment;
    };
    const std::vector before{saved(Harbor, true), saved(Trucks, true), saved(Trucks, true), saved(Trucks, false),
                             saved(Trucks, true)};
    state::PlayfieldState playfield{before};
    LayoutInstructions layout{{.SegmentType = Trucks}, {.SegmentType = Trucks}, {.SegmentType = Trains}};

    MergeWithLayout(playfield, layout);

    EXPECT_THAT(playfield.SegmentStates, ElementsAre(before[1], before[2], before[4], before[0]));
    const auto kinds = layout | std::views::transform(&SegmentLayoutInstruction::SegmentType);
    EXPECT_THAT(std::vector(kinds.begin(), kinds.end()), ElementsAre(Trucks, Trucks, Trucks, Trains, Harbor));
}

} // namespace
} // namespace quayvale::playfield
