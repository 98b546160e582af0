/*
 * Covers small helpers that need little or no scene: reading CSV text and cell numbers, ratios,
 * waiting on several sources, promises and curves loaded from assets. Most tests feed in a value
 * and compare the result, with tables where many spellings matter. The promise and resolver tests
 * instead depend on the order of calls, since they check what is known before and after something
 * settles.
 */
#include "framework/common/animation_curve_config.h"
#include "framework/common/condition_resolver.h"
#include "framework/common/ratio.h"
#include "framework/config/cell_numbers.h"
#include "framework/config/csv_parser.h"
#include "framework/mvc/promise.h"
#include "support/engine_test.h"

namespace quayvale::test {

namespace {

using Grid = std::vector<LiteCsvParser::Row>;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::exception_ptr Error(const char* message) {
    return std::make_exception_ptr(std::runtime_error(message));
}

TEST(Csv, SplitsRowsAndCellsWithoutTrimmingOrPadding) {
    // A quote counts only at the start of a cell: "ab"cd reads as abcd, while e"f keeps its quote.
    // Inside quotes a doubled quote stands for one, and a line break becomes a plain \n. An
    // unclosed quote runs to the end of the text. A line holding just a space isn't empty and
    // gives a row, and the byte order mark is dropped.
    const std::pair<std::string_view, Grid> cases[]{
        {"a,,c,\n,", {{"a", "", "c", ""}, {"", ""}}},
        {" a , b \r\n\r\n \rc\n", {{" a ", " b "}, {" "}, {"c"}}},
        {R"("a,b","x""y""",z)", {{"a,b", R"(x"y")", "z"}}},
        {R"("ab"cd,e"f)", {{"abcd", R"(e"f)"}}},
        {"\"a\r\n\nb\",c", {{"a\n\nb", "c"}}},
        {"\"a\"\"\nb\",c", {{"a\"\nb", "c"}}},
        {"a,\"never\nclosed,", {{"a", "never\nclosed,"}}},
        {"\xEF\xBB\xBFkey", {{"key"}}},
    };
    for (const auto& [text, grid] : cases) {
        EXPECT_EQ(LiteCsvParser(text, EmptyLineBehavior::Ignore).ReadAll(), grid) << text;
    }
}

TEST(Csv, TreatsAnEmptyLineAsItIsTold) {
    const auto read = [](EmptyLineBehavior behavior) { return LiteCsvParser("a\n\nb", behavior).ReadAll(); };
    EXPECT_EQ(read(EmptyLineBehavior::NoColumns), (Grid{{"a"}, {}, {"b"}}));
    EXPECT_EQ(read(EmptyLineBehavior::EmptyColumn), (Grid{{"a"}, {""}, {"b"}}));
    EXPECT_EQ(read(EmptyLineBehavior::EndOfFile), Grid{{"a"}});
}

TEST(CellNumbers, AreReadAsSpreadsheetsWriteThem) {
    // Brackets or a trailing minus make a number negative. 12.0 passes because nothing is lost as
    // a whole number, whereas 12.5 would lose its fraction and 3e10 doesn't fit an int.
    const std::pair<std::string_view, std::optional<int>> cases[]{
        {" 1,200 ", 1200}, {"12.0", 12}, {"2e3", 2000}, {"(5)", -5}, {"5-", -5}, {"+5", 5},
        {"12.5", {}},      {"--5", {}},  {"3e10", {}},  {"nan", {}}, {"-", {}},  {"", {}},
    };
    for (const auto& [text, number] : cases) {
        EXPECT_EQ(ParseStyledNumber<int>(text), number) << text;
    }
    EXPECT_EQ(ParsePlainInteger<std::int64_t>("1,200"), std::nullopt);
    EXPECT_EQ(ParsePlainInteger<int>("+-5"), std::nullopt);
}

TEST(Ratio, IsTwoWholeNumbersOrElseOneToOne) {
    Ratio ratio;
    EXPECT_TRUE(Ratio::TryParse(" 1 : +4 ", ratio));
    EXPECT_EQ(ratio.GetFloatValue(), 0.25f);
    for (const char* text : {"2:3:4", "2", "a:3", ""}) {
        // A failed parse overwrites the ratio with 1:1. The first text shows this, as the ratio
        // still holds 1:4 from above.
        EXPECT_FALSE(Ratio::TryParse(text, ratio)) << text;
        EXPECT_EQ(ratio, (Ratio{1, 1}));
    }
}

TEST(ConditionResolver, IsCompleteOnceNothingWaitsEvenIfSomethingFailed) {
    // Only the addresses matter: they identify the sources, and adding one twice throws.
    int sources[2]{};
    ConditionResolver resolver;
    EXPECT_FALSE(resolver.IsComplete() || resolver.IsResolved() || resolver.IsWaiting());
    resolver.AddWaiting(&sources[0]);
    resolver.AddWaiting(&sources[1]);
    EXPECT_THROW(resolver.AddWaiting(&sources[0]), std::invalid_argument);

    const std::exception_ptr error = Error("no network");
    resolver.FailFor(&sources[0], error);
    // One source has failed, but the other is still waiting, so the failure isn't reported yet.
    EXPECT_FALSE(resolver.IsFailed() || resolver.IsAnyResolved());
    resolver.ResolveFor(&sources[1]);
    EXPECT_TRUE(resolver.IsComplete() && resolver.IsFailed() && !resolver.IsResolved());
    // The failed source counts too, so this is the number settled, not the number that succeeded.
    EXPECT_EQ(resolver.ResolvedCount(), 2);
    EXPECT_EQ(resolver.GetFirstException(), error);
}

TEST(Promise, AHandlerThatThrowsRejectsOnlyItsOwnResult) {
    std::vector<std::string> heard;
    const auto note = [&](const std::exception& error) { heard.emplace_back(error.what()); };
    const Promise promise;
    // Both results hang on the same promise. The throwing handler rejects its own result with the
    // new error, while the one beside it handles the first error and ends resolved.
    const Promise failing = promise.Catch([](const std::exception&) { throw std::runtime_error("handler"); });
    const Promise caught = promise.Catch(note);
    promise.Reject(Error("disk"));
    // This handler is added after the rejection and still runs at once, as the check below finds
    // its entry.
    failing.Catch(note);

    EXPECT_THAT(heard, ElementsAre("disk", "handler"));
    EXPECT_EQ(caught.CurState(), PromiseState::Resolved);
}

TEST(Promise, SettlesOnceAndPassesOnItsProgressAndValue) {
    const Promise promise;
    float progress = 0;
    // The progress is listened for on the result of Catch, so a report has to pass through the
    // chained promise.
    promise.Catch([](const std::exception&) {}).Progress([&](float fraction) { progress = fraction; });
    promise.ReportProgress(0.5f);
    promise.Resolve();
    EXPECT_EQ(progress, 0.5f);
    EXPECT_THAT([&] { promise.Reject(Error("late")); },
                ThrowsMessage<PromiseStateException>(HasSubstr("already in state: Resolved")));

    const ValuePromise<int> valued;
    valued.Resolve(7);
    EXPECT_THROW(valued.Resolve(8), PromiseStateException);
    int result = 0;
    valued.Then([&](int value) { result = value; });
    EXPECT_EQ(result, 7);
}

using CurveConfigTest = EngineTest;

TEST_F(CurveConfigTest, ACurveIsLoadedByPathAndLeavesNothingInTheScene) {
    WriteAsset("Test/Curve.xml", R"(<Object><AnimationCurveConfig curve="linear 0:0 1:4"/></Object>)");
    WriteAsset("Test/Bare.xml", "<Object/>");
    // The line from 0:0 to 1:4 is at 2 halfway. The errors expected below follow the order of the
    // next two calls: an object without a curve, then a missing asset.
    EXPECT_FLOAT_EQ(AnimationCurveConfig::LoadCurveConfig("Test/Curve").value().Evaluate(0.5f), 2);
    EXPECT_FALSE(AnimationCurveConfig::LoadCurveConfig("Test/Bare"));
    EXPECT_FALSE(AnimationCurveConfig::LoadCurveConfig("Test/Missing"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Unable to get"), HasSubstr("Unable to load")));
    EXPECT_TRUE(Scene::Current().Roots().empty());
}

} // namespace

} // namespace quayvale::test
