/*
 * Runs scripts of driver commands against a game in the test's own process. `Run` feeds a script
 * in as a stream and returns what the commands print, so a test reads the outcome from the JSON of
 * `status`, and a command that fails comes out of `Run` as a `DriverError`. The game has to be
 * launched before `Run`, and it stays up between calls, while a mark or a ledger lasts no longer
 * than its script.
 */
#include "driver/script.h"
#include "support/game_test.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace quayvale::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class DriverTest : public GameTest {
protected:
    std::string Run(const std::string& script) {
        std::istringstream input(script);
        std::ostringstream output;
        // The callback starts the game anew after the given time away and hands back the new
        // game's player, with which the script goes on.
        driver::RunScript(Player(), input, output, [this](double secondsAway) -> driver::Driver& {
            Launch(secondsAway);
            return Player();
        });
        return output.str();
    }

    /// The status after a script on a new profile, without what depends on the machine.
    nlohmann::json OutcomeOf(const std::string& script) {
        // The old game goes down before its folder is emptied, so that nothing it still writes can
        // land in the new profile.
        application->Shutdown();
        std::filesystem::remove_all(dataFolder.Path());
        std::filesystem::create_directory(dataFolder.Path());
        // Puts the clock and the rest of the device back to their defaults, so that a second run
        // starts from the same state as the first.
        host = {};
        Launch();
        // The whole output is parsed as one JSON value, so the script passed in must print nothing
        // itself.
        nlohmann::json status = nlohmann::json::parse(Run(script + "\nstatus"));
        for (const char* measure :
             {"rss_kb", "frame_ms_mean", "frame_ms_p99", "draw_ms_mean", "draw_calls", "triangles"}) {
            // `erase` returns how many keys it removed, so a measure that is renamed or gone from
            // the status fails here by name.
            EXPECT_EQ(status.erase(measure), 1) << measure;
        }
        return status;
    }
};

TEST_F(DriverTest, TheSameScriptGivesTheSameRunWhetherOrNotItDraws) {
    const std::string picture = extraAssets.Path() / "picture.png";
    const nlohmann::json blind = OutcomeOf("boot\nwait 5\nmonkey 30");
    const nlohmann::json drawn = OutcomeOf(fmt::format("boot\nwait 5\nshot {}\nmonkey 30", picture));

    EXPECT_EQ(blind, drawn);
    // Two runs that both did nothing would be equal too, so these checks make sure that the script
    // got the game somewhere.
    EXPECT_GT(blind["tutorial_step"], 0);
    EXPECT_EQ(blind["segments_unlocked"].size(), 3);
    EXPECT_GT(std::filesystem::file_size(picture), 0);
}

TEST_F(DriverTest, AFailedCommandNamesItsLine) {
    Launch();
    const std::pair<std::string, std::string> cases[] = {
        {"fly", "no command"},
        {"wait soon", "no number"},
        {"tap 3", "missing"},
        {"wait 0 2", "too many"},
        {"key nothing", "no key"},
        {"press No such button", "\"No such button\""},
        {"show No/Such", "no template"},
        {"shot /no/such/folder.png", "cannot write"},
    };
    for (const auto& failure : cases) {
        EXPECT_THAT([&] { Run("# A comment\n\n" + failure.first); },
                    ThrowsMessage<driver::DriverError>(AllOf(HasSubstr("line 3"), HasSubstr(failure.second))));
    }
}

TEST_F(DriverTest, ExpectationsReadTheStatusTheLedgerAndTheChangesSinceAMark) {
    Boot();
    // A dot leads into an object or a list, and a plus sign compares the change since the mark.
    // These run one after another on the same game, so each must still hold after the waits before
    // it.
    for (const char* holding : {
             "expect errors == 0",
             "expect segments_unlocked.0 >= 1",
             "expect balances.SC != 5",
             "expect texts has Ma",
             "expect texts lacks Nothing of the kind",
             "expect location == 0",
             "mark\nwait 1\nexpect +game_seconds >= 1\nexpect +balances.SC == 0",
             "ledger\nexpect bought == 0\nexpect departures < 1",
             "wait 30 until texts has And I'm Mara",
         }) {
        EXPECT_NO_THROW(Run(holding)) << holding;
    }

    // Each message gives the value found or the part that is wrong. There are three locations, so
    // index 3 is past the end, and a mark set by an earlier script does not help one that sets
    // none.
    const std::pair<std::string, std::string> failing[] = {
        {"expect balances.SC > 0", "balances.SC is 0"},
        {"expect segments_unlocked.3 == 0", "there is no segments_unlocked.3"},
        {"expect texts has Nothing of the kind", "texts is ["},
        {"expect texts lacks Map", "texts is ["},
        {"expect +balances.SC == 0", "needs a mark"},
        {"mark\nexpect +texts == 0", "no number texts"},
        {"expect earned.DevAdded.SC == 0", "there is no earned"},
        {"wait 0.5 until location == 1", "0.5 seconds passed, and still location is 0"},
        {"expect location = 0", "no comparison"},
        {"mark\nexpect +location has 0", "compared with a number"},
        {"wait 1 when location == 0", "\"when\" is one argument too many"},
    };
    for (const auto& [script, failure] : failing) {
        EXPECT_THAT([&] { Run(script); }, ThrowsMessage<driver::DriverError>(HasSubstr(failure))) << script;
    }
}

TEST_F(DriverTest, ARestartComesBackToTheSameProfileLater) {
    Boot();
    Give(40);
    // Takes the first game past 2 seconds, so that `game_seconds` below 2 after the restart can
    // only come from a new game.
    Player().Wait(2);
    // Read after the wait, so that the difference below covers just the restart.
    const Ticks left = host.utcNow;
    const nlohmann::json status = nlohmann::json::parse(Run("restart 90\nstatus"));
    EXPECT_EQ(status["balances"]["SC"], 40);
    EXPECT_LT(status["game_seconds"], 2) << "the game that comes back is a new one";
    // The start itself takes a few frames.
    EXPECT_NEAR(TicksToSeconds(host.utcNow - left), 90, 1) << "it comes back 90 seconds later";
    // The ledger is opened before the restart and does not outlive it; without the restart, the
    // same expectation finds `bought` at 0.
    EXPECT_THAT([&] { Run("ledger\nrestart\nexpect bought == 0"); },
                ThrowsMessage<driver::DriverError>(HasSubstr("there is no bought")));
}

TEST_F(DriverTest, TheAutoplayerStaysInALocationThatHasNothingOpen) {
    // The first location has no sheet for a harbor, so a layout of harbors builds no segment, and no location is open.
    SetColumn("Location_Config_CloverVale", "LocationSegmentType", {"Harbor", "Harbor", "Harbor", "Harbor"});
    // The sheet is changed before the launch, so that the game starts with it.
    Launch();
    const nlohmann::json status = nlohmann::json::parse(Run("boot\nautoplay 10\nstatus"));
    EXPECT_EQ(status["exceptions"], 0);
    // Confirms the premise: with no segment unlocked in the first location, the autoplayer had
    // nothing to work with for its 10 seconds, and still raised no exception.
    EXPECT_EQ(status["segments_unlocked"][0], 0);
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("Unable to locate fallback configuration for type:Harbor")));
}

} // namespace
} // namespace quayvale::test
