#include "engine/assets/resources.h"
#include "engine/core/temporary_folder.h"
#include "engine/platform/application.h"
#include "game/driver_process.h"
#include "state/localization/localization.h"
#include "support/fixtures.h"
#include "support/game_test.h"
#include "support/sheets.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>

namespace quayvale::test {
namespace {

using namespace std::chrono_literals;

constexpr const char* Languages[] = {"ja", "pl", "de"};

std::string SizeOf(Vec2 screen) {
    return fmt::format("{}x{}", static_cast<int>(screen.x), static_cast<int>(screen.y));
}

/// A text as the game ships it, in the language that a device of this language starts in, up to its first line break,
/// as a line of a script holds it.
std::string ScriptText(std::string_view key, const char* device) {
    // Read from the shipped assets, as no game runs in this process.
    const Resources assets(FindAssetsFolder());
    const std::string text = ShippedText(key, state::NearestLanguage(device));
    return text.substr(0, text.find("\\n"));
}

/// Each status that the script asks for is a moment at which nothing placed over the playfield may cover what a
/// player must read or tap. A moment is named by its game time, or by what the script did last.
class CoveredSweep : public testing::TestWithParam<std::tuple<Vec2, const char*>> {
protected:
    /// Each fault once, with the first moment it was seen and the number of moments that saw it.
    std::vector<std::string> Play(const std::string& script, std::vector<std::string> arguments) {
        const std::filesystem::path file = folder.Path() / "sweep.drive";
        std::ofstream(file) << script;
        const auto& [screen, language] = GetParam();
        arguments.insert(arguments.end(), {"--seed", "7", "--now", "2026-01-31T12:00:00Z", "--language", language,
                                           "--size", SizeOf(screen), file.string()});
        DriverProcess game(arguments);
        std::map<std::string, std::pair<std::string, int>> seen;
        int statuses = 0;
        std::vector<std::string> log;
        while (!game.HasEnded()) {
            std::optional<std::string> line = game.NextLine(60s);
            if (!line || !line->starts_with('{')) {
                if (line) {
                    log.push_back(std::move(*line));
                }
                continue;
            }
            const nlohmann::json status = nlohmann::json::parse(*line);
            ++statuses;
            for (const nlohmann::json& entry : status.at("covered")) {
                const std::string fault =
                    fmt::format("the {} {} covers \"{}\"", entry.at("kind").get<std::string>(),
                                entry.at("element").get<std::string>(), entry.at("covers").get<std::string>());
                auto& [first, count] = seen[fault];
                if (count++ == 0) {
                    first = fmt::format("at {} s in location {}, {} pixels", status.at("game_seconds").get<double>(),
                                        status.at("location").get<int>(), entry.at("pixels").get<double>());
                }
            }
        }
        EXPECT_EQ(game.Wait(), 0) << fmt::format(
            "{}", fmt::join(log.end() - std::min<std::ptrdiff_t>(20, std::ssize(log)), log.end(), "\n"));
        EXPECT_GT(statuses, 0);
        std::vector<std::string> faults;
        for (const auto& [fault, when] : seen) {
            faults.push_back(fmt::format("{}, first {}, in {} moments", fault, when.first, when.second));
        }
        return faults;
    }

    /// A drag along the row of the site by a finger that stops before it lets go, so that the view does not glide on,
    /// in the screen's own pixels.
    std::string Pan(float from, float to) const {
        const Vec2 screen = std::get<0>(GetParam());
        const float y = screen.y * 850.0f / 960;
        return fmt::format("down {0} {2}\nmove {1} {2}\nwait 0.5\nup\nwait 3\nstatus\n", screen.x * from, screen.x * to,
                           y);
    }

    TemporaryFolder folder;
};

TEST_P(CoveredSweep, ANewGamesFirstElevenMinutesCoverNothingToReadOrTap) {
    std::string script = "boot\nstatus\n";
    for (int second = 0; second < 11 * 60; ++second) {
        script += "autoplay 1\nstatus\n";
    }
    EXPECT_EQ(Play(script, {}), std::vector<std::string>());
}

TEST_P(CoveredSweep, EveryViewOfEachLocationOfABuiltUpGameCoversNothingToReadOrTap) {
    const std::filesystem::path data = folder.Path() / "data";
    CopyLateGame(data);
    // The first minute clears the rewards that wait on screen.
    std::string script = "boot\nautoplay 60\n";
    for (int location = 1; location <= 3; ++location) {
        script += fmt::format("press WorldMap\nwait 1\npress Location{}\nwait 6\nstatus\n", location);
        // Back to the start of the row, then along it to its end.
        for (int pan = 0; pan < 2; ++pan) {
            script += Pan(0.2f, 0.75f);
        }
        for (int pan = 0; pan < 10; ++pan) {
            script += Pan(0.9f, 0.2f);
        }
    }
    EXPECT_EQ(Play(script, {"--data-dir", data.string()}), std::vector<std::string>());
}

// Saving fails from the start, for the data folder's `Profile` is a plain file. The notice that tells so comes at the
// first timed save, in the first step, where the guide speaks: while it shows and after it has gone, nothing covers
// what is to be read, and the guide speaks again.
TEST_P(CoveredSweep, TheNoticeThatSavingFailsCoversNothingInTheFirstStep) {
    const std::filesystem::path data = folder.Path() / "data";
    std::filesystem::create_directories(data);
    std::ofstream(data / "Profile") << "";
    const char* language = std::get<1>(GetParam());
    std::string script =
        fmt::format("boot\nwait 300 until texts has {}\nstatus\n", ScriptText("Save_Trouble_Headline", language));
    for (int second = 0; second < 12; ++second) {
        script += "wait 1\nstatus\n";
    }
    script += fmt::format("wait 10 until texts has {}\nstatus\n", ScriptText("Tutorial_Message_CargoDrag", language));
    EXPECT_EQ(Play(script, {"--data-dir", data.string()}), std::vector<std::string>());
}

std::string NameOf(const testing::TestParamInfo<std::tuple<Vec2, const char*>>& info) {
    return fmt::format("{}_{}", SizeOf(std::get<0>(info.param)), std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(ScreenAndLanguage, CoveredSweep,
                         testing::Combine(testing::ValuesIn(GameTest::ScreenShapes), testing::ValuesIn(Languages)),
                         NameOf);

} // namespace
} // namespace quayvale::test
