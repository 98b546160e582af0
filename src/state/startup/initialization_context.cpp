/*
 * Runs the loading context through its states and wires what it loads. InitializeApplication
 * stores the instructions, starts the context on the first call only, and sends the signal to
 * which MapBindings ties the first loading sequence. The instructions are stored before Start
 * because the bindings depend on them. Each later change between live and suspended goes through
 * SetState, which tells the views by signal.
 */
#include "state/startup/initialization_context.h"

#include "shell/gui/gui_compositions.h"
#include "shell/services/ads/ads_composition.h"
#include "state/config/configuration_loading.h"
#include "state/profile/profile_loading.h"
#include "state/profile/profile_serializer.h"
#include "state/startup/consent.h"
#include "state/startup/loading_sequences.h"
#include "state/startup/loading_signals.h"
#include "state/startup/loading_views.h"

namespace quayvale::state {

void InitializationContext::InitializeApplication(Delegate<> onLoadingSequenceCompleted,
                                                  InitializationInstructions instructions) {
    _initializationInstructions = std::move(instructions);
    if (_contextState == ContextState::None) {
        Start();
    }
    // Registered before the dispatch below, so a sequence that finishes early still reaches the
    // callback. AddOnce keeps a later run from calling it again.
    Binder().GetInstance<LoadingSequenceCompletedSignal>().AddOnce(this, std::move(onLoadingSequenceCompleted));
    SetState(ContextState::Live);
    Binder().GetInstance<StartLoadingSequenceSignal>().Dispatch(_initializationInstructions);
}

void InitializationContext::MapBindings() {
    Bind<IProfileSerializer>().To<ProfileSerializerXml>().ToSingleton().CrossContext();
    if (_initializationInstructions.LoadsConfiguration()) {
        AddComposition<ConfigurationLoadingComposition>();
    }
    if (_initializationInstructions.LoadsProfile()) {
        AddComposition<PlayerProfileComposition>();
    }
    AddComposition<shell::AdsComposition>();
    shell::BindPopupGuiController(Binder());

    BindCommand<ContextStartSignal>().To<CreateViewCommand<CameraView>>().To<CreateViewCommand<GUIView>>().Once();
    AddFirstLoadingSequence(BindCommand<StartLoadingSequenceSignal>(), _initializationInstructions);
    AddComposition<GDPRComposition>();
    AddSecondLoadingSequence(BindCommand<InitializationPrerequisitesResolvedSignal>());
}

void InitializationContext::SetState(ContextState state) {
    // The exchange stores the new state and yields the old one, so repeating a state raises no
    // second signal.
    if (std::exchange(_contextState, state) == state) {
        return;
    }
    if (state == ContextState::Suspended) {
        Binder().GetInstance<ContextDisableSignal>().Dispatch();
    } else if (state == ContextState::Live) {
        Binder().GetInstance<ContextEnableSignal>().Dispatch();
    }
}

} // namespace quayvale::state
