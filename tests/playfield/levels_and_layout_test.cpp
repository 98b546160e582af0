/*
 * Checks the rules that turn saved state and sheet columns into levels, delivery phases and a row
 * of segments, without booting the game. The level and delivery models are built over a saved
 * record that the test owns, and the level tests read it back afterwards. The layout tests send
 * the fixture's columns and sheets through BuildLayoutInstructions and compare each instruction as
 * a line of text. What is mended on the way is reported. TakeErrors hands over the reports so far
 * and clears them, so a test that provokes several takes them after each step.
 */
#include "engine/assets/resources.h"
#include "playfield/segments/saved_segments.h"
#include "playfield/segments/segment_configurations.h"
#include "playfield/segments/segment_layout_instruction.h"
#include "playfield/vehicles/delivery_model.h"
#include "playfield/vehicles/entity_level_model.h"
#include "state/config/columns.h"
#include "state/config/level_index_collection.h"
#include "state/config/location_configuration.h"
#include "state/model/segment_states.h"
#include "support/engine_test.h"
#include "support/sheets.h"

namespace quayvale::playfield {
namespace {

using state::DeliveryPhase;
using enum state::SegmentType;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class LevelTest : public test::EngineTest {
protected:
    // Six rows with the indices 0 to 5: major level 0 has three minor levels, 1 has two and 2 has
    // one. So {1, 0} is index 3, and {2, 0} at index 5 is the maximum.
    const state::LevelIndexCollection levels{{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {2, 0}}};
};

// A major step resets the minor level before it raises the major one, and listeners hear of both.
// From {0, 2} they see {0, 0}, index 0, and then {1, 0}, index 3; from {1, 1} they see 3 and then
// 5. A listener must therefore bear a passing index lower than the level just left.
TEST_F(LevelTest, UpgradesWalkTheRowsAndAMajorStepIsAnnouncedTwice) {
    state::LevelState saved{0, 1};
    EntityLevelModel level(saved, levels);
    std::vector<int> announced;
    level.LevelChanged().Subscribe(this, [&] { announced.push_back(level.CurrentIndex()); });

    level.IncreaseLevel();
    // Progress is counted within the major level: {0, 2} is minor level 2 of 3.
    EXPECT_FLOAT_EQ(level.LevelProgressNormalized(), 2.0f / 3);
    while (!level.IsLevelMaxed()) {
        level.IncreaseLevel();
    }
    // One call beyond the maximum: it is reported, announces nothing and leaves {2, 0} saved.
    level.IncreaseLevel();

    EXPECT_THAT(announced, ElementsAre(2, 0, 3, 4, 3, 5));
    EXPECT_EQ(saved, (state::LevelState{2, 0}));
    EXPECT_THAT(TakeErrors(), ElementsAre("EntityLevelModel: Attempt to IncreaseLevel while Maxed."));
}

// The model stands on the nearest row at or below the saved level, ordered by major and then
// minor. {0, 9} gives {0, 2}, index 2; {1, -1} comes before {1, 0}, so it gives index 2 as well.
// With no row below, as for {-2, 0}, the first one is taken.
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

    // An upgrade goes on from the row that stood in, not from the saved numbers: {0, 9} counts as
    // {0, 2}, whose next is {1, 0}. Only now is the saved level overwritten.
    state::LevelState saved{0, 9};
    EntityLevelModel(saved, levels).IncreaseLevel();
    EXPECT_EQ(saved, (state::LevelState{1, 0}));
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

// Durations per timed phase, with one entry for each configuration index. The third pair is the
// time off site; the first belongs to the phase that a new delivery reaches with its first
// AdvancePhase.
const DeliveryConfiguration Durations{{4, 2}, {6, 3}, {8, 4}};

// Off site, 2 of the 8 at index 0 have passed, which makes 0.25. A delivery saved as parked goes
// back to waiting for a slot instead.
TEST(DeliveryTest, OnlyAVehicleSavedOffSiteResumesWhereItWas) {
    state::DeliveryState away{DeliveryPhase::OffSite, 2};
    state::DeliveryState parked{DeliveryPhase::Parked, 2};

    EXPECT_FLOAT_EQ(DeliveryModel(away, Durations).PhaseNormalizedTime(), 0.25f);
    EXPECT_EQ(DeliveryModel(parked, Durations).Phase(), DeliveryPhase::WaitingForParkingSlot);
}

// The time spent is kept as an amount, not as a share: 1 of 4 is a quarter, and after the change
// to index 1 the same 1 of 2 is a half.
TEST(DeliveryTest, AnUpgradeKeepsTheTimeSpentAndARunUpLeadsToTheDeparture) {
    state::DeliveryState saved;
    DeliveryModel delivery(saved, Durations);
    delivery.AdvancePhase();
    delivery.AddTime(1);
    delivery.SetActiveConfigurationIndex(1);
    EXPECT_FLOAT_EQ(delivery.PhaseNormalizedTime(), 0.5f);

    // Accelerating twice does not undo the first call. AdvancePhase ends the acceleration, so the
    // next phase starts without it.
    delivery.SetIsAccelerated(true);
    delivery.AddTime(1);
    delivery.SetIsAccelerated(true);
    EXPECT_TRUE(delivery.TimeCompleted());
    delivery.AdvancePhase();
    EXPECT_EQ(delivery.Phase(), DeliveryPhase::Departure);
    EXPECT_FALSE(delivery.IsAccelerated());
}

using LayoutTest = test::EngineTest;

// The counts asked for are minimums, and equal is enough. Both must be met by the kind itself: 3
// unlocked stations with 0 completed fail a demand for 1 completed, and the trucks' 3 cannot stand
// in. None and Teaser are passed over, even at 9/9 with no segment there.
TEST_F(LayoutTest, ConditionsCountUnlockedAndCompletedSegmentsOfTheKindsThatMatter) {
    const auto holds = SegmentLayoutInstruction::CheckCondition;

    EXPECT_TRUE(holds({{Trains, {2, 1}}}, {{Trains, {2, 1}}}));
    EXPECT_FALSE(holds({{Trains, {2, 1}}}, {{Trains, {3, 0}}, {Trucks, {3, 3}}}));
    EXPECT_TRUE(holds({{None, {9, 9}}, {Teaser, {9, 9}}}, {}));
}

/// The sheet of one segment, as the layout sees it.
struct SegmentSheet final : state::SegmentConfiguration {
    // Only the kind and the index are set; everything else keeps its default, as the layout tests
    // need no more of a sheet.
    SegmentSheet(state::SegmentType kind, int index) : kind(kind) { Meta.SegmentIndex = index; }
    state::SegmentType Type() const override { return kind; }

    state::SegmentType kind;
};

/// A row as a player meets it: its kind, when it appears and when it may be unlocked.
std::string Shown(const SegmentLayoutInstruction& row) {
    // A condition reads as its kind with unlocked/completed, such as "Trucks 1/1"; a row without
    // conditions shows empty brackets.
    const auto conditions = [](const SegmentCounts& counts) {
        std::vector<std::string> parts;
        for (const auto& [kind, count] : counts) {
            parts.push_back(fmt::format("{} {}/{}", EnumName(kind), count.Unlocked, count.Completed));
        }
        return fmt::format("{}", fmt::join(parts, ", "));
    };
    return fmt::format("{} [{}] [{}] {}", EnumName(row.SegmentType), conditions(row.SpawnConditions),
                       conditions(row.UnlockConditions), row.RepurationRequirements);
}

class LayoutRows : public test::EngineTest {
protected:
    // Collects the pointers anew at each call, since they point into sheets and could dangle or
    // miss a change once a test alters that vector.
    std::vector<std::string> Rows(const state::ILocationLayoutConfiguration& layout) const {
        std::vector<const state::SegmentConfiguration*> pointers;
        for (const SegmentSheet& sheet : sheets) {
            pointers.push_back(&sheet);
        }
        std::vector<std::string> shown;
        for (const SegmentLayoutInstruction& row : BuildLayoutInstructions(layout, pointers)) {
            shown.push_back(Shown(row));
        }
        return shown;
    }

    /// A row of trucks, a centre, a station and a teaser, as the first location has it.
    state::ILocationLayoutConfiguration layout{.SegmentType = {Trucks, LogisticsCentre, Trains, Teaser},
                                               .SpawnConditionsSegmentType = {Trucks, Trucks, Trucks, Trucks},
                                               .SpawnConditionsUnlockedCount = {0, 0, 0, 0},
                                               .SpawnConditionsCompletedCount = {0, 0, 0, 0},
                                               .UnlockConditionsSegmentType = {Trucks, Trucks, LogisticsCentre, Trucks},
                                               .UnlockConditionsUnlockedCount = {0, 1, 1, 0},
                                               .UnlockConditionsCompletedCount = {0, 1, 1, 0},
                                               .UnlockRequirementsReputation = {"none", "none", "none", "none"}};
    // Listed in the reverse of the layout's order, so a match by position instead of by kind would
    // show. Trucks has to stay last, because one test removes it with pop_back.
    std::vector<SegmentSheet> sheets{{Teaser, 0}, {Trains, 0}, {LogisticsCentre, 0}, {Trucks, 0}};
};

// Entry i of each column belongs to row i. The 1 and 1 at index 1 thus mean that the centre waits
// for one truck yard, unlocked and completed.
TEST_F(LayoutRows, EachRowOfAPlayableLayoutIsTakenAsItStands) {
    EXPECT_THAT(Rows(layout),
                ElementsAre("Trucks [Trucks 0/0] [Trucks 0/0] none", "LogisticsCentre [Trucks 0/0] [Trucks 1/1] none",
                            "Trains [Trucks 0/0] [LogisticsCentre 1/1] none", "Teaser [Trucks 0/0] [Trucks 0/0] none"));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// Rows count from 0. The other three rows name their kinds, so LogisticsCentre is the one sheet
// left for row 1, which keeps its own conditions. None and a value of -1 both count as no kind.
TEST_F(LayoutRows, ARowWithoutAKindTakesThatOfTheSheetThatNoRowNames) {
    for (const state::SegmentType kind : {None, static_cast<state::SegmentType>(-1)}) {
        layout.SegmentType[1] = kind;
        EXPECT_THAT(Rows(layout), ElementsAre(HasSubstr("Trucks"), HasSubstr("LogisticsCentre [Trucks 0/0]"),
                                              HasSubstr("Trains"), HasSubstr("Teaser")));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Row 1 of the layout names no kind of segment. It takes "
                                                        "LogisticsCentre")));
    }

    // A blank first cell leaves the column empty: the sheets are taken in the order a row usually has them.
    layout.SegmentType.clear();
    // Six letters are enough to tell the kinds apart. The view takes over the vector that Rows
    // returns, so the texts live as long as kinds does.
    const auto kinds = Rows(layout) | std::views::transform([](const std::string& row) { return row.substr(0, 6); });
    EXPECT_THAT(std::vector(kinds.begin(), kinds.end()), ElementsAre("Trucks", "Logist", "Trains", "Teaser"));
    EXPECT_THAT(TakeErrors(), SizeIs(4));

    // This removes the Trucks sheet. Rows 1 to 3 name the three that remain, so row 0 finds none
    // to take.
    sheets.pop_back();
    layout.SegmentType = {None, LogisticsCentre, Trains, Teaser};
    EXPECT_THAT(Rows(layout), SizeIs(3)) << "with no sheet left for it, the row is left out";
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("every sheet of the location has its row. It is left out.")));
}

TEST_F(LayoutRows, ARowThatLacksAConditionOrCouldNeverMeetItFollowsTheSegmentBeforeIt) {
    // To follow means to have no spawn condition and to unlock after one unlocked and completed
    // segment of the kind in the row before. Both sets are replaced even if only one was at fault.
    const std::string followsTheCentre = "Trains [] [LogisticsCentre 1/1] none";
    // Each case changes a copy of the fixture's layout, so the faults of one case do not reach the
    // next.
    const auto withLayout = [this](auto change) {
        state::ILocationLayoutConfiguration changed = layout;
        change(changed);
        return changed;
    };
    const struct {
        const char* what;
        state::ILocationLayoutConfiguration layout;
    } cases[]{
        {"a blank unlock count", withLayout([](auto& sheet) { sheet.UnlockConditionsUnlockedCount.resize(2); })},
        {"a blank spawn kind", withLayout([](auto& sheet) { sheet.SpawnConditionsSegmentType.resize(2); })},
        {"more stations than there are", withLayout([](auto& sheet) {
             // Row 2 is the only Trains row, so a demand for one unlocked station would have it
             // appear after itself.
             sheet.SpawnConditionsSegmentType[2] = Trains;
             sheet.SpawnConditionsUnlockedCount[2] = 1;
         })},
        {"an unreadable count", withLayout([](auto& sheet) { sheet.UnlockConditionsCompletedCount[2] = 2147483647; })},
    };
    for (const auto& [what, changed] : cases) {
        const std::vector rows = Rows(changed);
        ASSERT_THAT(rows, SizeIs(4)) << what;
        EXPECT_EQ(rows[2], followsTheCentre) << what;
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("The Trains of row 2 of the layout"))) << what;
    }

    // Row 0 holds the only truck yard, so no completed one can come before it. With no earlier row
    // to follow, it is left without conditions.
    layout.UnlockConditionsCompletedCount[0] = 1;
    EXPECT_EQ(Rows(layout).front(), "Trucks [] [] none") << "the first segment cannot wait for itself";
    ExpectErrors(HasSubstr("The Trucks of row 0 of the layout waits for segments that never come"));
    // An empty reputation column reads as none for each row. The faulty count of row 0 is still in
    // place, so its error comes again.
    layout.UnlockRequirementsReputation.clear();
    EXPECT_THAT(Rows(layout), Each(testing::EndsWith(" none")));
    ExpectErrors(HasSubstr("The Trucks of row 0 of the layout waits for segments that never come"));
}

TEST_F(LayoutRows, ASegmentWhoseViewNoTemplateHasTakesTheViewOfItsBuiltInSheet) {
    const std::string name = "Segment_Trains_Config_CloverVale_0";
    const std::string shipped = "Segment_View_Trains_CloverVale";
    const state::Columns::Rows builtIn = test::ShippedSheet(name);
    // The binder itself fills a blank cell from the built-in sheet; a name it can read is the record's to judge.
    const struct {
        std::string cell;
        std::string report;
    } cases[]{{"x", "no view has the name x, so that of the built-in sheet, " + shipped + ", is used"},
              {"", "row 4 is blank. " + shipped + " is used instead."},
              {shipped, ""}};
    for (const auto& [cell, report] : cases) {
        state::Columns::Rows rows = builtIn;
        // The Trains sheet uses this column too, despite the Trucks in its name. Only the copy is
        // changed, so each case starts from the shipped rows.
        test::Cell(rows, "SegmentTrucksSegmentPrefab") = cell;
        std::vector<std::string> reports;
        state::Columns columns(
            rows, name, [&](const std::string& report) { reports.push_back(report); }, &builtIn);
        TrainSegmentConfiguration sheet;
        sheet.FileName = name;
        sheet.Describe(columns);

        EXPECT_EQ(sheet.SegmentViewAssetName, shipped) << cell;
        EXPECT_THAT(reports, Contains(HasSubstr(report)).Times(report.empty() ? 0 : 1)) << cell;
        EXPECT_THAT(reports, SizeIs(report.empty() ? 0 : 1)) << cell;
    }
}

TEST_F(LayoutRows, AFetchedColumnThatEndsTooSoonGoesOnWithTheRowsOfTheBuiltInSheet) {
    const std::string name = "Segment_Trains_Config_FrostPeak_0";
    const state::Columns::Rows builtIn = test::ShippedSheet(name);
    // laidOver is the built-in sheet to fall back on, or null when the rows are themselves the
    // built-in ones. The reporter can drop what it gets, as a short column is found among the
    // errors that TakeErrors returns.
    const auto read = [&](const state::Columns::Rows& rows, const state::Columns::Rows* laidOver) {
        state::Columns columns(
            rows, name, [](const std::string&) {}, laidOver);
        TrainSegmentConfiguration sheet;
        sheet.FileName = name;
        sheet.Describe(columns);
        return sheet.CompanyTypes;
    };
    const std::vector<std::string> shipped = read(builtIn, nullptr);
    ASSERT_THAT(shipped, SizeIs(4));
    state::Columns::Rows rows = builtIn;
    // Row 3 is the fourth and last, so the column now ends after three entries.
    test::Cell(rows, "VehicleCompanyType", 3) = "";

    EXPECT_EQ(read(rows, &builtIn), shipped);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("3 of 4 rows of VehicleCompanyType. The built-in sheet stands")));
    // Built in itself, the column has no other sheet to go on with.
    EXPECT_THAT(read(rows, nullptr), ElementsAre(shipped[0], shipped[1], shipped[2], shipped[2]));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("3 of 4 rows of VehicleCompanyType. The last one stands")));
}

// The layout has two rows for three bought yards, so the third gets a further Trucks row behind
// them, and the harbor, whose kind the layout lacks, gets one at the end. The states follow the
// order of the rows. Trains has no saved state and is given none here, which leaves four.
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

    // The pointers are compared, so the very same states must be carried over. The locked
    // before[3] goes although a bought yard was saved after it.
    EXPECT_THAT(playfield.SegmentStates, ElementsAre(before[1], before[2], before[4], before[0]));
    const auto kinds = layout | std::views::transform(&SegmentLayoutInstruction::SegmentType);
    EXPECT_THAT(std::vector(kinds.begin(), kinds.end()), ElementsAre(Trucks, Trucks, Trucks, Trains, Harbor));
}

} // namespace
} // namespace quayvale::playfield
