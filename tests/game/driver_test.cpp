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
        driver::RunScript(Player(), input, output);
        return output.str();
    }

    /// The status after a script on a new profile, without what depends on the machine.
    nlohmann::json OutcomeOf(const std::string& script) {
        application->Shutdown();
        std::filesystem::remove_all(dataFolder.Path());
        std::filesystem::create_directory(dataFolder.Path());
        host = {};
        Launch();
        nlohmann::json status = nlohmann::json::parse(Run(script + "\nstatus"));
        for (const char* measure :
             {"rss_kb", "frame_ms_mean", "frame_ms_p99", "draw_ms_mean", "draw_calls", "triangles"}) {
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

} // namespace
} // namespace quayvale::test
