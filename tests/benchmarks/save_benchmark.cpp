#include "engine/core/temporary_folder.h"
#include "engine/platform/application.h"
#include "engine/platform/host.h"
#include "state/model/game_state.h"
#include "state/profile/base64.h"
#include "state/profile/profile_serializer.h"
#include "support/fixtures.h"

#include <benchmark/benchmark.h>

namespace quayvale::state {
namespace {

/// An empty scene, for the serializer reads the application's mode.
struct EmptyRun {
    EmptyRun() : application(ApplicationOptions{.assetsFolder = FindAssetsFolder(), .dataFolder = data.Path()}, host) {}

    TemporaryFolder data;
    VirtualHost host;
    Application application;
};

/// The player who has built all three locations.
std::shared_ptr<GameState> LateGame() {
    const std::optional<std::string> xml = DecodeBase64(test::LateGameProfile());
    if (!xml) {
        throw std::runtime_error("the late game's profile is no Base64");
    }
    return ProfileSerializerXml().Deserialize(*xml);
}

/// What a save asks of the main thread before the disk is reached: the text of the whole game, and its Base64.
void SaveWithoutTheDisk(benchmark::State& run) {
    const EmptyRun empty;
    const std::shared_ptr<GameState> game = LateGame();
    const ProfileSerializerXml serializer;
    for (auto _ : run) {
        std::string file = EncodeBase64(serializer.Serialize(*game));
        benchmark::DoNotOptimize(file);
    }
}
BENCHMARK(SaveWithoutTheDisk)->Unit(benchmark::kMillisecond);

/// Only the text.
void SerializeOnly(benchmark::State& run) {
    const EmptyRun empty;
    const std::shared_ptr<GameState> game = LateGame();
    const ProfileSerializerXml serializer;
    for (auto _ : run) {
        std::string xml = serializer.Serialize(*game);
        benchmark::DoNotOptimize(xml);
    }
}
BENCHMARK(SerializeOnly)->Unit(benchmark::kMillisecond);

/// All that a background save leaves to the main thread: a copy of the game, which the worker writes.
void CopyForTheWorker(benchmark::State& run) {
    const EmptyRun empty;
    const std::shared_ptr<GameState> game = LateGame();
    for (auto _ : run) {
        std::shared_ptr<GameState> copy = game->Copy();
        benchmark::DoNotOptimize(copy);
        run.PauseTiming();
        copy.reset();
        run.ResumeTiming();
    }
}
BENCHMARK(CopyForTheWorker)->Unit(benchmark::kMicrosecond);

void LoadProfile(benchmark::State& run) {
    const EmptyRun empty;
    const std::string xml = ProfileSerializerXml().Serialize(*LateGame());
    const ProfileSerializerXml serializer;
    for (auto _ : run) {
        std::shared_ptr<GameState> game = serializer.Deserialize(xml);
        benchmark::DoNotOptimize(game);
    }
}
BENCHMARK(LoadProfile)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quayvale::state

BENCHMARK_MAIN();
