#include "engine/animation/curve.h"
#include "engine/core/files.h"
#include "support/engine_test.h"

namespace quayvale::test {
namespace {

TEST(Text, NumbersAreFormattedAsPlayersExpect) {
    const std::tuple<FormatArgument, const char*, const char*> cases[] = {
        {7.9f, "", "7.9"},     {2.0, "", "2"},
        {5, "D2", "05"},       {-5, "D2", "-05"},
        {2.675, "F2", "2.68"}, {99.95, "F1", "100.0"},
        {-0.04, "F1", "0.0"},  {1234567.5, "N0", "1,234,568"},
        {0.5, "F", "0.50"},    {0.257f, "P0", "26%"},
        {1.25, "0.0", "1.3"},  {2.5, "0.", "3"},
        {1.5, "0.##", "1.5"},  {std::numeric_limits<std::int64_t>::min(), "N0", "-9,223,372,036,854,775,808"},
    };
    for (const auto& [number, format, expected] : cases) {
        EXPECT_EQ(FormatNumber(number, format), expected);
    }
}

TEST(Text, PlaceholdersAreFilledOnceAndMistakesAreReported) {
    EXPECT_EQ(FormatText("{1:D2} {{of}} {0}", {"{1}", 3}), "03 {of} {1}");
    for (const char* format : {"{", "}", "{0", "{1}", "{x}", "{-1}", "{0:Q}", "{0:F999}"}) {
        EXPECT_THROW(FormatText(format, {1}), FormatException) << format;
    }
}

TEST(Math, EulerAnglesTurnAsDocumentedAndReadBack) {
    EXPECT_TRUE(NearlyEqual(FromEuler({0, 90, 0}) * ForwardAxis, RightAxis));
    EXPECT_TRUE(NearlyEqual(FromEuler({90, 0, 0}) * ForwardAxis, -UpAxis));
    EXPECT_NEAR(SignedAngle(ForwardAxis, RightAxis, UpAxis), 90, 1e-3);
    EXPECT_LT(glm::distance(ToEuler(FromEuler({-20, 200, 35})), Vec3(340, 200, 35)), 1e-3);
    EXPECT_TRUE(NearlyEqual(LookRotation(RightAxis), FromEuler({0, 90, 0})));
    EXPECT_TRUE(NearlyEqual(LookRotation(UpAxis) * ForwardAxis, UpAxis));
}

TEST(Calendar, DatesSurviveTheTripThroughTicks) {
    EXPECT_EQ((CalendarTime{1970, 1, 1}.ToTicks()), UnixEpochTicks);
    EXPECT_FALSE((CalendarTime{2025, 2, 29}.ToTicks()));
    const CalendarTime leapDay = CalendarTime::Of(*CalendarTime{2024, 2, 29, 23, 59, 58}.ToTicks());
    EXPECT_EQ(std::tuple(leapDay.year, leapDay.month, leapDay.day, leapDay.second), std::tuple(2024, 2, 29, 58));
    EXPECT_EQ(CalendarTime::Of(std::numeric_limits<Ticks>::max()).year, 9999);
}

TEST(Curves, HoldTheirEndsAndBendBetweenKeys) {
    AnimationCurve curve;
    ASSERT_TRUE(ParseField("0:0 1:1", curve));
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.15625f);
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(2), 1);
    ASSERT_TRUE(ParseField("linear 0:0 2:4 3:0", curve));
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.75f), 1);
}

TEST(Files, TextIsReadInEveryEncodingWithAByteOrderMark) {
    using namespace std::string_view_literals;
    const TemporaryFolder folder;
    const auto file = folder.Path() / "new" / "text";
    for (const auto bytes :
         {"\xEF\xBB\xBFé😀"sv, "\xFF\xFE\xE9\x00\x3D\xD8\x00\xDE"sv, "\xFE\xFF\x00\xE9\xD8\x3D\xDE\x00"sv}) {
        ReplaceFile(file, bytes);
        EXPECT_EQ(ReadTextFile(file), "é😀");
    }
    EXPECT_FALSE(ReadFile(folder.Path()));
}

} // namespace
} // namespace quayvale::test
