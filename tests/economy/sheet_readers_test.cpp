/*
 * Feeds the economy's configuration readers sheets with blank, misspelt, unknown or repeated
 * cells, and checks both the record that results and the reports made on the way. Read lets a
 * record describe itself from the rows and gathers the reports, of which Mends keeps those that
 * quote a cell. Reports count rows from the top of the sheet, where the first row of values is row
 * 4, whereas Cell counts that row as 0. Read empties the reports first, so they are checked before
 * the next sheet is read.
 */
#include "cargo/drones/drone_inventory_configuration.h"
#include "economy/boosters/booster_sequence.h"
#include "economy/happy_hour/happy_hour_config.h"
#include "economy/objectives/objectives_configuration.h"
#include "economy/reputation/companies.h"
#include "economy/reputation/reputation.h"
#include "economy/rewards/reward_bundles.h"
#include "state/boosters/booster_configuration.h"
#include "state/config/columns.h"
#include "state/currency/currency_configuration.h"
#include "support/engine_test.h"
#include "support/sheets.h"

// What the economy's readers make of a sheet that an operator has got wrong: each row keeps its own values, a row that
// lacks what it needs is mended or left out, and an offer that cannot pay is switched off, each reported once.

namespace quayvale::economy {
namespace {

using state::Columns;
using test::Cell;
using test::ShippedSheet;
using test::Table;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SheetReaders : public test::EngineTest {
protected:
    // Works for a record type that has a FileName and a Describe. The record is answered by value,
    // while the reports stay in the fixture for the test to look at.
    template <class Record>
    Record Read(const Columns::Rows& rows, std::string name) {
        reports.clear();
        // Takes the name before it is moved into the record below. The reports name the sheet by
        // it.
        Columns columns(rows, name, [this](const std::string& report) { reports.push_back(report); });
        Record record;
        record.FileName = std::move(name);
        record.Describe(columns);
        return record;
    }

    /// What the readers did without, leaving out what the cells' own reports say.
    std::vector<std::string> Mends() const {
        std::vector<std::string> mends;
        std::ranges::copy_if(reports, std::back_inserter(mends), [](std::string_view report) {
            // A report about a row that was mended or dropped quotes the cell after the word
            // reads. One such as "CrateBlue is not known" does not, and is passed over.
            return report.find(" reads \"") != std::string_view::npos;
        });
        return mends;
    }

    std::vector<std::string> reports;
};

TEST_F(SheetReaders, ACompanyKeepsItsOwnValuesAndOneWithoutATypeIsLeftOut) {
    const auto companies = Read<ICompanyConfigurationCollection>(
        Table({{"CompanyTypeCode", "CompanyReputationCode", "CompanyNameLocaKey", "CompanyReceivingCargo"},
               {"", "CA", "Company_Name_CA", "ContainerBlue"},
               {"CB", "CB", "", "ContainerRed"},
               {"CC", " ", "Company_Name_CC", "ContainerGreen"},
               {"CD", "CD", "Company_Name_CD", "ContainerYellow"},
               {"CE", "CE", "Company_Name_CE", ""}}),
        "Company_Config");

    // The blank type in row 4 drops that row from all four lists, so that one index still means
    // one company in each of them. Were the blank skipped in its own column alone, CB would be
    // paired with the values of CA.
    EXPECT_THAT(companies.CompanyTypeCode, ElementsAre("CB", "CC", "CD", "CE"));
    // Blanks are filled from the type code of the same row: a reputation code of a single space
    // counts as blank and becomes CC, and the missing name key below becomes Company_Name_CB.
    EXPECT_THAT(companies.CompanyReputationCode, ElementsAre("CB", "CC", "CD", "CE"));
    EXPECT_THAT(companies.CompanyNameLocaKey,
                ElementsAre("Company_Name_CB", "Company_Name_CC", "Company_Name_CD", "Company_Name_CE"));
    // CE is given ContainerYellow although CD takes it too; a value that is filled in may repeat
    // another company's.
    EXPECT_THAT(companies.CompanyReceivingCargo,
                ElementsAre("ContainerRed", "ContainerGreen", "ContainerYellow", "ContainerYellow"));
    EXPECT_THAT(Mends(),
                ElementsAre("Company_Config: CompanyTypeCode in row 4 reads \"\"; the company of that row is left out.",
                            HasSubstr("CompanyNameLocaKey in row 5 reads \"\"; the company is named by the text "
                                      "Company_Name_CB"),
                            HasSubstr("CompanyReputationCode in row 6 reads \" \"; the company earns reputation as CC"),
                            HasSubstr("CompanyReceivingCargo in row 8 reads \"\"; the company's trains take "
                                      "ContainerYellow")));
}

TEST_F(SheetReaders, ACompanyWithoutAReputationColumnEarnsTheReputationOfItsType) {
    Columns::Rows rows = ShippedSheet("Company_Config");
    // The key loses its last letter, so the column is not found by its name although its cells are
    // all in place. Each company then earns reputation under its type code, which here gives the
    // same list as the shipped sheet.
    rows[Columns::ParameterRowIndex][1] = "CompanyReputationCod";
    const auto companies = Read<ICompanyConfigurationCollection>(rows, "Company_Config");

    EXPECT_THAT(companies.CompanyReputationCode, ElementsAre("CA", "CB", "CC", "CD"));
    EXPECT_EQ(
        companies.CompanyReputationCode,
        Read<ICompanyConfigurationCollection>(ShippedSheet("Company_Config"), "Company_Config").CompanyReputationCode);
}

TEST_F(SheetReaders, TrainsTakeOnlyContainersThatACompanyCanBeAssigned) {
    for (const char* type : {"CrateBlue", "ContainerUnasigned", "Container"}) {
        Columns::Rows rows = ShippedSheet("Company_Config");
        // The second row of values is CB's, and ContainerRed is what the shipped sheet has there,
        // so a refused type leaves the list as shipped.
        Cell(rows, "CompanyReceivingCargo", 1) = type;
        const auto companies = Read<ICompanyConfigurationCollection>(rows, "Company_Config");

        EXPECT_THAT(companies.CompanyReceivingCargo,
                    ElementsAre("ContainerBlue", "ContainerRed", "ContainerGreen", "ContainerYellow"))
            << type;
        // Looks at all the reports and not at Mends, because this one does not quote the cell in
        // the form that Mends looks for.
        EXPECT_THAT(reports, ElementsAre(HasSubstr(fmt::format("{} is not known. ContainerRed is used instead", type))))
            << type;
    }
}

TEST_F(SheetReaders, AnObjectiveIsLeftOutOnlyWhenItsKindNeedsTheValueThatItLacks) {
    const auto objectives = Read<IObjectivesConfiguration>(
        Table({{"ObjectiveId", "ObjectiveType", "ObjectiveNextId", "ObjectiveDisplayingType", "ObjectiveRewardBundle",
                "ObjectiveTargetCurrency", "ObjectiveTargetEntity", "ObjectiveTargetAmount", "ObjectiveCargoType",
                "ObjectiveCargoLocation", "ObjectiveCargoDragType", "ObjectiveTargetUpgradeLevel"},
               {"tutorial", "UnlockEntity", "-", "TutorialHUD", "-", "0SC", "Crane", "1", "-", "None", "None", "0:0"},
               {"deliveries", "Cargo", "-", "InMenu", "SC3", "0SC", "-", "5", "", "Trains", "None", "0:0"},
               {"unlock", "UnlockEntity", "", "InMenu", "SC3", "0SC", "Drone", "1", "", "None", "None", "0:0"},
               {"balance", "Currency", "-", "InMenu", "", "SC-2", "-", "1", "-", "None", "None", "0:0"},
               {"upgrades", "UpgradeEntity", "-", "InMenu", "HC5", "0SC", "Truck", "3", "-", "None", "None", "two"},
               {"", "Currency", "-", "InMenu", "HC5", "5SC", "-", "1", "-", "None", "None", "0:0"},
               {"cargo", "Cargo", "-", "", "HC5", "0SC", "-", "2", "Box", "", "", ""}}),
        "Objectives_Config");

    // Two of the seven rows remain. The tutorial row lacks nothing. The unlock row has neither a
    // next id nor a cargo type: the first is filled with "-", which ends the chain, and an
    // UnlockEntity objective has no use for the second.
    ASSERT_THAT(objectives.Rows, ElementsAre(testing::Field(&state::ObjectiveConfiguration::ObjectiveId, "tutorial"),
                                             testing::Field(&state::ObjectiveConfiguration::ObjectiveId, "unlock")));
    EXPECT_EQ(objectives.Rows[1].NextObjectiveId, "-");
    EXPECT_EQ(objectives.Rows[1].TargetEntityCode, "Drone");
    EXPECT_EQ(objectives.Rows[1].RewardBundle, "SC3");
    // A row that is left out is reported once, for one cell, even if it lacks more: the last row
    // also has no displaying type, drag type or level, but its cargo location alone is named. Rows
    // 5, 7 and 8 go for the value that their kind reads: the cargo type, the target currency and
    // the upgrade level.
    EXPECT_THAT(Mends(),
                ElementsAre(HasSubstr("ObjectiveCargoType in row 5 reads \"\"; objective deliveries is left"),
                            HasSubstr("ObjectiveNextId in row 6 reads \"\"; objective unlock goes on"),
                            HasSubstr("ObjectiveTargetCurrency in row 7 reads \"SC-2\"; objective balance"),
                            HasSubstr("ObjectiveTargetUpgradeLevel in row 8 reads \"two\"; objective upgrades"),
                            HasSubstr("ObjectiveId in row 9 reads \"\"; the objective is left out"),
                            HasSubstr("ObjectiveCargoLocation in row 10 reads \"\"; objective cargo is left")));
    ExpectErrors(AllOf(HasSubstr("Failed to inject property"), HasSubstr("Objectives_Config")));
}

TEST_F(SheetReaders, AnOfferThatCannotPayStaysSwitchedOffBannerAndAll) {
    using enum BoosterSequenceStep;
    const auto shipped = Read<IBoosterSequenceConfiguration>(ShippedSheet("Booster_Sequence_Config"), "Sheet");
    // The shipped sheet offers everything and reports nothing, so whatever a case below finds
    // switched off is due to the one cell that it changes.
    ASSERT_THAT(shipped.GetItemConfigs(), testing::SizeIs(3));
    ASSERT_TRUE(shipped.IsSponsorOffered && shipped.RainbowBooster);
    ASSERT_THAT(reports, IsEmpty());
    EXPECT_DOUBLE_EQ(shipped.MarkedCargoChanceBooster->Multiplier, 2);

    using Offered = bool (*)(const IBoosterSequenceConfiguration&);
    // None of these lambdas captures anything, so each converts to the plain function pointer that
    // the table of cases holds.
    const Offered investor = [](const auto& sheet) { return sheet.IsOffered(Investor); };
    const Offered chance = [](const auto& sheet) { return sheet.IsOffered(MarkedCargoChanceBooster); };
    const Offered value = [](const auto& sheet) { return sheet.IsOffered(MarkedCargoValueMultiplier); };
    const Offered rainbow = [](const auto& sheet) { return sheet.RainbowBooster.has_value(); };
    const Offered sponsor = [](const auto& sheet) { return sheet.IsSponsorOffered; };
    const struct {
        const char* key;
        const char* text;
        Offered isOffered;
        int bannersLeft;
    } cases[]{
        {"InvestorIdleTimeMinutes", "", investor, 2},
        {"InvestorIdleTimeMinutes", "0", investor, 2},
        {"InvestorIdleTimeMinutes", "-1", investor, 2},
        {"InvestorIdleTimeMinutes", "many", investor, 2},
        {"InvestorMinimalBonus", "0", investor, 2},
        {"MarkedCargoChanceBoosterValue", "0", chance, 2},
        {"MarkedCargoChanceBoosterSeconds", "", chance, 2},
        {"MarkedCargoValueMultiplierValue", "1", value, 2},
        {"MarkedCargoValueMultiplierSeconds", "soon", value, 2},
        {"RainbowBoosterMultiplierValue", "", rainbow, 3},
        {"RainbowBoosterDurationSeconds", "-1", rainbow, 3},
        {"HcSponsorValue", "0", sponsor, 3},
        {"HcSponsorReappearSeconds", "later", sponsor, 3},
    };
    // Each case spoils one cell in a fresh copy of the sheet. Investor, chance and value have a
    // banner each, so the list falls from 3 to 2; rainbow and sponsor have none in it, and it
    // stays at 3. A value multiplier of 1 is refused just as a chance of 0 is, since multiplying
    // by 1 adds nothing.
    for (const auto& [key, text, isOffered, bannersLeft] : cases) {
        Columns::Rows rows = ShippedSheet("Booster_Sequence_Config");
        Cell(rows, key, 0) = text;
        const auto sheet = Read<IBoosterSequenceConfiguration>(rows, "Sheet");
        EXPECT_FALSE(isOffered(sheet)) << key << " " << text;
        EXPECT_THAT(Mends(), ElementsAre(AllOf(HasSubstr(fmt::format("{} in row 4 reads \"{}\"", key, text)),
                                               HasSubstr("stays switched off"))));
        const std::vector items = sheet.GetItemConfigs();
        EXPECT_EQ(std::ssize(items), bannersLeft) << key;
        // The count alone would not show that the right banner went, so each one left must belong
        // to an offer that is still on.
        EXPECT_TRUE(std::ranges::all_of(items, [&](const auto& item) { return sheet.IsOffered(item.Step); })) << key;
    }
}

TEST_F(SheetReaders, TheStepsOfTheBannerCycleKeepTheirOwnRows) {
    Columns::Rows rows = ShippedSheet("Booster_Sequence_Config");
    // The first step loses its time increment and falls out of the cycle. The second keeps its
    // place with a blank segment, read as None, and the third has Trains. If a blank were skipped
    // within its column, Trains would move up to the step before.
    Cell(rows, "BoosterSequenceTimeSecondsIncrement", 0) = "";
    Cell(rows, "BoosterSequenceSegmentAssociation", 1) = "";
    Cell(rows, "BoosterSequenceSegmentAssociation", 2) = "Trains";
    const std::vector items = Read<IBoosterSequenceConfiguration>(rows, "Sheet").GetItemConfigs();

    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Step, BoosterSequenceStep::MarkedCargoChanceBooster);
    EXPECT_EQ(items[0].SegmentAssociation, state::SegmentType::None);
    EXPECT_EQ(items[1].SegmentAssociation, state::SegmentType::Trains);
}

TEST_F(SheetReaders, AProfitBoosterIsOfferedOnlyFromARowThatPays) {
    const auto shipped = Read<state::IBoosterConfiguration>(ShippedSheet("Boosters_Config"), "Boosters_Config");
    // The video booster is read from the first row of values and the tutorial's from the third, as
    // the cells changed below show.
    ASSERT_TRUE(shipped.VideoBooster && shipped.TutorialBooster);
    EXPECT_EQ(shipped.MaxCount, 4);
    EXPECT_EQ(shipped.TutorialBooster->Duration, 600 * TicksPerSecond);

    Columns::Rows rows = ShippedSheet("Boosters_Config");
    Cell(rows, "BoosterCurrencyCode", 0) = "";
    const auto blankCode = Read<state::IBoosterConfiguration>(rows, "Boosters_Config");
    // Without a currency in the first row there is no video booster, and the count of them falls
    // from 4 to 0. The tutorial's booster has a currency in its own row and is untouched.
    EXPECT_FALSE(blankCode.VideoBooster);
    EXPECT_EQ(blankCode.MaxCount, 0);
    ASSERT_TRUE(blankCode.TutorialBooster);
    EXPECT_EQ(blankCode.TutorialBooster->Type, state::BoosterType::SoftCurrency);

    // The same rows stay in use, so the currency is put back first; the multiplier is then the one
    // cell that Mends can report. A multiplier of 1 would leave the profit as it is, so the
    // tutorial has no booster to give.
    Cell(rows, "BoosterCurrencyCode", 0) = "SC";
    Cell(rows, "BoosterProfitMultiplier", 2) = "1";
    EXPECT_FALSE(Read<state::IBoosterConfiguration>(rows, "Boosters_Config").TutorialBooster);
    EXPECT_THAT(Mends(), ElementsAre(HasSubstr("BoosterProfitMultiplier in row 6 reads \"1\"; the tutorial gives")));
}

TEST_F(SheetReaders, ARewardMilestoneKeepsItsIdAndItsOwnCompany) {
    const auto reputation = Read<IReputationConfiguration>(
        Table({{"ReputationForRewardValue", "ReputationForRewardCompany", "ReputationRewardType",
                "LocationReputationMin", "LocationReputationMax"},
               {"10", "CA", "Gem", "0", "100"},
               {"20", "", "Gem", "", "200"},
               {"30", "CB", "Gem", "", ""}}),
        "Reputation_Config");

    // A reward's id is its place in these lists, so the row without a company is kept, and CB's
    // reward still has id 2 and not 1. Saved ids would otherwise point at other rewards.
    EXPECT_THAT(reputation.ReputationForRewardCompany, ElementsAre("CA", "", "CB"));
    // The middle row asks for the largest 64-bit number in place of its own 20, which puts the
    // reward out of reach.
    EXPECT_THAT(reputation.ReputationForRewardValue, ElementsAre(10, std::numeric_limits<std::int64_t>::max(), 30));
    // The locations' ranges are a shorter list in the same sheet. The second location has a
    // maximum but no minimum, and starts at 0. The third row has neither, and adds no location and
    // no report.
    EXPECT_THAT(reputation.LocationReputationMin, ElementsAre(0, 0));
    EXPECT_THAT(reputation.LocationReputationMax, ElementsAre(100, 200));
    EXPECT_THAT(Mends(),
                ElementsAre(HasSubstr("ReputationForRewardCompany in row 5 reads \"\"; the reward of that row "
                                      "can never be reached"),
                            HasSubstr("LocationReputationMin in row 5 reads \"\"; the location's range starts")));
}

TEST_F(SheetReaders, ARewardRowThatLacksItsAmountIsLeftOutOfItsBundleAlone) {
    const auto rewards = Read<IRewardsConfiguration>(
        Table({{"RewardCode", "RewardAmount", "RewardBundleCode", "RewardDescriptionType", "AdIncentiveReward"},
               {"HC", "5", "Gem", "", "Gem"},
               {"SC", "", "Gem", "IdleTime", ""},
               {"HC", "7", "Bag", "ValueAndIcon", ""}}),
        "Rewards_Config");

    // The SC row has no amount and goes, but the HC row of the same bundle stays, so Gem still
    // pays its 5 and Bag its own 7.
    EXPECT_THAT(rewards.RewardBundleCode, ElementsAre("Gem", "Bag"));
    EXPECT_THAT(rewards.RewardAmount, ElementsAre(5, 7));
    // A blank description type is held as no value, which keeps this list level with the others,
    // and it is not reported. AdIncentiveReward is a list apart, to which blank cells add nothing.
    EXPECT_THAT(rewards.RewardDescriptionType, ElementsAre(std::nullopt, "ValueAndIcon"));
    EXPECT_THAT(rewards.AdIncentiveReward, ElementsAre("Gem"));
    EXPECT_THAT(Mends(),
                ElementsAre(HasSubstr("RewardAmount in row 5 reads \"\"; the reward of that row is left out")));
}

TEST_F(SheetReaders, AHappyHourWithoutARequirementLeavesTheNextOneItsOwn) {
    const auto windows =
        Read<IHappyHourConfig>(Table({{"HappyHourId", "HappyHourStartDate", "HappyHourEndDate", "HappyHourRequirement"},
                                      {"Spring", "2030-03-01T10:00", "2030-03-01T12:00", ""},
                                      {"", "2030-04-01T10:00", "2030-04-01T12:00", "InApril"},
                                      {"Summer", "2030-06-01T10:00", "2030-06-01T12:00", "InSummer"}}),
                               "Happy_Hour_Config")
            .GetConfigData();

    // The row without an id takes its requirement with it. Spring has none, and must not pick up
    // InApril from the row below, nor may Summer lose InSummer to it.
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows[0].Requirement, std::nullopt);
    EXPECT_EQ(windows[1].Id, "Summer");
    EXPECT_EQ(windows[1].Requirement, "InSummer");
    EXPECT_THAT(Mends(), ElementsAre(HasSubstr("HappyHourId in row 5 reads \"\"; the window of that row is left out")));
}

// Windows share an id, one a season, but one that repeats its id at a time that they share would open it twice.
TEST_F(SheetReaders, AHappyHourThatRepeatsItsIdAtTheSameTimeIsLeftOut) {
    const auto windows =
        Read<IHappyHourConfig>(Table({{"HappyHourId", "HappyHourStartDate", "HappyHourEndDate", "HappyHourRequirement"},
                                      {"Spring", "2030-03-01T10:00", "2030-03-01T12:00", ""},
                                      {"Spring", "2030-03-01T11:00", "2030-03-01T13:00", "Later"},
                                      {"Summer", "2030-03-01T11:00", "2030-03-01T13:00", ""},
                                      {"Spring", "2030-03-01T12:00", "2030-03-01T14:00", "Next"}}),
                               "Happy_Hour_Config")
            .GetConfigData();

    // The second Spring, 11:00 to 13:00, overlaps the first, 10:00 to 12:00, and goes. Summer has
    // those same hours under another id and stays. The last Spring begins at 12:00, just as the
    // first ends, which is no overlap. It does overlap the second, but a window that was left out
    // blocks no other.
    ASSERT_EQ(windows.size(), 3u);
    EXPECT_EQ(windows[0].Requirement, std::nullopt);
    EXPECT_EQ(windows[1].Id, "Summer");
    EXPECT_EQ(windows[2].Requirement, "Next");
    EXPECT_THAT(reports, ElementsAre("Happy_Hour_Config: HappyHourId in row 5 reads \"Spring\"; the window of row 4 "
                                     "has that id at that time, and only that one is used."));
}

// Two rows of one id, as a row copied and not renamed leaves them: the first stands, the other is left out, and one
// report says which.
TEST_F(SheetReaders, ARowThatRepeatsTheIdOfARowAboveItIsLeftOut) {
    using Record = state::IConfiguration;
    // Joins each id to another cell of its row, so that a row which took its neighbour's value
    // would show. A second list shorter than the ids makes at throw.
    const auto rows = [](const std::vector<std::string>& ids, const std::vector<std::string>& others) {
        std::vector<std::string> both;
        for (std::size_t row = 0; row < ids.size(); ++row) {
            both.push_back(ids[row] + " " + others.at(row));
        }
        return both;
    };
    const struct {
        std::string_view sheet;
        std::string_view key;
        /// Each row's id and a value of its own, as the record holds them.
        std::function<std::vector<std::string>(const Record&)> held;
    } sheets[]{
        {"Objectives_Config", "ObjectiveId",
         [](const Record& record) {
             std::vector<std::string> held;
             for (const state::ObjectiveConfiguration& row :
                  dynamic_cast<const IObjectivesConfiguration&>(record).Rows) {
                 held.push_back(row.ObjectiveId + " " + row.DescriptionKey);
             }
             return held;
         }},
        {"Drones_Config", "DroneId",
         [&](const Record& record) {
             // A cast to a reference throws if the sheet's record turns out to be of another type,
             // so the lists below are never read from the wrong one.
             const auto& drones = dynamic_cast<const cargo::IDroneInventoryConfiguration&>(record);
             return rows(drones.DroneId, drones.DroneNameLocaKey);
         }},
        {"Company_Config", "CompanyTypeCode",
         [&](const Record& record) {
             const auto& companies = dynamic_cast<const ICompanyConfigurationCollection&>(record);
             return rows(companies.CompanyTypeCode, companies.CompanyNameLocaKey);
         }},
        {"Currency_Config", "CurrencyCode",
         [&](const Record& record) {
             const auto& currencies = dynamic_cast<const state::ICurrencyConfigurationCollection&>(record);
             return rows(currencies.CurrencyCode, currencies.CurrencyName);
         }},
    };
    for (const auto& [sheet, key, held] : sheets) {
        SCOPED_TRACE(sheet);
        // Does the work of Read for a record whose class is known only by the sheet's name. What
        // the record holds is copied out as text, since the record itself goes at the end of the
        // call.
        const auto read = [&](const Columns::Rows& cells) {
            reports.clear();
            Columns columns(cells, std::string(sheet),
                            [this](const std::string& report) { reports.push_back(report); });
            const std::shared_ptr<Record> record = state::ConfigurationClass::ForFile(sheet)->create();
            record->Describe(columns);
            return held(*record);
        };
        Columns::Rows cells = ShippedSheet(std::string(sheet));
        // Taken before a cell is changed, because the second reading is judged against it.
        std::vector<std::string> expected = read(cells);
        ASSERT_THAT(reports, IsEmpty());
        // Copied out, then written over the id in the next row. In Company_Config the ids CA, CB,
        // CC and CD become CA, CA, CC and CD, so the record has to hold CA, CC and CD, each with
        // its own name: the expected list without its second entry.
        const std::string id = Cell(cells, key);
        Cell(cells, key, 1) = id;
        expected.erase(expected.begin() + 1);

        EXPECT_EQ(read(cells), expected);
        EXPECT_THAT(reports, ElementsAre(fmt::format("{}: {} in row 5 reads \"{}\"; row 4 has that id, and only that "
                                                     "row is used.",
                                                     sheet, key, id)));
    }
}

} // namespace
} // namespace quayvale::economy
