/*
 * Starts the game on the first frame of the start scene by creating and starting the root context.
 * MapBindings adds the shared compositions and then binds the chain of start commands to
 * ContextStartSignal. Those commands lean on what the compositions bind, such as the context
 * controller.
 */
#include "economy/happy_hour/happy_hour_composition.h"
#include "engine/assets/registry.h"
#include "framework/input/input_composition.h"
#include "framework/mvc/context.h"
#include "shell/app/app_compositions.h"
#include "shell/app/start_chain.h"
#include "shell/icons/icon_provider_composition.h"
#include "shell/loop/loop_compositions.h"
#include "shell/services/analytics/analytics_composition.h"
#include "shell/services/reachability/reachability_composition.h"
#include "shell/services/sound_composition.h"
#include "state/localization/localization.h"
#include "state/offers/price_formatter.h"
#include "state/state_compositions.h"

namespace quayvale::shell {

/// The root context: the services that the loading screen, the world and all locations share.
class AppControlContext final : public MVCSSContext {
private:
    void MapBindings() override {
        AddComposition<AsyncComposition>();
        AddComposition<InputComposition>();
        AddComposition<ContextComposition>();
        AddComposition<UpdateLoopComposition>();
        AddComposition<UpdateComposition>();
        AddComposition<state::LocalizationComposition>();
        AddComposition<SoundComposition>();
        AddComposition<state::ConfigurationComposition>();
        AddComposition<state::RequirementComposition>();
        AddComposition<AppComposition>();
        AddComposition<ClockComposition>();
        AddComposition<IconProviderComposition>();
        AddComposition<state::EconomyComposition>();
        AddComposition<state::CurrencyComposition>();
        AddComposition<state::BoostersComposition>();
        AddComposition<TimerComposition>();
        AddComposition<AnalyticsComposition>();
        AddComposition<InternetReachabilityVerifierComposition>();
        AddComposition<economy::HappyHourComposition>();
        // One formatter, built with the device's number format, serves the other contexts too
        // through CrossContext.
        Bind<state::IPriceFormatter>()
            .To<state::ShortFormNotationPriceFormatter>(state::DeviceNumbers())
            .ToSingleton()
            .CrossContext();
        // The chain hangs on the signal of the context's start, so its commands run after the
        // bindings above are in place. StartSessionCommand, for one, dispatches the switch signal
        // that ContextComposition has bound to a command.
        BindStartChain(BindCommand<ContextStartSignal>());
    }
};

/// The game's entry: the one component of the start scene. Everything else follows from the context that it starts.
class AppRoot final : public Component {
private:
    // Waiting for the first frame keeps the construction of the component free of work on
    // contexts.
    void OnFirstFrame() override { ContextFactory::Create<AppControlContext>().Start(); }
};

const ComponentType<AppRoot> appRootType;

} // namespace quayvale::shell
