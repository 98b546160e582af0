/*
 * Builds the engine for the fuzz targets step by step and turns a severe log entry into a crash.
 * The order in the constructor matters: the log is watched first, the settings are written before
 * the application is made, and analytics are bound before the context starts.
 */
#include "fuzz_engine.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "framework/mvc/context.h"
#include "shell/services/analytics/analytics.h"

#include <cstdio>
#include <cstdlib>

namespace quayvale::fuzz {
namespace {

constexpr Ticks FramesPerSecond = 60;

/// Takes the game's analytics events and reports of mended values, and forgets them.
struct SilentAnalytics final : shell::IAnalyticsEventReceiver, shell::IAnalyticsErrorConsumer {
    bool IsInitialized() const override { return true; }
    void ReceiveEvent(std::string_view, std::string_view, int) override {}
    void ReceiveEvent(std::string_view, std::string_view, std::string_view) override {}
    void ReceiveEvent(std::string_view, const std::vector<shell::AnalyticsEventParameter>&) override {}
    void ReceiveCurrencyEarnedEvent(std::string_view, std::int64_t, state::CurrencySourceContext) override {}
    void ReceiveCurrencySpendEvent(std::string_view, std::int64_t, std::string_view) override {}
    void LogError(std::string_view) override {}
};

// The context is given this object's address, so it has to live as long as the engine does.
SilentAnalytics analytics;

// The abort is what makes libFuzzer count the input as a crash and keep it. Entries below
// `Assertion` pass, so errors that are merely reported do not end the run.
void AbortOnEscapedException(const LogEntry& entry) {
    if (entry.level >= LogLevel::Assertion) {
        std::fprintf(stderr, "An exception reached the log: %s\n%s\n", entry.message.c_str(), entry.trace.c_str());
        std::abort();
    }
}

} // namespace

FuzzEngine& FuzzEngine::Get(std::string_view settings) {
    static FuzzEngine engine(settings);
    return engine;
}

FuzzEngine::FuzzEngine(std::string_view settings) {
    Log::SetPrintedLevel(LogLevel::Exception);
    // Subscribed before the application exists, so that an exception logged while it starts aborts
    // too.
    Log::MessageLogged().Subscribe(this, &AbortOnEscapedException);
    ReplaceFile(_dataFolder.Path() / "settings.ini", settings);
    _application = std::make_unique<Application>(
        ApplicationOptions{.assetsFolder = FindAssetsFolder(), .dataFolder = _dataFolder.Path()}, _host);
    _application->Start();
    _context = &ContextFactory::Create<MVCSSContext>();
    _context->Binder().Bind<shell::IAnalyticsEventReceiver, shell::IAnalyticsErrorConsumer>().ToValue(&analytics);
    _context->Start();
}

void FuzzEngine::RunFrame() {
    // The clock moves first, by a sixtieth of a virtual second, so the frame sees the new time.
    _host.Advance(TicksPerSecond / FramesPerSecond);
    _application->RunFrame();
}

// Shuts the application down while the host and data folder still exist. The members then go in
// reverse order of declaration, the application before both.
FuzzEngine::~FuzzEngine() {
    _application->Shutdown();
}

} // namespace quayvale::fuzz
