/*
 * Gathers the game's state, the scene and the driver's measures into one JSON object, whose keys
 * keep the order in which they are written. `StatusLine` prints it on one line.
 */
#include "driver/status.h"

#include "driver/covered.h"
#include "driver/driver.h"
#include "driver/game_probe.h"
#include "engine/platform/application.h"
#include "engine/ui/ui_queries.h"
#include "state/model/game_state.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <fstream>

namespace quayvale::driver {
namespace {

using Json = nlohmann::ordered_json;

double Rounded(double value) {
    // Three decimals: 16.66667 becomes 16.667.
    return std::round(value * 1000) / 1000;
}

Json Balances(const state::GameState& game) {
    Json balances = Json::object();
    for (const auto& [code, amount] : game.CurrencyState.State.Entries()) {
        balances[code] = amount;
    }
    return balances;
}

Json UnlockedSegments(const state::GameState& game) {
    Json counts = Json::array();
    for (const state::PlayfieldState& playfield : game.PlayfieldStates) {
        // One count for each playfield, in their order; empty entries and teasers are passed over.
        counts.push_back(std::ranges::count_if(playfield.SegmentStates, [](const auto& segment) {
            return segment && segment->IsUnlocked() && segment->Type() != state::SegmentType::Teaser;
        }));
    }
    return counts;
}

Json RunningObjectives(const state::GameState& game) {
    Json progress = Json::object();
    for (const auto& objective : game.ObjectiveSystemState.ObjectiveStates) {
        if (objective) {
            // Objectives without an id share one key, so the last of them remains.
            progress[objective->ObjectiveId.value_or("")] = objective->CurrentValue;
        }
    }
    return progress;
}

} // namespace

long ResidentKilobytes() {
    long totalPages = 0;
    long residentPages = 0;
    // The second field is the resident pages; the first is read only to get past it. With pages of
    // 4096 bytes, 25000 of them make 100000. If the file cannot be read the answer is 0.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * (sysconf(_SC_PAGESIZE) / 1024);
}

Json Status(const Measures& measures) {
    // Takes the place of the game's state until one is loaded, so the same keys are there from the
    // start.
    const state::GameState notLoaded;
    const state::GameState* loaded = LoadedGameState();
    const state::GameState& game = loaded != nullptr ? *loaded : notLoaded;
    return Json{
        {"game_seconds", Rounded(Application::Current().Clock().gameSeconds)},
        {"location", ShownLocation().value_or(-1)},
        {"tutorial_step", static_cast<int>(game.TutorialPersistentState.TutorialState)},
        {"balances", Balances(game)},
        {"segments_unlocked", UnlockedSegments(game)},
        {"objectives", RunningObjectives(game)},
        {"objectives_completed", game.ObjectiveSystemState.CompletedObjectiveIds},
        {"errors", measures.errors},
        {"exceptions", measures.exceptions},
        {"objects", Scene::Current().ObjectCount()},
        {"rss_kb", ResidentKilobytes()},
        {"frame_ms_mean", Rounded(measures.meanFrameMilliseconds)},
        {"frame_ms_p99", Rounded(measures.slowFrameMilliseconds)},
        {"draw_ms_mean", Rounded(measures.meanDrawMilliseconds)},
        {"draw_calls", measures.drawing.drawCalls},
        {"triangles", measures.drawing.triangles},
        {"texts", VisibleTexts()},
        {"covered", Covered()},
    };
}

std::string StatusLine(Driver& driver) {
    // Text that is not valid UTF-8 gets replacement characters, where the default handler would
    // throw.
    return Status(driver.TakeMeasures()).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace quayvale::driver
