/*
 * Provides the fixture for tests of game state that need a bare context instead of a whole game. A
 * test calls `BindGame` or `Compose` to fill the context and reads services back through `Get`,
 * while analytics calls end up in a recorder as plain text to compare. The bound game and recorder
 * belong to the fixture, so they have to outlive the application.
 */
#pragma once

#include "framework/mvc/context.h"
#include "shell/services/analytics/analytics.h"
#include "state/model/game_state.h"
#include "support/engine_test.h"
#include "support/sheets.h"

namespace quayvale::state {

using test::SheetText;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

inline constexpr std::int64_t LargestAmount = std::numeric_limits<std::int64_t>::max();

// GoogleTest finds this by argument lookup and prints 5 of HC as HC5 in a failure.
inline void PrintTo(const Currency& currency, std::ostream* stream) {
    *stream << currency.Code << currency.Value;
}

struct RecordedAnalytics final : shell::IAnalyticsEventReceiver, shell::IAnalyticsErrorConsumer {
    bool IsInitialized() const override { return true; }
    // Only the name is kept; the parameters of an event cannot be checked through this recorder.
    void ReceiveEvent(std::string_view name, std::string_view, int) override { events.emplace_back(name); }
    void ReceiveEvent(std::string_view name, std::string_view, std::string_view) override { events.emplace_back(name); }

    void ReceiveEvent(std::string_view name, const std::vector<shell::AnalyticsEventParameter>&) override {
        events.emplace_back(name);
    }

    void ReceiveCurrencyEarnedEvent(std::string_view code, std::int64_t amount, CurrencySourceContext) override {
        events.push_back(fmt::format("earned {}{}", code, amount));
    }

    void ReceiveCurrencySpendEvent(std::string_view code, std::int64_t amount, std::string_view context) override {
        events.push_back(fmt::format("spent {}{} on {}", code, amount, context));
    }

    void LogError(std::string_view text) override { errors.emplace_back(text); }

    std::vector<std::string> events;
    std::vector<std::string> errors;
};

/// One context, to which a test adds the compositions it is about.
class StateTest : public test::EngineTest {
protected:
    StateTest() { NewContext(); }
    // The base destructor would reset the application too, but only after `analytics` and `game`
    // are gone, while bindings still point to them.
    ~StateTest() override { application.reset(); }

    // Moves `context` on to a new one. Whatever was bound or composed before has to be added
    // again.
    void NewContext() {
        context = &ContextFactory::Create<MVCSSContext>();
        context->Binder().Bind<shell::IAnalyticsEventReceiver, shell::IAnalyticsErrorConsumer>().ToValue(&analytics);
    }

    // All three bindings lead into the one `game`, so a change made through an interface shows in
    // it directly.
    void BindGame() {
        context->Binder().Bind<GameState, IGameState>().ToValue(&game);
        context->Binder().Bind<ICurrencyState>().ToValue(&game.CurrencyState);
        context->Binder().Bind<IBoostersState>().ToValue(&game.BoostersPersistentState);
    }

    template <class... Compositions>
    void Compose() {
        (context->AddComposition<Compositions>(), ...);
    }

    template <class T>
    T& Get(const BindingName& name = {}) {
        return context->Binder().GetInstance<T>(name);
    }

    RecordedAnalytics analytics;
    GameState game;
    MVCSSContext* context = nullptr;
};

} // namespace quayvale::state
