/*
 * Checks number and text formatting, capitals, rotations, random draws, dates, curves, easing and
 * file replacement against results worked out beforehand. Where many inputs matter, a test walks a
 * table of them beside their expected results. The file tests each work in a temporary folder of
 * their own, and two of them compare snapshots of the whole folder, so that a stray or altered
 * file fails them as well as a wrong result. The locale test changes state that the whole process
 * shares, through a guard object that resets it before the next row.
 */
#include "engine/animation/curve.h"
#include "engine/animation/easing.h"
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/core/temporary_folder.h"
#include "support/engine_test.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <fstream>
#include <map>
#include <vector>

namespace quayvale::test {
namespace {

// The rows pin down rounding on the decimal digits as written, with halves going away from zero:
// 2.675 is stored as slightly less than that, yet gives 2.68, and 2.5 gives 3 rather than the even
// 2. A number that rounds to nothing loses its minus, so -0.04 gives 0.0. The lowest 64-bit
// integer is here because its size without the sign does not fit the same type.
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

TEST(Text, NumbersAreWrittenTheWayOfTheCultureGiven) {
    // The minus stands ahead of a leading percent sign, so -0.05 becomes -%5.
    constexpr NumberCulture Comma{.decimalMark = ",", .groupMark = ".", .percentBefore = "%", .percentAfter = ""};
    // Only the last three digits form a group of three, and those above go in twos: 123456789
    // becomes 12,34,56,789, while 1234 still reads 1,234.
    constexpr NumberCulture TwoByTwo{.groupsInTwosAboveThousands = true};
    const std::tuple<const NumberCulture&, FormatArgument, const char*, const char*> cases[] = {
        {Comma, 1234567.25, "N1", "1.234.567,3"},
        {Comma, -0.05, "P0", "-%5"},
        {Comma, 1.5f, "", "1,5"},
        {Comma, 12345, "", "12345"},
        {Comma, std::nan(""), "", "NaN"},
        {TwoByTwo, -1234567.5, "N1", "-12,34,567.5"},
        {TwoByTwo, 1234, "N0", "1,234"},
        {TwoByTwo, 123456789, "N0", "12,34,56,789"},
    };
    // An empty format takes the culture's decimal mark but no group marks, so 12345 stays 12345.
    for (const auto& [culture, number, format, expected] : cases) {
        EXPECT_EQ(FormatNumber(number, format, culture), expected);
    }
    // The culture has to reach placeholders with a format and without one alike.
    EXPECT_EQ(FormatText("x{0:0.0} of {1}", {2, 1.25}, Comma), "x2,0 of 1,25");
}

TEST(Text, PlaceholdersAreFilledOnceAndMistakesAreReported) {
    // The text put in for {0} is itself a placeholder and must stay as it is. A second pass over
    // the result would turn it into 3.
    EXPECT_EQ(FormatText("{1:D2} {{of}} {0}", {"{1}", 3}), "03 {of} {1}");
    // One argument is given, so only index 0 exists and {1} is as much a mistake as an unclosed
    // brace.
    for (const char* format : {"{", "}", "{0", "{1}", "{x}", "{-1}", "{0:Q}", "{0:F999}"}) {
        EXPECT_THROW(FormatText(format, {1}), FormatException) << format;
    }
}

TEST(Text, WordsAreCapitalisedByTheirLanguagesRulesAndCodesOnlyFromAToZ) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"istif ılık", "tr", "İSTİF ILIK"},
        {"altın mücevher", "tr-TR", "ALTIN MÜCEVHER"},
        {"istif ılık", "en", "ISTIF ILIK"},
        {"straße münzen", "de", "STRASSE MÜNZEN"},
        {"unités pièces", "fr", "UNITÉS PIÈCES"},
        {"portão", "pt-BR", "PORTÃO"},
        {"mønter", "da", "MØNTER"},
        {"ijsbrand", "nl", "IJSBRAND"},
        {"10 монет, м/с", "ru", "10 МОНЕТ, М/С"},
        {"金币 コイン 코인 सिक्के", "ja", "金币 コイン 코인 सिक्के"},
        {"bad \xff byte", "en", "BAD \uFFFD BYTE"},
        // A measure's symbol after its number, where a capital would name another unit.
        {"4 s, 1.8 s and 18 m/s.", "en", "4 s, 1.8 s AND 18 m/s."},
        {"6 м/с 2 мин", "ru", "6 м/с 2 мин"},
        {"3 m/sn 2 sn", "tr", "3 m/sn 2 sn"},
        {"4 sek. 3 stk. 5 monet", "pl", "4 SEK. 3 STK. 5 MONET"},
        {"4 Sek. 2 Min. 3 Stk.", "de", "4 Sek. 2 Min. 3 STK."},
        {"s m/s 2 ms/coin", "en", "S M/S 2 MS/COIN"},
    };
    // The symbols that a game gives, here of a few languages.
    const std::vector<std::string> symbols{"s", "ms", "m", "sn", "с", "м", "мин", "Sek", "Min"};
    // A symbol keeps its case only after a number and only as listed: Sek stays in "4 Sek." but
    // sek becomes SEK, and Stk, which is not listed, becomes STK. Around a slash both parts must
    // be listed, so m/s stays after 18 while ms/coin becomes MS/COIN.
    for (const auto& [text, language, capitals] : cases) {
        EXPECT_EQ(ToUpperInLanguage(text, language, symbols), capitals) << text << " in " << language;
    }
    // The ASCII forms change nothing outside the 26 plain letters, so ü and İ pass through as they
    // are.
    EXPECT_EQ(ToUpperAscii("sc münze"), "SC MüNZE");
    EXPECT_EQ(ToLowerAscii("GET İ"), "get İ");
}

/// The process's character locale, made for the test from the system's sources, for as long as this lives. Only its
/// name's language counts here, so a small character set serves.
class ProcessLocale {
public:
    // Compiles the locale into the folder under the given name, then points the C library there
    // and selects it. LOCPATH has to be set before setlocale, which finds the name through it.
    ProcessLocale(const std::string& source, const std::string& charset, const std::string& name) {
        const std::string command =
            fmt::format("localedef -i {} -f {} '{}' 2>/dev/null", source, charset, (_folder.Path() / name).string());
        _made = std::system(command.c_str()) == 0;
        setenv("LOCPATH", _folder.Path().c_str(), 1);
        // If the build failed, the short circuit leaves the current locale alone. LC_CTYPE is the
        // category that governs letter case.
        _made = _made && setlocale(LC_CTYPE, name.c_str()) != nullptr;
    }
    // The locale and LOCPATH belong to the whole process, so a copy's destructor would undo them
    // while the first object still relied on them.
    ProcessLocale(const ProcessLocale&) = delete;
    ProcessLocale& operator=(const ProcessLocale&) = delete;
    ~ProcessLocale() {
        // Members are destroyed after this body, so the locale is let go while _folder still
        // exists.
        setlocale(LC_CTYPE, "C");
        unsetenv("LOCPATH");
    }

    // True only if the locale was both built and selected.
    bool IsMade() const { return _made; }

private:
    TemporaryFolder _folder;
    bool _made = false;
};

TEST(Text, CapitalsFollowTheLanguageGivenAndNotTheProcesssLocale) {
    const std::tuple<const char*, const char*, const char*, const char*, const char*, const char*> cases[] = {
        // Only the language given dots a capital i, in a Turkish process too.
        {"tr_TR", "ISO-8859-9", "tr", "istif", "ISTIF", "İSTİF"},
        // A Lithuanian process would drop the dot above after an i. Only Lithuanian's own rules drop it.
        {"lt_LT", "ISO-8859-13", "lt", "i\u0307 j\u0307", "I\u0307 J\u0307", "I\u0307 J\u0307"},
    };
    for (const auto& [source, charset, tag, text, inEnglish, inItsLanguage] : cases) {
        // The tag serves twice, as the locale's name and as the language to capitalise by. The
        // object lives for one pass, so the next row starts from the C locale.
        const ProcessLocale locale(source, charset, tag);
        // Without the locale in force the checks below would prove nothing, so a system that
        // cannot build it fails the test.
        ASSERT_TRUE(locale.IsMade()) << "the system cannot make the locale " << source;
        EXPECT_EQ(ToUpperInLanguage(text, "en"), inEnglish) << "in a process of " << source;
        EXPECT_EQ(ToUpperInLanguage(text, tag), inItsLanguage) << "in a process of " << source;
    }
}

TEST(Math, EulerAnglesTurnAsDocumentedAndReadBack) {
    EXPECT_TRUE(NearlyEqual(FromEuler({0, 90, 0}) * ForwardAxis, RightAxis));
    EXPECT_TRUE(NearlyEqual(FromEuler({90, 0, 0}) * ForwardAxis, -UpAxis));
    EXPECT_NEAR(SignedAngle(ForwardAxis, RightAxis, UpAxis), 90, 1e-3);
    // A negative angle reads back as its positive equal, here -20 as 340.
    EXPECT_LT(glm::distance(ToEuler(FromEuler({-20, 200, 35})), Vec3(340, 200, 35)), 1e-3);
    EXPECT_TRUE(NearlyEqual(LookRotation(RightAxis), FromEuler({0, 90, 0})));
    // Looking along the up axis leaves the roll open, so only the direction of forward is checked.
    EXPECT_TRUE(NearlyEqual(LookRotation(UpAxis) * ForwardAxis, UpAxis));
}

// Saved games and every burst of particles rest on these draws: a seed must give them on every machine, in every build.
TEST(Random, ASeedDrawsTheSameNumbersWhereverItIsDrawn) {
    // Each draw moves the generator on, so the expected numbers hold only for these calls in this
    // order.
    Random random(7);
    EXPECT_EQ(random.Range(-1.5f, 2.5f), 0.059318874f);
    EXPECT_EQ(random.Range(-1.5f, 2.5f), -1.43284702f);
    EXPECT_EQ(random.Range(-1.5f, 2.5f), 2.10304284f);
    EXPECT_EQ(random.Range(0, 1000), 203);
    // About 0.4524, written in hexadecimal so that it is exact: its 23 binary places fit a float.
    EXPECT_EQ(random.Value(), 0x1.cf4ceep-2f);
}

TEST(Calendar, DatesSurviveTheTripThroughTicks) {
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((CalendarTime{1970, 1, 1}.ToTicks()), UnixEpochTicks);
    // 2025 is no leap year, so there is no such day and the result is empty.
    EXPECT_FALSE((CalendarTime{2025, 2, 29}.ToTicks()));
    const CalendarTime leapDay = CalendarTime::Of(*CalendarTime{2024, 2, 29, 23, 59, 58}.ToTicks());
    EXPECT_EQ(std::tuple(leapDay.year, leapDay.month, leapDay.day, leapDay.second), std::tuple(2024, 2, 29, 58));
    // The largest tick count must read as the year 9999 rather than overflow.
    EXPECT_EQ(CalendarTime::Of(std::numeric_limits<Ticks>::max()).year, 9999);
}

TEST(Curves, HoldTheirEndsAndBendBetweenKeys) {
    AnimationCurve curve;
    ASSERT_TRUE(ParseField("0:0 1:1", curve));
    // Without the word linear the curve eases in and out: 3 * 0.25² - 2 * 0.25³ = 0.1875 - 0.03125
    // = 0.15625.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.15625f);
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(2), 1);
    // Parsing replaces the earlier keys. Had 1:1 stayed, the value at 0.5 would be 0.5 and not 1.
    ASSERT_TRUE(ParseField("linear 0:0 2:4 3:0", curve));
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.75f), 1);
}

TEST(Easing, EveryCurveRunsFromNoneToAllAndBendsAsDrawn) {
    // The values inside were worked out from each curve's own equation, not from the mirrored forms in the code.
    struct Case {
        EaseType type;
        // Expected at 0.37, in the first half of an InOut curve: QuadraticInOut gives 2 * 0.37² =
        // 0.2738.
        float atFewerThanHalf;
        // Expected at 0.81, where an InOut curve takes its other half: QuadraticInOut gives 1 - 2
        // * 0.19² = 0.9278.
        float atMoreThanHalf;
    };
    constexpr Case cases[]{
        {EaseType::Linear, 0.370000f, 0.810000f},           {EaseType::QuadraticIn, 0.136900f, 0.656100f},
        {EaseType::QuadraticOut, 0.603100f, 0.963900f},     {EaseType::QuadraticInOut, 0.273800f, 0.927800f},
        {EaseType::CubicIn, 0.050653f, 0.531441f},          {EaseType::CubicOut, 0.749953f, 0.993141f},
        {EaseType::CubicInOut, 0.202612f, 0.972564f},       {EaseType::QuarticIn, 0.018742f, 0.430467f},
        {EaseType::QuarticOut, 0.842470f, 0.998697f},       {EaseType::QuarticInOut, 0.149933f, 0.989574f},
        {EaseType::QuinticIn, 0.006934f, 0.348678f},        {EaseType::QuinticOut, 0.900756f, 0.999752f},
        {EaseType::QuinticInOut, 0.110950f, 0.996038f},     {EaseType::SinusoidalIn, 0.164193f, 0.705960f},
        {EaseType::SinusoidalOut, 0.549023f, 0.955793f},    {EaseType::SinusoidalInOut, 0.301426f, 0.913540f},
        {EaseType::ExponentialIn, 0.012691f, 0.267943f},    {EaseType::ExponentialOut, 0.923053f, 0.996355f},
        {EaseType::ExponentialInOut, 0.082469f, 0.993199f}, {EaseType::CircularIn, 0.070968f, 0.413570f},
        {EaseType::CircularOut, 0.776595f, 0.981784f},      {EaseType::CircularInOut, 0.163697f, 0.962493f},
        {EaseType::ElasticIn, -0.011308f, -0.264645f},      {EaseType::ElasticOut, 0.931440f, 0.996400f},
        {EaseType::ElasticInOut, -0.048474f, 1.006468f},    {EaseType::BackIn, -0.096103f, 0.319324f},
        {EaseType::BackOut, 0.999835f, 1.042897f},          {EaseType::BackInOut, 0.017886f, 1.088723f},
        {EaseType::BounceIn, 0.195944f, 0.726994f},         {EaseType::BounceOut, 0.982806f, 0.938006f},
        {EaseType::BounceInOut, 0.244387f, 0.896013f},
    };
    for (const Case& curve : cases) {
        SCOPED_TRACE(EnumName(curve.type));
        EXPECT_NEAR(Easing::Ease(curve.type, 0.37f), curve.atFewerThanHalf, 1e-5f);
        EXPECT_NEAR(Easing::Ease(curve.type, 0.81f), curve.atMoreThanHalf, 1e-5f);
        if (curve.type != EaseType::ElasticInOut) {
            EXPECT_NEAR(Easing::Ease(curve.type, 0), 0, 1e-6f);
            EXPECT_NEAR(Easing::Ease(curve.type, 1), 1, 1e-6f);
        }
    }
    // The one curve that swings past both of its ends.
    EXPECT_NEAR(Easing::Ease(EaseType::ElasticInOut, 0), -0.000488f, 1e-6f);
    EXPECT_NEAR(Easing::Ease(EaseType::ElasticInOut, 1), 1.000488f, 1e-6f);
    // A number that stands for no curve gives the time back unchanged.
    EXPECT_EQ(Easing::Ease(static_cast<EaseType>(31), 0.37f), 0.37f);
    EXPECT_EQ(Easing::Ease(static_cast<EaseType>(-1), 0.37f), 0.37f);
}

TEST(Files, TextIsReadInEveryEncodingWithAByteOrderMark) {
    using namespace std::string_view_literals;
    const TemporaryFolder folder;
    const auto file = folder.Path() / "new" / "text";
    for (const auto bytes :
         {"\xEF\xBB\xBFé😀"sv, "\xFF\xFE\xE9\x00\x3D\xD8\x00\xDE"sv, "\xFE\xFF\x00\xE9\xD8\x3D\xDE\x00"sv}) {
        // The parent folder "new" does not exist on the first pass, so the write has to create it.
        // The later passes replace the file.
        ReplaceFile(file, bytes);
        EXPECT_EQ(ReadTextFile(file), "é😀");
    }
    // A folder opened as a file gives an empty result, not an exception.
    EXPECT_FALSE(ReadFile(folder.Path()));
}

/// What the folder holds, name by name: a file's bytes, where a link leads, or that it is something else.
std::map<std::string, std::string> Contents(const std::filesystem::path& folder) {
    // Directory order is unspecified, and the map sorts it away so that two snapshots can be
    // compared.
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder).string();
        // Links are tested first because is_regular_file follows them, and a link to a file would
        // be recorded as that file's bytes.
        if (entry.is_symlink()) {
            contents[name] = "link to " + std::filesystem::read_symlink(entry.path()).string();
        } else if (entry.is_regular_file()) {
            contents[name] = ReadFile(entry.path()).value_or("(unreadable)");
        } else {
            // Folders and pipes land here unopened. Reading a pipe that has no writer would block.
            contents[name] = "(no file)";
        }
    }
    return contents;
}

TEST(Files, AReplacedFileIsWrittenOnlyIntoADraftOfItsOwn) {
    using Setup = void (*)(const std::filesystem::path& draft);
    const std::tuple<const char*, Setup, bool> cases[] = {
        {"nothing", [](const std::filesystem::path&) {}, false},
        {"what a write that was cut short left", [](const auto& draft) { std::ofstream(draft) << "half a"; }, true},
        {"another name of a file",
         [](const auto& draft) {
             // Both names share one file, so writing into the draft's name would change "other" as
             // well.
             std::ofstream(draft.parent_path() / "other") << "the bytes of another file";
             std::filesystem::create_hard_link(draft.parent_path() / "other", draft);
         },
         false},
        {"a folder",
         [](const auto& draft) {
             std::filesystem::create_directory(draft);
             std::ofstream(draft / "inside") << "kept";
         },
         false},
        {"a link that leads nowhere", [](const auto& draft) { std::filesystem::create_symlink("nowhere", draft); },
         false},
        {"a pipe", [](const auto& draft) { ASSERT_EQ(mkfifo(draft.c_str(), 0600), 0); }, false},
        {"the file that a link at the file's name leads to",
         [](const auto& draft) {
             // The old file now stands at the draft's name and settings.ini is a link to it. The
             // replacement must take the link's place and leave the old bytes where they are.
             std::filesystem::rename(draft.parent_path() / "settings.ini", draft);
             std::filesystem::create_symlink(draft.filename(), draft.parent_path() / "settings.ini");
         },
         false},
    };
    for (const auto& [standing, setUp, isLeftOver] : cases) {
        SCOPED_TRACE(standing);
        const TemporaryFolder folder;
        const std::filesystem::path file = folder.Path() / "settings.ini";
        std::ofstream(file) << "old";
        setUp(folder.Path() / "settings.ini.tmp");
        // Taken after the setup, so whatever stood at the draft's name is expected to survive
        // unless the row marks it as a leftover, which is used up.
        std::map<std::string, std::string> expected = Contents(folder.Path());
        expected["settings.ini"] = "new";
        if (isLeftOver) {
            expected.erase("settings.ini.tmp");
        }

        ReplaceFile(file, "new");
        EXPECT_EQ(Contents(folder.Path()), expected);
    }
}

TEST(Files, ADraftPassesOverEveryTakenNameUpToAThousandAndThenSaysWhy) {
    const TemporaryFolder folder;
    const std::filesystem::path draft = folder.Path() / "save.tmp";
    const auto numbered = [&](int number) { return folder.Path() / fmt::format("save.tmp.{}", number); };
    std::vector<std::filesystem::path> taken;
    const auto hear = [&](const std::filesystem::path& name) { taken.push_back(name); };
    // The plain name and number 2 are both taken. Numbering starts at 2, so the first free name is
    // save.tmp.3.
    std::filesystem::create_directory(draft);
    std::filesystem::create_symlink("nowhere", numbered(2));

    EXPECT_EQ(WriteDraft(draft, "new", {}, "Cannot write", hear), numbered(3));
    EXPECT_EQ(ReadFile(numbered(3)), "new");
    EXPECT_EQ(taken, (std::vector{draft, numbered(2)}));

    for (int number = 4; number <= 1000; ++number) {
        std::filesystem::create_symlink("nowhere", numbered(number));
    }
    taken.clear();
    try {
        // Number 3 is a plain file, which could pass for a leftover draft, so it is named as one
        // to keep.
        WriteDraft(draft, "newer", {numbered(3)}, "Cannot write", hear);
        ADD_FAILURE() << "a draft was written past the last name";
    } catch (const std::filesystem::filesystem_error& failure) {
        EXPECT_EQ(failure.code(), std::errc::file_exists);
        EXPECT_EQ(failure.path1(), numbered(1000));
    }
    // The plain name, number 2 and numbers 4 to 1000 make 1 + 1 + 997. Number 3 is passed over
    // without being reported.
    EXPECT_EQ(taken.size(), 999);
    EXPECT_EQ(ReadFile(numbered(3)), "new");
}

TEST(Files, AReplaceThatCannotLandSaysWhyAndLeavesEverythingAsItWas) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "settings.ini";
    // A file cannot be renamed over a folder, so the replacement fails at its last step.
    std::filesystem::create_directory(file);
    std::ofstream(file / "inside") << "kept";
    const std::map<std::string, std::string> before = Contents(folder.Path());
    try {
        ReplaceFile(file, "new");
        ADD_FAILURE() << "a folder was replaced";
    } catch (const std::filesystem::filesystem_error& failure) {
        EXPECT_EQ(failure.code(), std::errc::is_a_directory);
    }
    // The equal snapshot also shows that the failed attempt left no draft behind.
    EXPECT_EQ(Contents(folder.Path()), before);
}

} // namespace
} // namespace quayvale::test
