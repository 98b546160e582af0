// Every value of every shipped sheet, changed one cell at a time as an operator's slip would reach the game: the game
// must still show a location and play, whatever the cell holds, and no balance may run away. Where the slip is an
// unreadable word, nothing, or a number that means nothing in its column, the player must also get as far and earn as
// much as with the shipped sheets, give or take a margin. Each change runs the driver in a process of its own, so that
// a start that never ends or memory that runs away is stopped and named rather than taking the test with it. CI plays a
// seeded sample; tools/sweep.sh plays every change (see docs/testing.md).

#include "engine/assets/resources.h"
#include "engine/core/random.h"
#include "engine/core/temporary_folder.h"
#include "game/driver_process.h"
#include "game/long_runs.h"
#include "state/config/columns.h"
#include "state/config/configuration_parser.h"
#include "state/model/enumerations.h"
#include "support/fixtures.h"
#include "support/game_test.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <cmath>
#include <fstream>
#include <iostream>
#include <mutex>
#include <set>
#include <thread>

namespace quayvale::test {
namespace {

using namespace std::chrono_literals;
using state::Columns;

/// What an operator's slip leaves in a cell: an unreadable word, nothing, zero, a negative number and one far beyond
/// any range. The first two stand for a value that the operator meant to write but did not, so the game must play them
/// as it plays the shipped sheets. A number is what the operator wrote, and a 0 may stop what it prices or times, as a
/// large one may; but where the column can make nothing of it, as of a negative time, it says no more than a word.
constexpr std::array SlipValues{"x", "", "0", "-1", "99999999999"};
constexpr std::array UnwrittenValues{SlipValues[0], SlipValues[1]};
constexpr std::string_view LargeValue = SlipValues[4];

/// The time of the fixture's last save, an hour later.
constexpr std::string_view Now = "2026-01-31T13:00:00Z";

/// The game time the player plays each change for after the start: long enough for a new player to be well into the
/// tutorial, and for the built-up profile to send each company's trains several times. Twenty random inputs and a wait
/// follow.
constexpr double NewProfileAutoplaySeconds = 600;
constexpr double LateProfileAutoplaySeconds = 300;
constexpr double WaitSeconds = 20;

/// How far short of the shipped sheets' tutorial step a new player may stop. On the shipped sheets the player reaches
/// step 13 (the logistics centre's unlock) between six and eight minutes into the game on the seeds 1 to 9, and stays
/// there for lack of coins: the ten minutes already leave a slower player two minutes or more, and every seed ends on
/// the same step. A step short is no margin to give: the step before is the crane's purchase, where a player whose
/// crane has a price nobody can pay waits for ever.
constexpr int TutorialStepMargin = 0;

/// A balance may not grow beyond this many times the shipped run's, which is far beyond any change that only moves a
/// price or a payment, and far below the largest numbers that a slip can stand in for.
constexpr double BalanceFactor = 1000;
/// The least balance that the factor multiplies. A code that the shipped run holds none of (the reputation of a new
/// player, whose trains have not come yet) may still be paid by a change that brings a step sooner; a new player earns
/// some eight thousand coins in all in ten minutes, so a million of a currency that the shipped run never saw is beyond
/// any such change, yet far below the stand-ins.
constexpr double BalanceFloor = 1000;

/// What the built-up profile must earn of a code, as a part of what the shipped sheets earn of it.
constexpr double EarningsPart = 0.1;
/// The payments of a code that the shipped run must have had for the built-up profile's earnings of it to be judged:
/// gems come once or twice in five minutes, or not at all on some seeds, and a tenth of that is less than a payment.
/// Coins and each company's reputation come tens to hundreds of times.
constexpr int JudgedPayments = 5;

enum class Profile { New, Late };

const char* Named(Profile profile) {
    return profile == Profile::New ? "new" : "late";
}

/// What a run was paid in one currency, as its ledger counted it: by playing, and as idle gains for the hour away.
struct Earnings {
    double played = 0;
    int payments = 0;
    double idle = 0;
};

/// What the readers of a sheet log of a value that they mend or refuse, each by the name of the reader.
testing::Matcher<const std::string&> WhatTheReadersLog() {
    return testing::ContainsRegex("^(StructBinder|ConfigurationParser|[A-Za-z]+Configuration): ");
}

/// The currency codes that the shipped sheets list: the currencies, and the companies' reputation.
const std::set<std::string>& ListedCodes() {
    static const std::set<std::string> codes = [] {
        std::set<std::string> listed;
        for (const auto& [sheet, column] :
             {std::pair{"Currency_Config", "CurrencyCode"}, std::pair{"Company_Config", "CompanyReputationCode"}}) {
            SheetRows rows = ShippedSheet(sheet);
            for (std::size_t row = 0; Columns::ValueRowIndex + row < rows.size(); ++row) {
                if (const std::string_view code = Trim(Cell(rows, column, row)); !code.empty()) {
                    listed.emplace(code);
                }
            }
        }
        return listed;
    }();
    return codes;
}

/// One cell of one sheet, changed.
struct Change {
    std::string sheet;
    std::string column;
    std::size_t row = 0;
    std::string value;
    /// The whole sheet with the change.
    std::string text;
    /// Whether the sheet's record can make nothing of the number, and mends the cell as an unreadable one.
    bool isMeaningless = false;

    std::string Name() const { return fmt::format("{} {} row {} = \"{}\"", sheet, column, RowNumber(), value); }

    /// The row of values, counted from 1.
    std::size_t RowNumber() const { return row - Columns::ValueRowIndex + 1; }

    bool IsUnwritten() const { return std::ranges::find(UnwrittenValues, value) != UnwrittenValues.end(); }

    /// Whether the cell holds the large number, and its column reads it as written.
    bool IsLarge() const { return !IsUnwritten() && !isMeaningless && value == LargeValue; }

    /// What the change stands for, for the figures: a value left out, a number that means nothing where it is, a
    /// large one, or another.
    std::string_view Kind() const {
        return IsUnwritten()   ? "words and blanks"
               : isMeaningless ? "numbers that mean nothing"
               : IsLarge()     ? "large numbers"
                               : "other numbers";
    }

    void Apply() {
        Columns::Rows rows = ShippedSheet(sheet);
        Cell(rows, column, row - Columns::ValueRowIndex) = value;
        text = SheetText(rows);
        isMeaningless = !IsUnwritten() && IsReadAsMeaningless(rows);
    }

private:
    /// Binds the record alone, as the loader would, and listens for its report of a value beyond what the column
    /// means. The shipped sheets hold none, so the report is of this cell.
    bool IsReadAsMeaningless(const Columns::Rows& rows) const {
        const state::ConfigurationClass* type = state::ConfigurationClass::ForFile(sheet);
        if (type == nullptr) {
            return false;
        }
        bool isMended = false;
        Columns columns(rows, sheet,
                        [&](const std::string& report) { isMended |= Contains(report, "means nothing here"); });
        try {
            type->create()->Describe(columns);
        } catch (const std::exception&) {
            // A fault of structure, which the loader refuses.
        }
        return isMended;
    }
};

/// The sheets that the game loads, as its manifest lists them; the texts of the game are not among them.
std::vector<std::string> ShippedSheetNames() {
    std::vector<std::string> names;
    const std::string manifest = Resources::LoadText("Configuration/Local/ConfigManifest").value().text;
    for (const std::string_view line : Split(manifest, '\n')) {
        const std::string_view path = Trim(line);
        if (const std::size_t slash = path.rfind('\\'); slash != std::string_view::npos && path.ends_with(".csv")) {
            names.emplace_back(path.substr(slash + 1, path.size() - slash - 5));
        }
    }
    return names;
}

/// Each value in the first row of every column, and for a column that runs down several rows, in its last row too.
std::vector<Change> EveryChange() {
    std::vector<Change> changes;
    for (const std::string& sheet : ShippedSheetNames()) {
        const Columns::Rows rows = ShippedSheet(sheet);
        const std::vector<std::string>& keys = rows.at(Columns::ParameterRowIndex);
        for (std::size_t column = 0; column < keys.size(); ++column) {
            if (Trim(keys[column]).empty()) {
                continue;
            }
            std::size_t last = Columns::ValueRowIndex;
            while (last + 1 < rows.size() && column < rows[last + 1].size() && !Trim(rows[last + 1][column]).empty()) {
                ++last;
            }
            for (const std::size_t row : {Columns::ValueRowIndex, last}) {
                for (const char* value : SlipValues) {
                    changes.push_back({sheet, keys[column], row, value});
                }
                if (last == Columns::ValueRowIndex) {
                    break;
                }
            }
        }
    }
    return changes;
}

/// The first `count` of them in a seeded order, so that a run cut short has played a fair sample.
void Shuffle(std::vector<Change>& changes, std::size_t count) {
    Random random(static_cast<std::uint64_t>(SizeFromEnvironment("QUAYVALE_SWEEP_SEED", 1)));
    for (std::size_t index = 0; index < count; ++index) {
        std::swap(changes[index],
                  changes[index + static_cast<std::size_t>(random.Range(0, static_cast<int>(changes.size() - index)))]);
    }
    changes.resize(count);
}

/// All of them, or a seeded sample; if `QUAYVALE_SWEEP_ONLY` is set, only those whose sheet and column, written
/// "Sheet Column", hold one of its texts, which a '|' parts, and if `QUAYVALE_SWEEP_UNWRITTEN` is 1, only the
/// unreadable and empty cells, if `QUAYVALE_SWEEP_NUMBERS` is 1, only the numbers, and if `QUAYVALE_SWEEP_ROWS` is
/// "first", only those in the first row of values.
std::vector<Change> ChangesToPlay(int count) {
    std::vector<Change> changes = EveryChange();
    if (const char* rows = std::getenv("QUAYVALE_SWEEP_ROWS"); rows != nullptr && std::string_view(rows) == "first") {
        std::erase_if(changes, [](const Change& change) { return change.row != Columns::ValueRowIndex; });
    }
    if (const char* only = std::getenv("QUAYVALE_SWEEP_ONLY")) {
        const std::vector<std::string_view> texts = Split(only, '|');
        std::erase_if(changes, [&](const Change& change) {
            return std::ranges::none_of(
                texts, [&](std::string_view text) { return Contains(change.sheet + " " + change.column, text); });
        });
    }
    if (SizeFromEnvironment("QUAYVALE_SWEEP_UNWRITTEN", 0) == 1) {
        std::erase_if(changes, [](const Change& change) { return !change.IsUnwritten(); });
    }
    if (SizeFromEnvironment("QUAYVALE_SWEEP_NUMBERS", 0) == 1) {
        std::erase_if(changes, &Change::IsUnwritten);
    }
    Shuffle(changes, count > 0 && count < std::ssize(changes) ? static_cast<std::size_t>(count) : changes.size());
    std::ranges::for_each(changes, &Change::Apply);
    return changes;
}

/// Whether the message is that of a fault in a sheet's structure, caused by this change: a name that the enumeration
/// lacks, or a level that is no level. Nothing else may refuse a sheet, and an empty cell never does.
bool IsStructuralFaultOf(const Change& change, std::string_view message) {
    const std::array forms{fmt::format("has no value named \"{}\".", change.value),
                           fmt::format("\"{}\" is no level.", change.value)};
    return !change.value.empty() &&
           std::ranges::any_of(forms, [&](const std::string& form) { return Contains(message, form); });
}

/// Where the changed sheet lies.
enum class Form {
    /// In the data folder, as the configuration fetched last, which a start without the service plays.
    Fetched,
    /// In place of the shipped sheet.
    BuiltIn,
};

/// What one run of the driver showed, and what it broke, if anything.
struct DriverRun {
    std::vector<nlohmann::json> statuses;
    std::vector<std::string> lines;
    int exitCode = 0;
    long peakKilobytes = 0;
    double wallSeconds = 0;
    std::string fault;
    std::map<std::string, Earnings> earned;
};

/// What a run may take before it counts as running away, and what the shipped sheets showed on that profile: the
/// location shown first, the tutorial step reached, the highest balances and the earnings.
/// What a run came to: the fault that broke it, if any, and what it did that only a large number in the cell explains,
/// such as paying far beyond the shipped sheets, which is the operator's to write.
struct Verdict {
    std::string fault;
    std::string asWritten;
};

struct Bounds {
    Profile profile = Profile::New;
    int location = 0;
    long kilobytes = 0;
    std::size_t objects = 0;
    std::chrono::seconds wallTime{};
    int tutorialStep = 0;
    std::map<std::string, long double> balances;
    std::map<std::string, Earnings> earned;
};

/// Each balance at its highest over the run's statuses; wide enough to hold every 64-bit amount as it is.
std::map<std::string, long double> HighestBalances(const DriverRun& run) {
    std::map<std::string, long double> highest;
    for (const nlohmann::json& status : run.statuses) {
        for (const auto& [code, amount] : status["balances"].items()) {
            highest[code] = std::max(highest[code], amount.get<long double>());
        }
    }
    return highest;
}

/// What the ledger's file holds, added up by code.
std::map<std::string, Earnings> ReadEarnings(const std::filesystem::path& ledger) {
    std::map<std::string, Earnings> earned;
    std::ifstream file(ledger);
    for (std::string line; std::getline(file, line);) {
        const nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
        if (!entry.is_object() || !entry.contains("earned")) {
            continue;
        }
        Earnings& earnings = earned[entry["earned"].get<std::string>()];
        if (entry["source"] == "IdleGains") {
            earnings.idle += entry["amount"].get<double>();
        } else {
            earnings.played += entry["amount"].get<double>();
            ++earnings.payments;
        }
    }
    return earned;
}

class SheetSweepTest : public GameTest {
protected:
    /// Builds a data folder and, for the built-in form, an assets folder in which only this sheet differs.
    DriverRun Play(const std::optional<Change>& change, Form form, Profile profile, const Bounds& bounds) const {
        const TemporaryFolder folder;
        const std::filesystem::path data = folder.Path() / "data";
        std::filesystem::create_directories(data / "Config");
        if (profile == Profile::Late) {
            CopyLateGame(data);
        }
        std::vector<std::string> arguments{"--seed", "7", "--now", std::string(Now), "--data-dir", data};
        if (change && form == Form::Fetched) {
            std::ofstream(data / "Config" / change->sheet, std::ios::binary) << change->text;
        } else if (change) {
            arguments.insert(arguments.end(), {"--assets", AssetsWith(*change, folder.Path() / "assets")});
        }
        const std::filesystem::path script = folder.Path() / "script";
        const std::filesystem::path ledger = folder.Path() / "ledger";
        std::ofstream(script) << fmt::format(
            "boot\nstatus\nledger {}\nautoplay {}\nstatus\nmonkey 20\nwait {}\nstatus\n", ledger.string(),
            AutoplaySeconds(profile), WaitSeconds);
        arguments.push_back(script);
        DriverRun run = Watch(arguments, bounds);
        run.earned = ReadEarnings(ledger);
        return run;
    }

    static double AutoplaySeconds(Profile profile) {
        return profile == Profile::New ? NewProfileAutoplaySeconds : LateProfileAutoplaySeconds;
    }

    /// The shipped assets, but for the one sheet; the rest are links to their files.
    std::filesystem::path AssetsWith(const Change& change, const std::filesystem::path& assets) const {
        const std::filesystem::path shipped = std::filesystem::absolute(options.assetsFolder);
        const std::filesystem::path sheet =
            std::filesystem::path("Configuration/Local/Sheet") / (change.sheet + ".csv");
        for (const auto& entry : std::filesystem::recursive_directory_iterator(shipped)) {
            const std::filesystem::path relative = std::filesystem::relative(entry.path(), shipped);
            if (entry.is_directory()) {
                std::filesystem::create_directories(assets / relative);
            } else if (relative != sheet) {
                std::filesystem::create_symlink(entry.path(), assets / relative);
            }
        }
        std::ofstream(assets / sheet, std::ios::binary) << change.text;
        return assets;
    }

    /// Reads its output as it comes, and stops it if it holds too much memory or takes too long.
    static DriverRun Watch(const std::vector<std::string>& arguments, const Bounds& bounds) {
        DriverRun run;
        const auto start = std::chrono::steady_clock::now();
        DriverProcess game(arguments);
        while (!game.HasEnded()) {
            if (std::optional<std::string> line = game.NextLine(50ms)) {
                (line->starts_with('{') ? run.statuses.push_back(nlohmann::json::parse(*line))
                                        : run.lines.push_back(std::move(*line)));
            }
            if (game.ResidentKilobytes().value_or(0) > bounds.kilobytes) {
                run.fault = fmt::format("memory grew beyond {} MB", bounds.kilobytes / 1024);
            } else if (std::chrono::steady_clock::now() - start > bounds.wallTime) {
                run.fault = fmt::format("still running after {} s", bounds.wallTime.count());
            }
            if (!run.fault.empty()) {
                game.Kill();
                break;
            }
        }
        run.exitCode = game.Wait();
        run.peakKilobytes = game.PeakKilobytes();
        run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return run;
    }

    /// Empty when the run played: a location was shown, the whole script's game time went by and nothing ran away or
    /// reached the frame loop.
    static std::string FaultOf(const DriverRun& run, const Bounds& bounds) {
        if (!run.fault.empty()) {
            return run.fault;
        }
        const auto exception =
            std::ranges::find_if(run.lines, [](const std::string& line) { return line.starts_with("[exception]"); });
        if (exception != run.lines.end()) {
            return "an exception reached the frame loop: " + exception->substr(0, 300);
        }
        if (run.exitCode != 0 || run.statuses.size() < 2) {
            const auto ended = std::ranges::find_if(
                run.lines, [](const std::string& line) { return line.starts_with("quayvale-drive:"); });
            return fmt::format("the driver ended with {}: {}", run.exitCode,
                               ended != run.lines.end() ? *ended
                               : run.lines.empty()      ? "no word"
                                                        : run.lines.back().substr(0, 300));
        }
        const nlohmann::json& booted = run.statuses.front();
        const nlohmann::json& last = run.statuses.back();
        if (booted["location"].get<int>() < 0) {
            return "no location was shown";
        }
        // The profile's last location, unless one has been lost.
        if (booted["location"].get<int>() != bounds.location) {
            return fmt::format("location {} was shown in place of {}", booted["location"].get<int>(), bounds.location);
        }
        if (last["exceptions"].get<int>() > 0) {
            return fmt::format("{} exceptions reached the frame loop", last["exceptions"].get<int>());
        }
        const double played = last["game_seconds"].get<double>() - booted["game_seconds"].get<double>();
        if (played < AutoplaySeconds(bounds.profile) + WaitSeconds) {
            return fmt::format("it played {:.0f} s of {:.0f}", played, AutoplaySeconds(bounds.profile) + WaitSeconds);
        }
        if (last["objects"].get<std::size_t>() > bounds.objects) {
            return fmt::format("{} objects, beyond {}", last["objects"].get<std::size_t>(), bounds.objects);
        }
        if (run.peakKilobytes > bounds.kilobytes) {
            return fmt::format("memory grew to {} MB", run.peakKilobytes / 1024);
        }
        return {};
    }

    /// Empty when each balance that holds anything is of a code that a sheet lists, and holds a number. An empty entry
    /// of an unknown code, which a reward that leads nowhere leaves, pays nobody and shows nowhere.
    static std::string UnlistedBalanceOf(const DriverRun& run) {
        for (const auto& [code, amount] : HighestBalances(run)) {
            if (!ListedCodes().contains(code) && amount != 0) {
                return fmt::format("a balance of \"{}\", which no sheet lists: {:.0f}", code, amount);
            }
            if (!std::isfinite(amount)) {
                return fmt::format("{} ran to {}", code, static_cast<double>(amount));
            }
        }
        return {};
    }

    /// Empty when no balance grew beyond a thousand times the shipped run's.
    static std::string RunAwayBalanceOf(const DriverRun& run, const Bounds& bounds) {
        for (const auto& [code, amount] : HighestBalances(run)) {
            const long double shipped = bounds.balances.contains(code) ? bounds.balances.at(code) : 0;
            if (amount > BalanceFactor * std::max<long double>(shipped, BalanceFloor)) {
                return fmt::format("{} ran to {:.0f}, beyond {:.0f} times the shipped sheets' {:.0f}", code, amount,
                                   BalanceFactor, shipped);
            }
        }
        return {};
    }

    /// The money's part of the verdict. A large number in a column that reads it as written is the operator's: a
    /// multiplier of a hundred billion pays a hundred billion times, and that is told apart from a fault, while a
    /// balance of a code that no sheet lists, or one that is no number, is a fault whatever the cell holds.
    static Verdict MoneyVerdictOf(const Change& change, const DriverRun& run, const Bounds& bounds) {
        if (std::string fault = UnlistedBalanceOf(run); !fault.empty()) {
            return {.fault = std::move(fault)};
        }
        std::string runAway = RunAwayBalanceOf(run, bounds);
        return change.IsLarge() ? Verdict{.asWritten = std::move(runAway)} : Verdict{.fault = std::move(runAway)};
    }

    /// Empty when the player got about as far as with the shipped sheets: on a new profile, to the same tutorial step;
    /// on the built-up one, to a tenth of the shipped sheets' earnings, by play and as idle gains,
    /// of each code that they pay often.
    static std::string ProgressFaultOf(const DriverRun& run, const Bounds& bounds) {
        if (bounds.profile == Profile::New) {
            const int step = run.statuses.back()["tutorial_step"].get<int>();
            if (step < bounds.tutorialStep - TutorialStepMargin) {
                return fmt::format("the tutorial stopped at {} ({}), where the shipped sheets reach {} ({})",
                                   EnumName(static_cast<state::TutorialState>(step)), step,
                                   EnumName(static_cast<state::TutorialState>(bounds.tutorialStep)),
                                   bounds.tutorialStep);
            }
            return {};
        }
        for (const auto& [code, shipped] : bounds.earned) {
            const Earnings earned = run.earned.contains(code) ? run.earned.at(code) : Earnings{};
            if (shipped.payments >= JudgedPayments && earned.played < EarningsPart * shipped.played) {
                return fmt::format("play earned {:.0f} {}, where the shipped sheets earn {:.0f}", earned.played, code,
                                   shipped.played);
            }
            if (shipped.payments >= JudgedPayments && earned.idle < EarningsPart * shipped.idle) {
                return fmt::format("the hour away earned {:.0f} {}, where the shipped sheets earn {:.0f}", earned.idle,
                                   code, shipped.idle);
            }
        }
        return {};
    }

    /// The whole verdict on a fetched sheet: it plays, no balance runs away but by a large number's own doing, and a
    /// cell left unwritten or unreadable, or holding a number that its column cannot mean, costs the player no
    /// progress.
    static Verdict FetchedVerdictOf(const Change& change, const DriverRun& run, const Bounds& bounds) {
        if (std::string fault = FaultOf(run, bounds); !fault.empty()) {
            return {.fault = std::move(fault)};
        }
        Verdict verdict = MoneyVerdictOf(change, run, bounds);
        if (verdict.fault.empty() && (change.IsUnwritten() || change.isMeaningless)) {
            verdict.fault = ProgressFaultOf(run, bounds);
        }
        return verdict;
    }

    static bool IsStopped(const DriverRun& run) {
        return std::ranges::any_of(run.lines, [](const std::string& line) {
            return Contains(line, "Unable to ResolveAllConfigurationTypes Any configuration sources!");
        });
    }

    /// A built-in set plays as a fetched one does, and no balance runs away, unless the change is a fault of
    /// structure: then the loading stops, and the loader's warning names the fault. Progress is not judged: a built-in
    /// cell has no other file's cell to stand in for it, so what takes its place may play differently.
    static Verdict BuiltInVerdictOf(const Change& change, const DriverRun& run, const Bounds& bounds) {
        std::string fault = FaultOf(run, bounds);
        if (fault.empty()) {
            return MoneyVerdictOf(change, run, bounds);
        }
        if (!IsStopped(run)) {
            return {.fault = std::move(fault)};
        }
        const bool isNamed = std::ranges::any_of(run.lines, [&](const std::string& line) {
            return line.starts_with(
                       "[warning] ConfigurationLoadingController: Encounter an error while trying to parse "
                       "default configuration.") &&
                   IsStructuralFaultOf(change, line);
        });
        return {.fault = isNamed ? std::string() : "the loading stopped without a fault of structure"};
    }

    /// Runs each change on each profile, a few at a time, and fails with every change that broke the game. `judge`
    /// answers the verdict on a run: its fault, or nothing if it played as it should, and what only a large number did.
    template <class Judge>
    void Sweep(Form form, const std::vector<Profile>& profiles, Judge judge) {
        const int count = SizeFromEnvironment("QUAYVALE_SWEEP_CHANGES", IsSanitized ? 4 : 24);
        const int jobs = std::max(SizeFromEnvironment("QUAYVALE_SWEEP_JOBS", 1), 1);
        const std::vector<Change> changes = ChangesToPlay(count);
        // Binding each change to tell what it means logs what the loader would log of it.
        AllowErrors(WhatTheReadersLog());
        const auto start = std::chrono::steady_clock::now();

        // The shipped sheets first, which must play: what they hold sets the bounds of a run.
        std::map<Profile, Bounds> bounds;
        for (const Profile profile : profiles) {
            Bounds unbounded{profile, -1, std::numeric_limits<long>::max(), std::numeric_limits<std::size_t>::max(),
                             1200s};
            const DriverRun shipped = Play(std::nullopt, form, profile, unbounded);
            ASSERT_FALSE(shipped.statuses.empty()) << "the shipped sheets do not play";
            unbounded.location = shipped.statuses.front()["location"].get<int>();
            ASSERT_EQ(FaultOf(shipped, unbounded), "") << "the shipped sheets do not play";
            bounds[profile] = {.profile = profile,
                               .location = unbounded.location,
                               .kilobytes = 2 * shipped.peakKilobytes + 512 * 1024,
                               .objects = 3 * shipped.statuses.back()["objects"].get<std::size_t>(),
                               .wallTime = std::chrono::seconds(20 + static_cast<long>(10 * shipped.wallSeconds)),
                               .tutorialStep = shipped.statuses.back()["tutorial_step"].get<int>(),
                               .balances = HighestBalances(shipped),
                               .earned = shipped.earned};
            std::cout << fmt::format("the shipped sheets on the {} profile: tutorial step {}, balances {}\n",
                                     Named(profile), bounds[profile].tutorialStep,
                                     shipped.statuses.back()["balances"].dump());
        }

        std::vector<Verdict> verdicts(changes.size() * profiles.size());
        // Whether a new player got as far as on the shipped sheets, which is judged only of some changes.
        std::vector<char> isAsFar(verdicts.size(), 0);
        const auto describe = [&](std::size_t index, const std::string& outcome) {
            return fmt::format("{} on the {} profile: {}", changes[index / profiles.size()].Name(),
                               Named(profiles[index % profiles.size()]), outcome);
        };
        // Each fault is shown as it is found too, for a long run that is watched, and written to the file that
        // QUAYVALE_SWEEP_FAILURES names, a line of tab-separated fields each, for those who mend what it finds.
        std::ofstream failures;
        if (const char* path = std::getenv("QUAYVALE_SWEEP_FAILURES")) {
            failures.open(path, std::ios::app);
        }
        std::mutex printing;
        std::size_t played = 0;
        std::atomic<std::size_t> next = 0;
        std::vector<std::jthread> workers;
        for (int worker = 0; worker < jobs; ++worker) {
            workers.emplace_back([&] {
                for (std::size_t index; (index = next++) < verdicts.size();) {
                    const Profile profile = profiles[index % profiles.size()];
                    const Change& change = changes[index / profiles.size()];
                    Verdict& verdict = verdicts[index];
                    try {
                        const DriverRun run = Play(change, form, profile, bounds.at(profile));
                        verdict = judge(change, run, bounds.at(profile));
                        isAsFar[index] = profile == Profile::New && FaultOf(run, bounds.at(profile)).empty() &&
                                         ProgressFaultOf(run, bounds.at(profile)).empty();
                    } catch (const std::exception& error) {
                        verdict.fault = fmt::format("the run could not be made: {}", error.what());
                    }
                    const std::lock_guard lock(printing);
                    if (!verdict.fault.empty()) {
                        std::cout << "broken: " << describe(index, verdict.fault) << std::endl;
                        failures << fmt::format("{}\t{}\t{}\t\"{}\"\t{}\t{}", change.sheet, change.column,
                                                change.RowNumber(), change.value, Named(profile), verdict.fault)
                                 << std::endl;
                    } else if (!verdict.asWritten.empty()) {
                        std::cout << "as written: " << describe(index, verdict.asWritten) << std::endl;
                    }
                    if (++played % 200 == 0) {
                        std::cout << fmt::format("{} of {} runs played\n", played, verdicts.size()) << std::flush;
                    }
                }
            });
        }
        workers.clear();

        struct Counts {
            int runs = 0;
            int failed = 0;
            int asWritten = 0;
        };
        int failed = 0;
        std::map<std::string_view, Counts> byKind;
        for (std::size_t index = 0; index < verdicts.size(); ++index) {
            Counts& counts = byKind[changes[index / profiles.size()].Kind()];
            ++counts.runs;
            if (!verdicts[index].fault.empty()) {
                ++failed;
                ++counts.failed;
                ADD_FAILURE() << describe(index, verdicts[index].fault);
            } else if (!verdicts[index].asWritten.empty()) {
                ++counts.asWritten;
            }
        }
        std::cout << fmt::format("{} changes on {} profiles: {} runs, {} failed, {:.0f} s\n", changes.size(),
                                 profiles.size(), verdicts.size(), failed,
                                 std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (std::ranges::find(profiles, Profile::New) != profiles.end()) {
            std::cout << fmt::format("  on the new profile {} of {} runs reached the shipped sheets' tutorial step\n",
                                     std::ranges::count(isAsFar, 1), changes.size());
        }
        for (const auto& [kind, counts] : byKind) {
            std::cout << fmt::format("  {}: {} runs, {} failed", kind, counts.runs, counts.failed);
            if (counts.asWritten > 0) {
                std::cout << fmt::format(", {} paid beyond the bounds as the large number says", counts.asWritten);
            }
            std::cout << '\n';
        }
    }
};

/// A new player gets as far, and the built-up profile earns about as much, as with the shipped sheets when a cell is
/// left unreadable or empty; whatever the cell holds, the game plays and no balance runs away.
TEST_F(SheetSweepTest, AnyValueInTheFetchedSheetsPlays) {
    std::vector<Profile> profiles{Profile::New, Profile::Late};
    // QUAYVALE_SWEEP_PROFILES, "new" or "late", plays one of them alone.
    if (const char* only = std::getenv("QUAYVALE_SWEEP_PROFILES"); only != nullptr && *only != '\0') {
        std::erase_if(profiles, [&](Profile profile) { return std::string_view(only) != Named(profile); });
    }
    ASSERT_FALSE(profiles.empty()) << "QUAYVALE_SWEEP_PROFILES names neither profile";
    Sweep(Form::Fetched, profiles, FetchedVerdictOf);
}

/// A built-in set that binds gives the game the same records as the fetched sheet laid over it, which the test above
/// plays on both profiles; here each change is started on a new one, where only a fault in a sheet's structure may stop
/// the loading, and then with its error line, and where it plays no balance may run away.
TEST_F(SheetSweepTest, AnyValueInTheBuiltInSheetsPlaysOrStopsTheLoadingWithItsFault) {
    Sweep(Form::BuiltIn, {Profile::New}, BuiltInVerdictOf);
}

TEST_F(SheetSweepTest, ABuiltInSheetWithAFaultOfStructureStopsTheLoadingWithIt) {
    Change change{"Location_Config_CloverVale", "LocationSegmentType", Columns::ValueRowIndex, "zebra"};
    change.Apply();
    const Bounds bounds{Profile::New, 0, std::numeric_limits<long>::max(), std::numeric_limits<std::size_t>::max(),
                        1200s};
    const DriverRun run = Play(change, Form::BuiltIn, Profile::New, bounds);
    EXPECT_TRUE(IsStopped(run));
    EXPECT_EQ(BuiltInVerdictOf(change, run, bounds).fault, "");
}

/// Every change, read as the loader reads a sheet: it is read, mending what it must, or it is refused for a fault of
/// its structure. The test above plays a sample of these.
TEST_F(SheetSweepTest, AnyValueIsReadOrRefusedForAFaultOfStructure) {
    Boot();
    const std::shared_ptr<state::ConfigurationParser> parser = Root().Binder().Make<state::ConfigurationParser>();
    std::map<std::string, int> outcomes;
    for (Change& change : ChangesToPlay(SizeFromEnvironment("QUAYVALE_SWEEP_CHANGES", 0))) {
        try {
            parser->ResolveAllConfigurationTypes({{change.sheet, change.text}});
            ++outcomes["read"];
        } catch (const std::exception& error) {
            ++outcomes["refused"];
            EXPECT_TRUE(IsStructuralFaultOf(change, error.what())) << change.Name() << ": " << error.what();
        }
    }
    // The mended values are reported, and some are also logged.
    AllowErrors(WhatTheReadersLog());
    std::cout << fmt::format("{} changes read, {} refused\n", outcomes["read"], outcomes["refused"]);
    EXPECT_GT(outcomes["refused"], 0);
}

} // namespace
} // namespace quayvale::test
