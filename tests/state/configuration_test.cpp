/*
 * Checks how CSV sheets become configuration records, from a single cell up to the loader that
 * lays fetched sheets over built-in ones. A record binds its members to columns in Describe, a
 * ConfigurationType object makes its sheets known by name, and the parser returns a collection
 * that the location provider sorts into locations. The fixtures build sheet texts, parse them and
 * compare both the records and the reports in analytics.errors. Reports pile up until TakeReports
 * empties the list, so they are taken after each check that may cause one. In reports the key row
 * is row 0 and values start at row 4.
 */
#include "engine/core/files.h"
#include "engine/services/services.h"
#include "framework/config/csv_parser.h"
#include "playfield/camera/camera_configuration.h"
#include "playfield/segments/segment_configurations.h"
#include "state/config/columns.h"
#include "state/config/configuration_loading.h"
#include "state/config/configuration_parser.h"
#include "state/config/location_configuration.h"
#include "state/state_compositions.h"
#include "state_test.h"
#include "support/game_test.h"

#include <fmt/ranges.h>

namespace quayvale::state {

namespace {

// Has a column of each kind that a segment can bind. The initial values matter, since a column
// that is missing or blank in its first row leaves a scalar member as it was.
struct SampleSegment final : SegmentConfiguration {
    // The layouts below list Park as a segment type, and the warnings of the provider name it, so
    // the type has to agree with them.
    SegmentType Type() const override { return SegmentType::Park; }

    void Describe(Columns& columns) override {
        // Binds the MetaData columns, such as MetaDataLocationIndex. Without this call the
        // location tests would have no index by which to sort the sheets.
        SegmentConfiguration::Describe(columns);
        columns("Count", count, {.clampMin = 1, .clampMax = 10});
        columns("Speed", speed);
        columns("Open", isOpen);
        columns("Goal", goal);
        columns("Drag", drag);
        columns("Level", levels);
        // The limit on rows is applied before the order: 1, 3, 2, 5, 6 is first cut to 1, 3, 2, 5,
        // and then the 2 is raised to the 3 above it.
        columns("Rising", rising, {.maxRows = 4, .order = Order::Increasing});
        columns("Price", prices, {.clampMax = 500});
        // A later prefix goes in front of an earlier one, so this binds the column BoxCraneName.
        columns.WithPrefix("Crane").WithPrefix("Box")("Name", craneName);
        // Counts decide how much is built, so a cell that is no count is replaced rather than
        // refused. The list keeps its order as well: a row below the one above it is raised to it.
        columns.Count("Wagons", wagons, {.clampMin = 1, .clampMax = 4, .order = Order::Increasing});
        columns.Count("Cranes", cranes, {.clampMin = 1, .clampMax = 4});
        // The colours are both the names that a cell may hold and the ones used where the sheet
        // has none. A name that is not known takes the colour of the same row.
        columns.Names("Cargo", cargo, Colours, Colours);
    }

    static inline const std::vector<std::string> Colours{"Red", "Green", "Blue"};

    int count = 3;
    float speed = 1;
    bool isOpen = true;
    ObjectiveType goal = ObjectiveType::Cargo;
    DragType drag = DragType::None;
    LevelIndexCollection levels;
    std::vector<int> rising{7};
    std::vector<std::vector<Currency>> prices;
    std::string craneName;
    std::vector<int> wagons;
    int cranes = 0;
    std::vector<std::string> cargo;
};

// Constructing this object is what ties the record to sheets whose name starts with Sample, so it
// is needed although nothing refers to it.
const ConfigurationType<SampleSegment> sampleSheet("Sample");

class SheetTest : public StateTest {
protected:
    // Passes no built-in set, so a cell that cannot be read has just the rows above it and the
    // member's own value to fall back on.
    ParsedConfigurationCollection Parse(const ConfigurationFiles& files) {
        return context->Binder().Make<ConfigurationParser>()->ResolveAllConfigurationTypes(files);
    }

    // Returns a copy, because the collection that the record is taken from is a temporary and ends
    // with this statement.
    SampleSegment Read(std::string_view keys, std::string_view values) {
        return *Parse({{"Sample_1", SheetText(keys, values)}}).OfType<SampleSegment>().at(0);
    }

    std::vector<std::string> TakeReports() { return std::exchange(analytics.errors, {}); }
};

// Scalars read their first value row alone: Count is 4 and not 9, and the blank Speed keeps the
// member's 1 although 2 stands below it. The key "Open " with its trailing space is another
// column, so False is not read. Unknown belongs to no member and is passed over without a report.
TEST_F(SheetTest, ScalarsComeFromTheFirstRowAndColumnsRunToTheirLastFilledCell) {
    const SampleSegment sample =
        Read("Count,Speed,Open ,Drag,Level,Rising,Price,BoxCraneName,Unknown", "4, ,False,manual,0:5,5,SC5;HC1, Bob,x\n"
                                                                               "9,2,,,0:9,6,7SC,,\n"
                                                                               ",,,,1:0,,,,\n"
                                                                               ",,,,,,,,");
    EXPECT_EQ(sample.FileName, "Sample_1");
    EXPECT_EQ(sample.count, 4);
    EXPECT_EQ(sample.speed, 1);
    EXPECT_TRUE(sample.isOpen);
    EXPECT_EQ(sample.drag, DragType::Manual);
    // The number before the colon groups the rows: 0:5 and 0:9 put rows 0 and 1 into the first
    // level, and 1:0 puts row 2 into the second. The highest row index is therefore 2.
    EXPECT_THAT(sample.levels.LevelIndex(), ElementsAre(ElementsAre(0, 1), ElementsAre(2)));
    EXPECT_EQ(sample.levels.GetMaxIndex(), 2);
    EXPECT_THAT(sample.rising, ElementsAre(5, 6));
    // The currency may stand before or after the number, as SC5 and 7SC show. The last two rows
    // hold no price, and a column ends at its last filled cell, so two lists remain.
    EXPECT_THAT(sample.prices,
                ElementsAre(ElementsAre(Currency("SC", 5), Currency("HC", 1)), ElementsAre(Currency("SC", 7))));
    EXPECT_EQ(sample.craneName, " Bob");
    EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(SheetTest, ValuesBeyondTheRulesAreMendedAndReported) {
    EXPECT_EQ(Read("Count", "11").count, 10);
    EXPECT_THAT(TakeReports(),
                ElementsAre("ConfigurationParser: Int value 11 is out of ranges and it is clamped in ranges 1-10"));
    // Two rules speak here, each with its own report: five rows are cut to the four allowed, and
    // the 2 that follows a 3 becomes 3.
    EXPECT_THAT(Read("Rising", "1\n3\n2\n5\n6").rising, ElementsAre(1, 3, 3, 5));
    EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr("contains 5 elements, but it has range of 4"),
                                           HasSubstr("previous value is 3, but current is 2")));
    EXPECT_EQ(Read("Price", "HC1;SC900").prices.at(0).at(1).Value, 500);
    EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr("Currency value 900SC")));
    // A word for a goal that differs in case is not recognised and gives None without a report,
    // even though the member started as Cargo. The word for a drag type, by contrast, was accepted
    // in small letters above.
    EXPECT_EQ(Read("Goal", "cargo").goal, ObjectiveType::None);
    EXPECT_THAT(TakeReports(), IsEmpty());
}

/// A record with a column of each kind of number and of money, with rules and without. Each member holds something
/// before it is bound, as members do.
struct StandIns final : IConfigurationSingleton {
    void Describe(Columns& columns) override {
        columns("Float", floating);
        columns("FloatRanged", floatingRanged, {.clampMin = 0.5f, .clampMax = 2});
        columns("Int", integer);
        columns("IntRanged", integerRanged, {.clampMin = 1, .clampMax = 10});
        columns("Long", large);
        columns("LongRanged", largeRanged, {.clampMin = 0, .clampMax = 100});
        columns("Amount", amount);
        columns("AmountRanged", amountRanged, {.clampMin = 1, .clampMax = 50});
        columns("Price", price); // a column of amounts, and `costs` one of lists
        columns("Costs", costs, {.clampMax = 500});
        columns("Times", times, {.clampMin = 1, .order = Order::Increasing});
        columns("Longs", longs);
        columns("Table", table);
        // Wait, Index, Widths, Pitches and Sizes have meaningful bounds instead of clamps. A
        // number beyond a clamp is pulled to the nearest bound, while one beyond a meaningful
        // bound is treated like an unreadable cell and replaced.
        columns("Wait", wait, NotNegative<float>);
        columns("Index", index, NotNegative<int>);
        columns("Widths", widths, AboveZero<float>);
        // The lower bound belongs to the range and the upper does not, so 90 is accepted and 180
        // is replaced.
        columns("Pitches", pitches, {.meaningfulMin = 90, .meaningfulMax = 180, .isMeaningfulMaxExcluded = true});
        columns("Sizes", sizes, AboveZero<float>);
    }

    // Gives the bound member as text, with the rows of a list joined by commas. Within a row the
    // amounts are joined by semicolons, so SC1;HC1,SC3 is two rows. A key that is not in the map
    // throws, so a column added to Describe needs an entry here as well.
    std::string Show(std::string_view key) const {
        const auto list = [](const auto& values) {
            std::vector<std::string> texts;
            for (const auto& value : values) {
                // Optional rows are recognised by having has_value(), and an empty one is shown as
                // "-", which keeps a gap in a table apart from a row that is not there.
                if constexpr (requires { value.has_value(); }) {
                    texts.push_back(value ? CellText(*value) : "-");
                } else {
                    texts.push_back(CellText(value));
                }
            }
            return fmt::format("{}", fmt::join(texts, ","));
        };
        const std::map<std::string_view, std::string> shown{
            {"Float", CellText(floating)}, {"FloatRanged", CellText(floatingRanged)},
            {"Int", CellText(integer)},    {"IntRanged", CellText(integerRanged)},
            {"Long", CellText(large)},     {"LongRanged", CellText(largeRanged)},
            {"Amount", CellText(amount)},  {"AmountRanged", CellText(amountRanged)},
            {"Price", list(price)},        {"Costs", list(costs)},
            {"Times", list(times)},        {"Longs", list(longs)},
            {"Table", list(table)},        {"Wait", CellText(wait)},
            {"Index", CellText(index)},    {"Widths", list(widths)},
            {"Pitches", list(pitches)},    {"Sizes", list(sizes)},
        };
        return shown.at(key);
    }

    float floating = 1.5f;
    // Lies outside its range of 0.5 to 2 on purpose, as do integerRanged and largeRanged in
    // theirs: a member's value that is used in place of a cell must be clamped first, here to 2.
    float floatingRanged = 10;
    int integer = 3;
    int integerRanged = 0;
    std::int64_t large = 7;
    std::int64_t largeRanged = 500;
    Currency amount{"SC", 4};
    Currency amountRanged{"HC", 2};
    // Holds one amount before it is bound, and that amount is used when the first row cannot be
    // read. Costs starts empty, so its first row has nothing of the kind and takes SC0.
    std::vector<Currency> price{Currency("SC", 3)};
    std::vector<std::vector<Currency>> costs;
    std::vector<float> times;
    std::vector<std::int64_t> longs;
    // Optional elements make the column a table: a row that cannot be read stays in place without
    // a value, so that the rows still line up with those of the table's other columns.
    std::vector<std::optional<float>> table;
    float wait = 2;
    int index = 1;
    std::vector<float> widths{29};
    std::vector<float> pitches;
    std::vector<std::optional<float>> sizes;
};

const ConfigurationType<StandIns> standInSheet("StandIns");

/// One column of a sheet, bound as the built-in sheet, or fetched and laid over a built-in one whose column holds
/// `builtIn` (no column at all when absent).
struct StandIn {
    std::string_view key;
    // The value rows of the one column, split at line breaks; an empty text is a single blank
    // cell.
    std::string_view cells;
    // An empty text differs from none: it gives the built-in sheet the column with a blank cell,
    // while none leaves the column out of that sheet.
    std::optional<std::string_view> builtIn;
    std::string_view bound;
    /// What the one report says, after the column and the sheet's name; empty when there is none.
    std::string_view report;
};

enum class Form { BuiltIn, Fetched };

class StandInTest : public SheetTest {
protected:
    // Parses one column in the chosen form and returns what the record holds. In the BuiltIn form
    // the sheet stands alone and the built-in set is empty; in the Fetched form a second sheet of
    // the same name lies beneath it.
    std::string Bind(const StandIn& cell, Form form) {
        const auto sheet = [&](std::string_view cells) {
            // A column that is filled in every row, so that a blank cell is no empty line.
            std::string rows;
            for (const std::string_view row : Split(cells, '\n')) {
                rows += fmt::format("{},-\n", row);
            }
            return SheetText(fmt::format("{},Filled", cell.key), rows);
        };
        ConfigurationFiles builtIn;
        // When there is no built-in column the sheet is still there, holding a column called
        // Other, so that the missing column is tried and not a missing sheet.
        if (form == Form::Fetched) {
            builtIn.emplace_back("StandIns", cell.builtIn ? sheet(*cell.builtIn) : SheetText("Other", "1"));
        }
        return context->Binder()
            .Make<ConfigurationParser>()
            ->ResolveAllConfigurationTypes({{"StandIns", sheet(cell.cells)}}, builtIn)
            .OfType<StandIns>()
            .at(0)
            ->Show(cell.key);
    }

    void Expect(Form form, std::initializer_list<StandIn> cells) {
        for (const StandIn& cell : cells) {
            SCOPED_TRACE(fmt::format("{} \"{}\" over \"{}\"", cell.key, cell.cells, cell.builtIn.value_or("nothing")));
            EXPECT_EQ(Bind(cell, form), cell.bound);
            std::vector<std::string> reports;
            // An empty text leaves the list empty, so the comparison below also fails when a cell
            // that should pass quietly brings a report.
            if (!cell.report.empty()) {
                reports.push_back(fmt::format("ConfigurationParser: {} of StandIns{}", cell.key, cell.report));
            }
            EXPECT_EQ(TakeReports(), reports);
        }
        // A cell that cannot be read also logs this error besides its report. It is allowed here,
        // as the exact text of the reports has been compared already.
        AllowErrors(HasSubstr("Failed to inject property"));
    }
};

// The value used instead is looked for in a fixed order: the row above, then the value that the
// member had before, then the least that the rules allow. Whatever is found is clamped, so
// FloatRanged turns its member's 10 into 2.
TEST_F(StandInTest, ACellOfTheBuiltInSheetThatCannotBeReadTakesTheRowAboveOrTheMembersValueWithinTheRules) {
    // Nothing is read in part: 2.5 is no Int and is not rounded, 9e3 is no Long, and SC2;x loses
    // its sound SC2 along with the x. The twenty digits of LongRanged do not fit a 64-bit integer,
    // so the 100 comes from the member's 500, clamped, and not from the cell.
    Expect(
        Form::BuiltIn,
        {
            {"Float",
             "abc",
             {},
             "1.5",
             ", row 4: Failed to parse Float value abc to Configuration property float. 1.5 is used instead."},
            {"FloatRanged",
             "x",
             {},
             "2",
             ", row 4: Failed to parse Float value x to Configuration property float. 2 is used instead."},
            {"Int",
             "2.5",
             {},
             "3",
             ", row 4: Failed to parse Int value 2.5 to Configuration property int. 3 is used instead."},
            {"IntRanged",
             "x",
             {},
             "1",
             ", row 4: Failed to parse Int value x to Configuration property int. 1 is used instead."},
            {"Long",
             "9e3",
             {},
             "7",
             ", row 4: Failed to parse Long value 9e3 to Configuration property long int. 7 is used instead."},
            {"LongRanged",
             "99999999999999999999",
             {},
             "100",
             ", row 4: Failed to parse Long value 99999999999999999999 to Configuration property long int. 100 is used "
             "instead."},
            // Neither a new currency, nor the largest amount there is.
            {"Amount",
             "x",
             {},
             "SC4",
             ", row 4: Failed to parse Currency value x to Configuration property Currency. SC4 is used instead."},
            {"Amount",
             "SC",
             {},
             "SC4",
             ", row 4: Failed to parse Currency value SC to Configuration property Currency. SC4 is used instead."},
            {"AmountRanged",
             "5",
             {},
             "HC2",
             ", row 4: Failed to parse Currency value 5 to Configuration property Currency. HC2 is used instead."},
            // A blank scalar keeps its member's value, as built-in sheets may leave some out.
            {"Float", "", {}, "1.5", ""},
            {"Costs",
             "SC1;HC1\nSC2;x\nSC3",
             {},
             "SC1;HC1,SC1;HC1,SC3",
             ", row 5: Failed to parse Currency value SC2;x to Configuration property Currency[]. SC1;HC1 is used "
             "instead."},
            // In the first row of a column whose member has none: no money, no time, and the least that the rules
            // allow.
            {"Costs",
             "SC\nHC9",
             {},
             "SC0,HC9",
             ", row 4: Failed to parse Currency value SC to Configuration property Currency[]. SC0 is used instead."},
            {"Times",
             "x\n3",
             {},
             "1,3",
             ", row 4: Failed to parse Float value x to Configuration property float. 1 is used instead."},
            {"Price",
             "x\nSC5",
             {},
             "SC3,SC5",
             ", row 4: Failed to parse Currency value x to Configuration property Currency. SC3 is used instead."},
            {"Times",
             "2\nx\n3",
             {},
             "2,2,3",
             ", row 5: Failed to parse Float value x to Configuration property float. 2 is used instead."},
            // A blank cell with filled ones below is a hole; one after the last filled cell ends the column.
            {"Longs", "5\n\n9", {}, "5,5,9", ", row 5 is blank. 5 is used instead."},
            {"Longs", "5\n9\n", {}, "5,9", ""},
            // A table's row lacks what it cannot read, and its reader mends the row or leaves it out.
            {"Table",
             "1\nx\n\n4",
             {},
             "1,-,-,4",
             ", row 5: Failed to parse Float value x to Configuration property float. The row is left without a "
             "value."},
        });
}

TEST_F(StandInTest, ACellOfAFetchedSheetThatCannotBeReadOrIsBlankTakesTheBuiltInCell) {
    // The built-in cell of the same row comes before the row above and the member's value, and it
    // is clamped like any other: 7 becomes 2, HC90 becomes HC50, and a time of 0 becomes 1. A
    // blank cell is reported here, unlike in a built-in sheet. A column that is blank throughout
    // takes the whole built-in column, but one that merely ends earlier stays short, as SC1 over
    // SC1 and SC2 shows.
    Expect(Form::Fetched,
           {
               {"Float", "abc", "2.5", "2.5",
                ", row 4: Failed to parse Float value abc to Configuration property float. 2.5 is used instead."},
               {"Float", "", "2.5", "2.5", ", row 4 is blank. 2.5 is used instead."},
               {"FloatRanged", "x", "7", "2",
                ", row 4: Failed to parse Float value x to Configuration property float. 2 is used instead."},
               {"IntRanged", "x", "4", "4",
                ", row 4: Failed to parse Int value x to Configuration property int. 4 is used instead."},
               {"LongRanged", "", "60", "60", ", row 4 is blank. 60 is used instead."},
               {"Amount", "SC", "HC9", "HC9",
                ", row 4: Failed to parse Currency value SC to Configuration property Currency. HC9 is used instead."},
               {"AmountRanged", "", "HC90", "HC50", ", row 4 is blank. HC50 is used instead."},
               {"Costs", "SC1\n\nSC3", "SC1\nSC2\nSC3", "SC1,SC2,SC3", ", row 5 is blank. SC2 is used instead."},
               {"Costs", "x", "SC900;HC2", "SC500;HC2",
                ", row 4: Failed to parse Currency value x to Configuration property Currency[]. SC500;HC2 is used "
                "instead."},
               {"Costs", "", "SC1\nSC2", "SC1,SC2", " is empty. The built-in column is used instead."},
               // A fetched sheet may have fewer rows.
               {"Costs", "SC1\n", "SC1\nSC2", "SC1", ""},
               {"Times", "x\n3", "0", "1,3",
                ", row 4: Failed to parse Float value x to Configuration property float. 1 is used instead."},
               {"Table", "1\nx\n3", "1\n2\n3", "1,2,3",
                ", row 5: Failed to parse Float value x to Configuration property float. 2 is used instead."},
               {"Table", "1\n\n3", "1\n2\n3", "1,2,3", ", row 5 is blank. 2 is used instead."},
           });
    // Where the built-in sheet has no cell to take, a fetched one is read as a built-in one is.
    Expect(Form::Fetched,
           {
               {"Float",
                "abc",
                {},
                "1.5",
                ", row 4: Failed to parse Float value abc to Configuration property float. 1.5 is used instead."},
               {"Float", "", {}, "1.5", ""},
               {"Amount", "x", "", "SC4",
                ", row 4: Failed to parse Currency value x to Configuration property Currency. SC4 is used instead."},
               {"Costs", "SC1\nx", "SC1", "SC1,SC1",
                ", row 5: Failed to parse Currency value x to Configuration property Currency[]. SC1 is used instead."},
               {"Costs", "", {}, "", ""},
               {"Table", "1\n\n3", "1", "1,-,3", ""},
           });
}

// A number beyond what its column means says no more than an unreadable word, and takes the same stand-in. One that
// is only large, or a 0 where nothing or the first is meant, is what the operator wrote.
TEST_F(StandInTest, ANumberThatItsColumnCannotMeanIsMendedAsAnUnreadableCell) {
    // The bounds are about meaning, so 0 is a fine wait and a huge one is kept; it reads
    // 100000000000 because a float holds about seven digits of 99999999999. Widths must be above
    // 0, so its 0 takes the member's 29. With neither a row above nor a member's value, Pitches
    // takes 90, the least allowed. Sizes is a table, so its row is left without a value.
    Expect(Form::BuiltIn,
           {
               {"Wait",
                "-1",
                {},
                "2",
                ", row 4: Float value -1 means nothing here, where values are 0 or more. 2 is used instead."},
               {"Wait", "0", {}, "0", ""},
               {"Wait", "99999999999", {}, "100000000000", ""},
               {"Index",
                "-1",
                {},
                "1",
                ", row 4: Int value -1 means nothing here, where values are 0 or more. 1 is used instead."},
               {"Index", "0", {}, "0", ""},
               {"Widths",
                "0",
                {},
                "29",
                ", row 4: Float value 0 means nothing here, where values are above 0. 29 is used instead."},
               {"Widths",
                "30\n-1\n31",
                {},
                "30,30,31",
                ", row 5: Float value -1 means nothing here, where values are above 0. 30 is used instead."},
               {"Pitches",
                "125\n180\n90",
                {},
                "125,125,90",
                ", row 5: Float value 180 means nothing here, where values are 90 or more and below 180. 125 is used "
                "instead."},
               // Without a row above or a value of its own, the least that means something.
               {"Pitches",
                "-1\n125",
                {},
                "90,125",
                ", row 4: Float value -1 means nothing here, where values are 90 or more and below 180. 90 is used "
                "instead."},
               {"Sizes",
                "25\n0\n25",
                {},
                "25,-,25",
                ", row 5: Float value 0 means nothing here, where values are above 0. The row is left without a "
                "value."},
           });
    // The built-in cell of the same row wins over the row above: -1 under 29 becomes the built-in
    // 30, not 29. A table profits too, since Sizes takes 20 where a built-in sheet would leave the
    // row empty.
    Expect(Form::Fetched,
           {
               {"Wait", "-1", "5", "5",
                ", row 4: Float value -1 means nothing here, where values are 0 or more. 5 is used instead."},
               {"Widths", "29\n-1", "29\n30", "29,30",
                ", row 5: Float value -1 means nothing here, where values are above 0. 30 is used instead."},
               // A built-in cell that means nothing either lends nothing.
               {"Widths", "29\n0", "29\n-1", "29,29",
                ", row 5: Float value 0 means nothing here, where values are above 0. 29 is used instead."},
               {"Sizes", "25\n0", "25\n20", "25,20",
                ", row 5: Float value 0 means nothing here, where values are above 0. 20 is used instead."},
           });
}

/// One cell of a shipped sheet, fetched over the built-in set, and what the game's record reads from it.
struct ShippedCell {
    std::string sheet;
    std::string key;
    // Put into the first value row of the column; the other cells stay as shipped.
    std::string value;
    // The text that read is expected to give once the sheet has been parsed. It equals value when
    // the cell is accepted as written.
    std::string bound;
    /// The first value of the column, as the record holds it.
    std::function<std::string(const ParsedConfigurationCollection&)> read;
};

// Makes a reader for one member of a record, so that the tables below can name a member instead of
// spelling out a function. The reader takes the first record of that type.
template <class Record, class Member>
std::function<std::string(const ParsedConfigurationCollection&)> First(Member Record::*member) {
    return [member](const ParsedConfigurationCollection& parsed) {
        const auto& value = parsed.OfType<Record>().at(0)->*member;
        // A member with front() is a list and gives its first row; any other is a scalar and is
        // shown as it is.
        if constexpr (requires { value.front(); }) {
            return CellText(value.front());
        } else {
            return CellText(value);
        }
    };
}

class ShippedColumnTest : public SheetTest {
protected:
    std::string Bind(const ShippedCell& cell) { return cell.read(Bind(cell.sheet, cell.key, 0, cell.value)); }

    /// The shipped sheet, fetched over the built-in set, with one cell changed.
    ParsedConfigurationCollection Bind(const std::string& sheet, std::string_view key, std::size_t valueRow,
                                       std::string_view value) {
        // The sheet is loaded afresh for the built-in set below, so the change reaches the fetched
        // copy alone and the shipped value is still there to fall back on.
        Columns::Rows rows = test::ShippedSheet(sheet);
        test::Cell(rows, key, valueRow) = value;
        return context->Binder().Make<ConfigurationParser>()->ResolveAllConfigurationTypes(
            {{sheet, test::SheetText(rows)}}, {{sheet, test::SheetText(test::ShippedSheet(sheet))}});
    }
};

// What a new player met first: a yard whose conveyors never took a crate, a location without its first yard, and a
// camera that showed nothing to tap. Each now plays as the shipped sheet does, with a report.
TEST_F(ShippedColumnTest, ANumberThatTheGameCannotMeanTakesTheBuiltInCell) {
    using playfield::CameraConfiguration;
    using playfield::TruckSegmentConfiguration;
    constexpr auto Yard = "Segment_Trucks_Config_CloverVale_0";
    // Used by three rows, one that is mended and two that are accepted.
    const auto consumption = First(&TruckSegmentConfiguration::CargoReceiverConsumptionDuration);
    // The shipped value is expected back wherever the number is refused. For the width that means
    // 46 and more as well as 20 and less, even a tiny positive 1e-38, which a rule of "above 0"
    // alone would let through. The index in Meta needs a reader of its own, since First reaches
    // just the direct members of a record.
    const std::vector<ShippedCell> mended{
        {Yard, "CargoReceiverConsumptionDuration", "-1", "5", consumption},
        {Yard, "MetaDataLocationIndex", "-1", "0",
         [](const ParsedConfigurationCollection& parsed) {
             return CellText(parsed.OfType<TruckSegmentConfiguration>().at(0)->Meta.LocationIndex);
         }},
        {"Location_Config_CloverVale", "MetaDataLocationIndex", "-1", "0", First(&LocationLayoutConfiguration::Index)},
        {"CameraConfig", "ControlsCameraPresetVisibleAreaWidth", "0", "29",
         First(&CameraConfiguration::VisibleAreaWidth)},
        // In a wider view the prices and padlocks over the row cover its trucks.
        {"CameraConfig", "ControlsCameraPresetVisibleAreaWidth", "46", "29",
         First(&CameraConfiguration::VisibleAreaWidth)},
        {"CameraConfig", "ControlsCameraPresetVisibleAreaWidth", "99999999999", "29",
         First(&CameraConfiguration::VisibleAreaWidth)},
        // In a narrower one the first lane's truck, with the new player's first crate, is out of view.
        {"CameraConfig", "ControlsCameraPresetVisibleAreaWidth", "20", "29",
         First(&CameraConfiguration::VisibleAreaWidth)},
        {"CameraConfig", "ControlsCameraPresetVisibleAreaWidth", "5", "29",
         First(&CameraConfiguration::VisibleAreaWidth)},
        {"CameraConfig", "ControlsCameraPresetVisibleAreaWidth", "1e-38", "29",
         First(&CameraConfiguration::VisibleAreaWidth)},
        {"CameraConfig", "ControlsCameraPresetRotationX", "0", "125", First(&CameraConfiguration::PresetRotationX)},
        {"CameraConfig", "ControlsCameraPresetRotationX", "-1", "125", First(&CameraConfiguration::PresetRotationX)},
        {"CameraConfig", "ControlsCameraPresetRotationY", "0", "180", First(&CameraConfiguration::PresetRotationY)},
        {"CameraConfig", "ControlsCameraPresetPositionY", "-1", "49.2", First(&CameraConfiguration::PresetPositionY)},
        {"CameraConfig", "ControlsCameraMovementSensitivity", "-1", "28",
         First(&CameraConfiguration::MovementSensitivity)},
    };
    for (const ShippedCell& cell : mended) {
        SCOPED_TRACE(fmt::format("{} {} = {}", cell.sheet, cell.key, cell.value));
        EXPECT_EQ(Bind(cell), cell.bound);
        // Exactly one report: the replaced cell must not set off a second complaint about the
        // record that it belongs to.
        EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr("means nothing here")));
    }
    // No wait is a wait, and a long one is the operator's.
    for (const ShippedCell& cell : std::vector<ShippedCell>{
             {Yard, "CargoReceiverConsumptionDuration", "0", "0", consumption},
             {Yard, "CargoReceiverConsumptionDuration", "99999999999", "100000000000", consumption},
             {"CameraConfig", "ControlsCameraPresetVisibleAreaWidth", "21", "21",
              First(&playfield::CameraConfiguration::VisibleAreaWidth)},
         }) {
        // These three keep what the sheet says. The long wait reads 100000000000 since that is how
        // its nearest float is printed, and 21 is a width just inside the bound that 20 fails.
        SCOPED_TRACE(cell.value);
        EXPECT_EQ(Bind(cell), cell.bound);
        EXPECT_THAT(TakeReports(), IsEmpty());
    }
}

// A camera's height, depth, pitch and yaw together choose the ground that it looks at. A preset that leaves the row
// out of view, where a new player could tap no truck, takes the built-in preset's pose, or the one above it; one that
// still shows the row, however oddly, is the operator's.
TEST_F(ShippedColumnTest, ACameraPresetThatLeavesTheRowOutOfViewTakesAnotherPose) {
    using playfield::CameraConfiguration;
    // Height, depth, pitch and yaw in the order in which the loop below prints them.
    constexpr std::string_view Shipped = "49.2 -15.4 125 180";
    // In each row one cell of the shipped camera sheet is changed, pose is what the preset holds
    // afterwards, and from is the part of the report that tells whose pose was taken. An empty
    // from means that the preset stands and nothing is reported. A pitch of 91 or 135 fails here
    // for the view that it gives together with the other three values.
    const struct {
        std::string_view key;
        std::size_t valueRow;
        std::string_view value;
        std::string_view pose;
        std::string_view from;
    } presets[]{
        {"ControlsCameraPresetPositionZ", 0, "-15.4", Shipped, ""},
        {"ControlsCameraPresetPositionZ", 0, "0", Shipped, "The built-in preset's"},
        {"ControlsCameraPresetPositionZ", 0, "-1", Shipped, "The built-in preset's"},
        {"ControlsCameraPresetPositionZ", 0, "-40", Shipped, "The built-in preset's"},
        {"ControlsCameraPresetPositionZ", 0, "99999999999", Shipped, "The built-in preset's"},
        {"ControlsCameraPresetPositionZ", 0, "-99999999999", Shipped, "The built-in preset's"},
        // Nearer the row, or further from it: the trucks stand lower or higher on the screen, clear of the HUD.
        {"ControlsCameraPresetPositionZ", 0, "-3", "49.2 -3 125 180", ""},
        {"ControlsCameraPresetPositionZ", 0, "-35", "49.2 -35 125 180", ""},
        // Seen flat, the view is as tall as its size, wherever the camera stands along it.
        {"ControlsCameraPresetPositionZ", 2, "-1", "49.2 -1 125 180", ""},
        {"ControlsCameraPresetPositionY", 0, "99999999999", Shipped, "The built-in preset's"},
        {"ControlsCameraPresetPositionY", 0, "1", Shipped, "The built-in preset's"},
        {"ControlsCameraPresetPositionY", 0, "70", Shipped, "The built-in preset's"},
        {"ControlsCameraPresetPositionY", 0, "20", "20 -15.4 125 180", ""},
        {"ControlsCameraPresetRotationX", 0, "91", Shipped, "The built-in preset's"},
        {"ControlsCameraPresetRotationX", 0, "135", Shipped, "The built-in preset's"},
        {"ControlsCameraPresetRotationX", 0, "110", "49.2 -15.4 110 180", ""},
        {"ControlsCameraPresetRotationY", 0, "100", Shipped, "The built-in preset's"},
        {"ControlsCameraPresetRotationY", 0, "135", "49.2 -15.4 125 135", ""},
        // The fit backs the camera off for the widest view, which still shows the row where the trucks stop.
        {"ControlsCameraPresetVisibleAreaWidth", 0, "45", Shipped, ""},
        {"ControlsCameraPresetOrthographicSize", 2, "99999999999", Shipped, ""},
    };
    for (const auto& [key, valueRow, value, pose, from] : presets) {
        SCOPED_TRACE(fmt::format("{} row {} = {}", key, valueRow, value));
        const auto parsed = Bind("CameraConfig", key, valueRow, value);
        const auto& camera = *parsed.OfType<CameraConfiguration>().at(0);
        // The four columns are parallel lists, so one index picks the pose of one preset.
        EXPECT_EQ(fmt::format("{} {} {} {}", CellText(camera.PresetPositionY[valueRow]),
                              CellText(camera.PresetPositionZ[valueRow]), CellText(camera.PresetRotationX[valueRow]),
                              CellText(camera.PresetRotationY[valueRow])),
                  pose);
        if (from.empty()) {
            EXPECT_THAT(TakeReports(), IsEmpty());
        } else {
            // Values begin at row 4 of the sheet, so the first preset is reported as row 4 and the
            // third, with a valueRow of 2, would be row 6.
            EXPECT_THAT(
                TakeReports(),
                ElementsAre(AllOf(HasSubstr(fmt::format("CameraConfig, row {}", 4 + valueRow)),
                                  HasSubstr("leaves the row out of view, which means nothing here"), HasSubstr(from))));
        }
    }
}

// A ship brings at least one crate, or its harbor would stop, and at most what its look can show: eight places, and
// what has no place stands on top of them, five high.
TEST_F(ShippedColumnTest, AShipHoldsOneToFortyCrates) {
    const auto capacity = First(&playfield::HarborSegmentConfiguration::CargoCapacity);
    // The capacity is clamped, so 0 and -1 give 1 and not the built-in 4, and 41 gives 40. A
    // number that does not fit an int cannot be read at all, and that case alone falls back on the
    // built-in cell.
    for (const auto& [value, bound] : std::vector<std::pair<std::string, std::string>>{
             {"0", "1"},
             {"-1", "1"},
             {"1", "1"},
             {"40", "40"},
             {"41", "40"},
             {"2147483647", "40"},
             // Beyond what a count can hold, it cannot be read: the built-in cell.
             {"99999999999", "4"}}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(Bind({"Segment_Harbor_Config_AmberBay_0", "VehicleCargoCapacity", value, bound, capacity}), bound);
        // The two texts differ exactly where the value was changed, and each change brings one
        // report.
        EXPECT_EQ(TakeReports().size(), value == bound ? 0u : 1u);
    }
}

TEST_F(SheetTest, TextsAreReadWithoutWhatTheProfileCannotHold) {
    // A name or a code may be saved, and what is saved must be what the game holds.
    const SampleSegment sample = Read("BoxCraneName,Cargo", "B\x01o\x1F\xFF,Gr\x02"
                                                            "een");
    // The control characters 01 and 1F are dropped, while the byte FF, which is not valid UTF-8,
    // becomes the replacement character EF BF BD.
    EXPECT_EQ(sample.craneName, "Bo\xEF\xBF\xBD");
    // The control character is removed before the name is looked up, or Green would not be known.
    // The literal is split after \x02 because the letters e that follow are hex digits and would
    // be read as part of the escape.
    EXPECT_THAT(sample.cargo, ElementsAre("Green"));
    EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(SheetTest, AColumnOfATableRunsPastItsBlankAndUnreadableCells) {
    // The second and last value rows hold a lone comma, so they have blank cells and are not empty
    // lines, which the parser is told to skip.
    const Columns::Rows rows =
        LiteCsvParser(SheetText("Count,Open", "1,True\n,\n3,yes\n4,\n,\n"), EmptyLineBehavior::Ignore).ReadAll();
    // Columns is used without the parser here, so the callback puts the reports where TakeReports
    // finds them.
    Columns columns(rows, "Sample", [this](const std::string& report) { analytics.errors.push_back(report); });
    std::vector<std::optional<int>> counts;
    std::vector<std::optional<bool>> open;
    columns("Count", counts);
    columns("Open", open);
    // Each column has a length of its own. Count ends at the 4, leaving a gap for the blank second
    // row. Open ends at the third row, since yes fills the cell even though it cannot be read as a
    // Bool.
    EXPECT_THAT(counts, ElementsAre(1, std::nullopt, 3, 4));
    EXPECT_THAT(open, ElementsAre(true, std::nullopt, std::nullopt));
    EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr("Bool value yes")));
    ExpectErrors(HasSubstr("Failed to inject property bool"));

    const Columns::Rows shortRow =
        LiteCsvParser(SheetText("Count,Open", "1,True\n2"), EmptyLineBehavior::Ignore).ReadAll();
    // A row with fewer cells than the header is a fault of structure and throws, unlike a blank
    // cell, which is a gap.
    EXPECT_ANY_THROW(Columns(shortRow, "Sample", {})("Open", open)) << "a short row where the column is still a list";
}

TEST_F(SheetTest, CountsAndNamesThatCannotBeBuiltFromAreReplacedRowByRow) {
    // In the first case all the rules meet: x takes the least count, 1; the 1 below the 2 is
    // raised to 2 to keep the order; and 9 is clamped to 4. In the second, x takes the 3 of the
    // row above. 99999999999 does not fit an int, so it is no count at all and is not clamped to
    // 4.
    const struct {
        std::string_view cells;
        std::vector<int> wagons;
        std::string_view report;
    } counts[]{
        {"x\n2\n1\n9", {1, 2, 2, 4}, "Wagons of Sample_1, row 4: x is no count. 1 is used instead."},
        {"3\nx\n4", {3, 3, 4}, "Wagons of Sample_1, row 5: x is no count. 3 is used instead."},
        {"99999999999", {1}, "row 4: 99999999999 is no count. 1 is used instead."},
    };
    for (const auto& [cells, wagons, report] : counts) {
        EXPECT_EQ(Read("Wagons", cells).wagons, wagons) << cells;
        // Contains is enough here, because the first case also brings reports about the order and
        // the clamp.
        EXPECT_THAT(TakeReports(), testing::Contains(HasSubstr(report))) << cells;
    }

    // Pink stands in the second row and so takes the second colour, Green. Below, Teal stands in
    // the fourth row, beyond the three colours, and takes the last one, Blue.
    EXPECT_THAT(Read("Cargo", "Red\nPink\nBlue\nRed").cargo, ElementsAre("Red", "Green", "Blue", "Red"));
    EXPECT_THAT(TakeReports(), ElementsAre("ConfigurationParser: Cargo of Sample_1, row 5: Pink is not known. Green is "
                                           "used instead."));
    EXPECT_THAT(Read("Cargo", "Red\nRed\nRed\nTeal").cargo, ElementsAre("Red", "Red", "Red", "Blue"));
    EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr("Teal is not known. Blue is used instead.")));
    // A column without a single name takes the whole list and is reported. When the sheet lacks
    // the column, as in the next check, the list is taken without a word.
    EXPECT_EQ(Read("Cargo,Count", " ,4").cargo, SampleSegment::Colours);
    EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr("Cargo of Sample_1 names nothing. Red, Green, Blue is used")));
    EXPECT_EQ(Read("Count", "4").cargo, SampleSegment::Colours);
    EXPECT_THAT(TakeReports(), IsEmpty());

    // A count that no template could build is raised to one that it can, and told of only where the sheet has it.
    EXPECT_EQ(Read("Count", "4").cranes, 1);
    EXPECT_THAT(TakeReports(), IsEmpty());
    // The blank cell leaves the member's 0, which is raised to 1 as in the check before. The
    // report comes now because the sheet has the column.
    EXPECT_EQ(Read("Cranes,Count", " ,4").cranes, 1);
    EXPECT_THAT(TakeReports(), ElementsAre("ConfigurationParser: Cranes of Sample_1: 1 is used instead."));
}

TEST_F(SheetTest, AFaultInTheStructureRejectsTheWholeSet) {
    // One fault for each text: no content, the same key twice, a blank line among the rows between
    // keys and values, a row too short for its columns, a level without a colon, a negative and a
    // huge level, and a drag type that does not exist. The reader cannot tell what such a sheet
    // means, so nothing is used in its place.
    const std::string faulty[]{
        "",
        SheetText("Count,Count", "1,2"),
        "Count\n-\n\n-\n4",
        SheetText("Count,Rising", "1,1\n2"),
        SheetText("Level", "2"),
        SheetText("Level", "-1:0"),
        SheetText("Level", "2000000000:0"),
        SheetText("Drag", "Sideways"),
    };
    for (const std::string& text : faulty) {
        // The sheet ahead of the faulty one is sound, and yet the call throws: either the whole
        // set is delivered or none of it.
        EXPECT_ANY_THROW(Parse({{"Sample_1", SheetText("Count", "1")}, {"Sample_2", text}})) << text;
        EXPECT_THAT(TakeReports(), testing::Not(IsEmpty())) << text;
    }
    ExpectErrors(testing::AnyOf(HasSubstr("Failed to inject SampleSegment"), HasSubstr("Unable to parse")));
}

TEST_F(SheetTest, AnyDamageEndsInARecordOrAReport) {
    const std::string sound = SheetText("Count,Speed,Open,Goal,Drag,Level,Rising,Price",
                                        "4,1.5,True,Cargo,Manual,0:0,1,SC5;HC1\n,,,,,0:1,2,\"SC7\"");
    // The fixed seed gives the same damage in each run, so a failure can be repeated, and the
    // damaged text is printed with it.
    Random random(1);
    for (int round = 0; round < 2000; ++round) {
        std::string text = sound;
        // The upper bound of Range is excluded, so one to five bytes are hit. The index stays
        // within the text, and a byte can become any value from 0 to 255.
        for (int hit = random.Range(1, 6); hit > 0; --hit) {
            text[random.Range(0, static_cast<int>(text.size()))] = static_cast<char>(random.Range(0, 256));
        }
        // Two endings are accepted: one record, or an exception that left a report. The name of
        // the sheet is not damaged, so the parser still knows its type.
        try {
            EXPECT_EQ(Parse({{"Sample", text}}).Configurations().size(), 1u);
        } catch (const std::exception&) {
            EXPECT_THAT(analytics.errors, testing::Not(IsEmpty())) << text;
        }
        // Emptied in either case; otherwise a report from an earlier round would hide an exception
        // that brought none.
        TakeReports();
    }
    AllowErrors(testing::AnyOf(HasSubstr("Failed to inject SampleSegment"), HasSubstr("Unable to parse")));
}

TEST_F(SheetTest, SegmentsBelongToTheLocationWithTheirIndex) {
    // Serves layouts and segment sheets alike, as both name their location in the same column.
    const auto layout = [](int index) { return SheetText("MetaDataLocationIndex", std::to_string(index)); };
    const auto collection = std::make_shared<ParsedConfigurationCollection>(Parse({
        {"Location_Config_Bare", layout(2)},
        {"Sample_A", layout(1)},
        {"Sample_Stray", layout(5)},
        {"Location_Config_B", layout(1)},
        {"Sample_B", SheetText("MetaDataLocationIndex,MetaDataSegmentIndex", "1,1")},
        {"NobodysSheet", ""},
    }));
    // The provider is part of this composition, so it has to be composed before Get can find it.
    Compose<ConfigurationComposition>();
    auto& provider = Get<ILocationConfigurationProvider>();
    provider.Initialize(collection);
    // The second call is refused with an error and changes nothing: the checks below still find
    // the first collection, not this empty one.
    provider.Initialize(std::make_shared<ParsedConfigurationCollection>());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("already initialized")));

    const auto named = [](const char* name) { return testing::Field(&IConfiguration::FileName, name); };
    // Sample_B follows Sample_A and neither Sample_Stray nor NobodysSheet shows up. The latter
    // belongs to no type, so its empty text is not even parsed, although an empty Sample sheet
    // would fail the whole set.
    EXPECT_THAT(provider.Get(1).SegmentConfigurationCollection, ElementsAre(named("Sample_A"), named("Sample_B")));
    EXPECT_THAT(provider.Get(2).SegmentConfigurationCollection, IsEmpty());
    // Location 5 was named by a segment sheet alone. A location comes from its layout, so none is
    // made for the stray.
    EXPECT_THROW(provider.Get(5), std::out_of_range);
}

// A fetched segment sheet that names a location that no location is belongs where its built-in sheet puts it, as a
// cell that means nothing takes the built-in one; without a built-in sheet, or with one no better, it stays out.
TEST_F(SheetTest, ASegmentSheetNamingNoLocationBelongsWhereItsBuiltInSheetPutsIt) {
    const auto layout = [](int index) { return SheetText("MetaDataLocationIndex", std::to_string(index)); };
    const auto segment = [](std::string_view index) { return SheetText("MetaDataLocationIndex", index); };
    // Where each sheet would go if its fetched index is of no use. Sample_Lost points at location
    // 7, which does not exist either, and Sample_Own has no entry.
    const ConfigurationFiles builtIn{
        {"Sample_Far", segment("2")}, {"Sample_Huge", segment("0")}, {"Sample_Lost", segment("7")}};
    // There are layouts for 0, 1 and 2, and all four segment sheets name something else.
    // Sample_Far goes back from 3 to 2 and Sample_Huge from the largest int to 0, while
    // Sample_Lost and Sample_Own stay out.
    ConfigurationFiles files{
        {"Location_Config_0", layout(0)}, {"Location_Config_1", layout(1)},       {"Location_Config_2", layout(2)},
        {"Sample_Far", segment("3")},     {"Sample_Huge", segment("2147483647")}, {"Sample_Lost", segment("4")},
        {"Sample_Own", segment("5")}};
    Compose<ConfigurationComposition>();
    auto& provider = Get<ILocationConfigurationProvider>();
    // The provider is given just the parsed collection. The place from the built-in sheet
    // therefore has to come with the records, which is why builtIn goes to the parser.
    provider.Initialize(std::make_shared<ParsedConfigurationCollection>(
        context->Binder().Make<ConfigurationParser>()->ResolveAllConfigurationTypes(files, builtIn)));

    const auto named = [](const char* name) { return testing::Field(&IConfiguration::FileName, name); };
    EXPECT_THAT(provider.Get(0).SegmentConfigurationCollection, ElementsAre(named("Sample_Huge")));
    EXPECT_THAT(provider.Get(1).SegmentConfigurationCollection, IsEmpty());
    EXPECT_THAT(provider.Get(2).SegmentConfigurationCollection, ElementsAre(named("Sample_Far")));
    EXPECT_FALSE(provider.Has(3));
}

// A yard fetched with the index of another location that has a yard of its own claims that yard's place and leaves its
// own location without one. The sheet that strayed from where its built-in sheet puts it goes back there; of two that
// still claim one segment, the first stands.
TEST_F(SheetTest, OfTwoSheetsThatClaimOneSegmentTheOneThatStrayedGoesBackAndOtherwiseTheFirstStands) {
    // The index is a scalar and stands in the first row; the segment types are a list with a row
    // for each segment. "1,Park\n,Park" is location 1 with two parks.
    const auto layout = [](std::string_view rows) {
        return SheetText("MetaDataLocationIndex,LocationSegmentType", rows);
    };
    const auto segment = [](int location, int index) {
        return SheetText("MetaDataLocationIndex,MetaDataSegmentIndex", fmt::format("{},{}", location, index));
    };
    const ConfigurationFiles builtIn{{"Sample_Home", segment(0, 0)}, {"Sample_There", segment(1, 0)}};
    // Sample_Home, Sample_There and Sample_Twin claim segment 0 of location 1. Sample_Home comes
    // first but strayed from location 0, so it goes back. Sample_There is at home and comes before
    // Sample_Twin, which has no built-in place to return to and is dropped. Sample_Next claims
    // segment 1 and is not affected.
    const ConfigurationFiles files{
        {"Location_Config_0", layout("0,Park")}, {"Location_Config_1", layout("1,Park\n,Park")},
        {"Sample_Home", segment(1, 0)},          {"Sample_There", segment(1, 0)},
        {"Sample_Twin", segment(1, 0)},          {"Sample_Next", segment(1, 1)}};
    Compose<ConfigurationComposition>();
    auto& provider = Get<ILocationConfigurationProvider>();
    provider.Initialize(std::make_shared<ParsedConfigurationCollection>(
        context->Binder().Make<ConfigurationParser>()->ResolveAllConfigurationTypes(files, builtIn)));

    const auto named = [](const char* name) { return testing::Field(&IConfiguration::FileName, name); };
    EXPECT_THAT(provider.Get(0).SegmentConfigurationCollection, ElementsAre(named("Sample_Home")));
    EXPECT_THAT(provider.Get(1).SegmentConfigurationCollection,
                ElementsAre(named("Sample_There"), named("Sample_Next")));
    // Both decisions are told as warnings in the log, so these are picked from the other entries
    // and compared in order: first the sheet left out, then the one moved.
    std::vector<std::string> warnings;
    for (const LogEntry& entry : logged) {
        if (entry.level == LogLevel::Warning) {
            warnings.push_back(entry.message);
        }
    }
    EXPECT_THAT(warnings, ElementsAre("LocationConfigurationProvider: Sample_Twin claims segment 0 of the Park in "
                                      "location 1, which Sample_There claims too; it is left out",
                                      "LocationConfigurationProvider: Sample_Home claims segment 0 of the Park in "
                                      "location 1, which Sample_There claims too; it is taken as location 0, where "
                                      "its built-in sheet puts it"));
}

// One layout's index mistyped: the location whose segment sheets it leaves without a layout takes it, so that neither
// that location nor any after it drop out. A layout is written as the count of its segments.
struct MistypedLayout {
    // For each layout the count of its segments and the index that its sheet gives.
    std::vector<std::pair<std::size_t, int>> layouts;
    // One entry for each segment sheet, naming the location that it claims.
    std::vector<int> segmentLocations;
    /// The segments of the layout that location 0, 1 and so on take; 0 for no location.
    std::vector<std::size_t> locations;
};

class MistypedLayoutTest : public SheetTest, public testing::WithParamInterface<MistypedLayout> {};

TEST_P(MistypedLayoutTest, IsTakenByTheLocationLeftWithoutOne) {
    ConfigurationFiles files;
    for (const auto& [segments, index] : GetParam().layouts) {
        // The index goes into the first row alone, and the loop adds a row for each further
        // segment: a pair of 2 and 7 becomes "7,Park" and ",Park".
        std::string rows = fmt::format("{},Park", index);
        for (std::size_t row = 1; row < segments; ++row) {
            rows += "\n,Park";
        }
        files.emplace_back(fmt::format("Location_Config_{}", files.size()),
                           SheetText("MetaDataLocationIndex,LocationSegmentType", rows));
    }
    for (const int location : GetParam().segmentLocations) {
        // The growing size of files names the sheet and serves as its segment index too. No two
        // sheets share an index, so none is dropped for claiming the place of another.
        files.emplace_back(
            fmt::format("Sample_{}", files.size()),
            SheetText("MetaDataLocationIndex,MetaDataSegmentIndex", fmt::format("{},{}", location, files.size())));
    }
    Compose<ConfigurationComposition>();
    auto& provider = Get<ILocationConfigurationProvider>();
    provider.Initialize(std::make_shared<ParsedConfigurationCollection>(Parse(files)));

    for (int index = 0; index < std::ssize(GetParam().locations); ++index) {
        SCOPED_TRACE(fmt::format("location {}", index));
        const std::size_t segments = GetParam().locations[static_cast<std::size_t>(index)];
        // Stops the test when a location is missing, as Get would throw for it.
        ASSERT_EQ(provider.Has(index), segments > 0);
        if (segments > 0) {
            // The layouts can be told apart by their number of segments, so this shows which one
            // the location took. The next check shows that the segment sheets followed.
            EXPECT_EQ(provider.Get(index).LocationLayoutConfiguration.SegmentType.size(), segments);
            EXPECT_EQ(provider.Get(index).SegmentConfigurationCollection.size(),
                      std::ranges::count(GetParam().segmentLocations, index));
        }
    }
}

// In the first case location 1 has two segment sheets and no layout, so it takes the layout of two
// segments that was mistyped as 7. In the third, two layouts share index 1; the one with a single
// segment moves to location 0, which has a single sheet. In the fifth no count fits: location 1
// takes the layout numbered 9, and location 2 one of the two that share 0.
INSTANTIATE_TEST_SUITE_P(, MistypedLayoutTest,
                         testing::Values(MistypedLayout{{{1, 0}, {2, 7}, {3, 2}}, {0, 1, 1, 2, 2, 2}, {1, 2, 3}},
                                         MistypedLayout{{{1, 0}, {2, -1}, {3, 2}}, {0, 1, 1, 2, 2, 2}, {1, 2, 3}},
                                         // Of two on one index, the first belongs elsewhere, as its segment types show.
                                         MistypedLayout{{{1, 1}, {2, 1}, {3, 2}}, {0, 1, 1, 2, 2, 2}, {1, 2, 3}},
                                         MistypedLayout{{{1, 0}, {2, 0}, {3, 2}}, {0, 1, 1, 2, 2, 2}, {1, 2, 3}},
                                         // Where none fits, one beyond the count goes before one that shares.
                                         MistypedLayout{{{1, 0}, {1, 0}, {3, 9}}, {0, 1, 1, 2, 2, 2}, {1, 3, 1}},
                                         // A location without segment sheets takes none.
                                         MistypedLayout{{{1, 0}, {2, 5}}, {0, 5, 5}, {1, 0}}));

struct CannedRemote final : IRemoteConfiguration {
    // Calls back from within Fetch, so the answer has to be set before a load is started. The
    // settings are not looked at.
    void Fetch(const RemoteFetchSettings&, Delegate<std::optional<RemoteValues>> onDone) override { onDone(answer); }

    // Left without a value it plays a fetch that brought nothing, as on a start without a network.
    std::optional<RemoteValues> answer;
};

class LoadingTest : public StateTest {
protected:
    LoadingTest() {
        // Hands the object over to the services, which delete it; the member remote is a plain
        // pointer through which Load sets the answer.
        Services::Current().remoteConfiguration.reset(remote);
        // The manifest lists itself, mixes both kinds of line ending and has a blank line, all of
        // which the loader has to cope with. The paths begin with a backslash, and the sheet's
        // name is the file name without its ending.
        WriteAsset("Configuration/Local/ConfigManifest.txt",
                   "\\ConfigManifest.txt\r\n\\Sheet\\Sample_A.csv\r\n\r\n\\Sheet\\Sample_B.csv");
        WriteAsset("Configuration/Local/Sheet/Sample_A.csv", SheetText("Count", "1"));
        WriteAsset("Configuration/Local/Sheet/Sample_B.csv", SheetText("Count", "2"));
        Compose<ConfigurationLoadingComposition>();
    }

    static std::string Remote(auto count, std::string_view key = "Count") {
        // A fetched sheet arrives as one line with /endrow where a file has line breaks. The key
        // is followed by three rows of dashes, so the value lands in row 4 like in any other
        // sheet.
        return fmt::format("{}/endrow-/endrow-/endrow-/endrow{}", key, count);
    }

    /// Each delivered sheet's name and count.
    std::string Load(std::optional<RemoteValues> answer, ConfigSource source = ConfigSource::RemoteCloud) {
        remote->answer = std::move(answer);
        std::string delivered;
        // Cuts the seven characters of "Sample_" from the name, so a sheet Sample_A with a count
        // of 5 is written as "A=5 ". If nothing is delivered the text stays empty.
        const auto describe = [&](const std::shared_ptr<ParsedConfigurationCollection>& collection) {
            for (const SampleSegment* sample : collection->OfType<SampleSegment>()) {
                delivered += fmt::format("{}={} ", sample->FileName.substr(7), sample->count);
            }
        };
        auto& loader = Get<IConfigurationLoadingController>();
        loader.LoadConfiguration(source, {this, describe});
        // The result is expected within two updates; it is not handed over by LoadConfiguration
        // itself as far as the test assumes.
        loader.Update();
        loader.Update();
        return delivered;
    }

    CannedRemote* remote = new CannedRemote;
};

TEST_F(LoadingTest, FetchedSheetsLieOverTheBuiltInOnesAndAreKeptForStartsWithoutANetwork) {
    EXPECT_EQ(Load(std::nullopt), "A=1 B=2 ");
    // A sheet that is not built in is added, and a blank one is reported and leaves the built-in
    // sheet in place. The sheets come out as A, B, C although C was fetched first.
    EXPECT_EQ(Load(RemoteValues{{"Sample_C", Remote(7)}, {"Sample_B", " "}, {"Sample_A", Remote(5)}}), "A=5 B=2 C=7 ");
    EXPECT_THAT(analytics.errors, ElementsAre(HasSubstr("Sample_B with empty string value")));
    // After a fetch that worked, sheets missing from it come from the built-in set and not from
    // the backup, so A is 1 again and C is gone.
    EXPECT_EQ(Load(RemoteValues{{"Sample_B", Remote(6)}}), "A=1 B=6 ");
    // The backup is kept sheet by sheet: A and C are still those of the first fetch, and B is the
    // one from the second.
    EXPECT_EQ(Load(std::nullopt), "A=5 B=6 C=7 ");
}

TEST_F(LoadingTest, AFetchedCellThatCannotBeReadOrAColumnThatIsLeftOutTakesTheBuiltInOne) {
    // Sample_A has the right column with an unreadable cell, and Sample_B is sound but lacks
    // Count. Both fall back on the built-in sheet and the load goes on.
    EXPECT_EQ(Load(RemoteValues{{"Sample_A", Remote("x")}, {"Sample_B", Remote(7, "Speed")}}), "A=1 B=2 ");
    EXPECT_THAT(analytics.errors,
                ElementsAre(HasSubstr("Count of Sample_A, row 4: Failed to parse Int value x"),
                            "ConfigurationParser: Sample_B has no column Count. The built-in column is used instead."));
}

TEST_F(LoadingTest, AFetchedSetThatCannotBeReadLeavesTheBuiltInOne) {
    // Two columns of one name are a fault of structure, so the fetched set is dropped as a whole,
    // and with it the sound Sample_A that would have given 5.
    EXPECT_EQ(Load(RemoteValues{{"Sample_A", Remote(5)}, {"Sample_B", "Count,Count"}}), "A=1 B=2 ");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("two columns")));
}

TEST_F(LoadingTest, AFetchedNameCannotLeadOutOfTheBackupFolder) {
    // The first name would put a file beside the backup folder and the second is the data folder
    // itself. Both have to be passed over without keeping the third from being saved.
    Load(RemoteValues{{"../escaped", "x"}, {"..", "x"}, {"kept", "x"}});
    EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / "escaped"));
    EXPECT_EQ(ReadFile(dataFolder.Path() / "Config/kept"), "x");
}

TEST_F(LoadingTest, AFetchedSheetIsDraftedBesideTheBackupFolderAndNeverIntoAnotherFile) {
    const std::filesystem::path other = dataFolder.Path() / "kept";
    ReplaceFile(other, "a file of the player's own");
    // Gives the player's file a second name, the one that a draft of the backup might use. Writing
    // into an existing Config.tmp would change the content under both names.
    std::filesystem::create_hard_link(other, dataFolder.Path() / "Config.tmp");
    EXPECT_EQ(Load(RemoteValues{{"Sample_A", Remote(5)}, {"Sample_C", Remote(7)}}), "A=5 B=2 C=7 ");
    EXPECT_EQ(ReadFile(other), "a file of the player's own");
    std::vector<std::string> backup;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path() / "Config")) {
        backup.push_back(entry.path().filename().string());
    }
    // No draft is left among the sheets, where it could be taken for one of them on the next
    // start.
    EXPECT_THAT(backup, testing::UnorderedElementsAre("Sample_A", "Sample_C"));
    EXPECT_EQ(Load(std::nullopt), "A=5 B=2 C=7 ");
}

TEST_F(LoadingTest, ABackupFolderThatCannotBeUsedStopsNothing) {
    // The folder cannot be made while a file has its name. The fetched sheets are still used, with
    // one error for the backup, and the next start without an answer has just the built-in ones.
    ReplaceFile(dataFolder.Path() / "Config", "a file in the folder's place");
    EXPECT_EQ(Load(RemoteValues{{"Sample_A", Remote(5)}}), "A=5 B=2 ");
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(Load(std::nullopt), "A=1 B=2 ");
}

TEST_F(LoadingTest, WithABrokenManifestOnlyTheBackupIsLeft) {
    // Needed for what follows: this load leaves the backup from which the second one lives.
    EXPECT_EQ(Load({}, ConfigSource::Local), "A=1 B=2 ");
    WriteAsset("Configuration/Local/ConfigManifest.txt", "Sample_A.csv");
    EXPECT_EQ(Load({}, ConfigSource::Local), "A=1 B=2 ");
    // With the manifest broken and the backup removed nothing is left to read, so the last load
    // delivers nothing and reports that the start has failed.
    std::filesystem::remove_all(dataFolder.Path() / "Config");
    EXPECT_EQ(Load({}, ConfigSource::Local), "");
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("Application initialization is failed")));
}

} // namespace

} // namespace quayvale::state
