/*
 * Keeps one application running on temporary folders and a virtual host, and collects what it
 * logs. Time moves only as tests run frames, and each logged error stays on a list until a test
 * takes it. Whatever is left there at the end fails the test.
 */
#include "support/engine_test.h"

#include "driver/covered.h"
#include "engine/assets/resources.h"
#include "engine/assets/template.h"

#include <fstream>

namespace quayvale::test {
namespace {

constexpr int FramesPerSecond = 60;

} // namespace

bool Covers(const Rect& a, const Rect& b) {
    return driver::CoveredPixels(a, b) > 0;
}

EngineTest::EngineTest() {
    Log::SetPrintedLevel(LogLevel::Exception);
    // Subscribed before `Relaunch`, so that errors of the very first start are caught as well.
    Log::MessageLogged().Subscribe(this, [this](const LogEntry& entry) {
        logged.push_back(entry);
        if (entry.level >= LogLevel::Error) {
            _errors.push_back(entry.message);
        }
    });
    options.assetsFolder = FindAssetsFolder();
    options.dataFolder = dataFolder.Path();
    Relaunch();
}

EngineTest::~EngineTest() {
    // The application goes first, while the log is still observed: errors during its teardown
    // count too.
    application.reset();
    Log::MessageLogged().UnsubscribeAll(this);
    EXPECT_THAT(_errors, testing::IsEmpty()) << "These errors were logged and not expected.";
}

void EngineTest::Relaunch() {
    if (application) {
        application->Shutdown();
        application.reset();
    }
    application = std::make_unique<Application>(options, host);
    // Repeated for each new application and done before `Start`, so that assets written earlier
    // are found while it starts.
    Resources::AddFolder(extraAssets.Path());
    application->Start();
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // Rounded up, so that sixty frames are never short of a second.
        host.Advance(TicksPerSecond / FramesPerSecond + 1);
        application->RunFrame();
    }
}

void EngineTest::RunSeconds(double seconds) {
    // Rounded to the nearest frame: 0.6 seconds are 36 frames, and less than half a frame is none.
    RunFrames(static_cast<int>(std::lround(seconds * FramesPerSecond)));
}

void EngineTest::WriteAsset(const std::string& file, std::string_view content) {
    const std::filesystem::path location = extraAssets.Path() / file;
    std::filesystem::create_directories(location.parent_path());
    std::ofstream(location, std::ios::binary) << content;
    Resources::AddFolder(extraAssets.Path());
}

SceneObject& EngineTest::Build(std::string_view xml, SceneObject* parent) {
    // The counter gives each text its own path, Test/Built1, then Test/Built2, so no build meets
    // an earlier template.
    const std::string path = fmt::format("Test/Built{}", ++_builtTemplates);
    WriteAsset(path + ".xml", xml);
    return Resources::RequireTemplate(path).Instantiate(parent);
}

std::vector<std::string> EngineTest::TakeErrors() {
    return std::exchange(_errors, {});
}

void EngineTest::ExpectErrors(const testing::Matcher<const std::string&>& expected) {
    // `Each` alone would accept an empty list, hence the first condition.
    EXPECT_THAT(TakeErrors(), testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(expected)));
}

void EngineTest::AllowErrors(const testing::Matcher<const std::string&>& expected) {
    EXPECT_THAT(TakeErrors(), testing::Each(expected));
}

} // namespace quayvale::test
