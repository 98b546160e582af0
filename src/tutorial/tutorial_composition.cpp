/*
 * Wires the tutorial of a location into the binder. Compose binds what both modules share, then
 * the rules, then the mediators and steps of the one module that the configuration names. Both
 * branches bind the same mediator interfaces, so only one of them may run.
 */
#include "tutorial/tutorial_composition.h"

#include "tutorial/module_a/overlay_mediator.h"
#include "tutorial/module_a/overlay_processor.h"
#include "tutorial/module_b/character_messaging_mediator.h"
#include "tutorial/module_b/overlay_processor.h"
#include "tutorial/presentation/unlock_pointer.h"
#include "tutorial/presentation/world_map_hint.h"
#include "tutorial/rules/rule.h"

namespace quayvale::tutorial {

void TutorialComposition::Compose() {
    // Read before anything is bound here, so the configuration must already be in the binder.
    const TutorialModule module = Binder().GetInstance<ITutorialConfiguration>().Module;
    Bind<Targets>().ToSingleton();
    Bind<Stage>().ToSingleton();
    Bind<WorldMapHint>().ToSingleton();
    Bind<IUnlockPointerOverlayProcessor>().To<UnlockSegmentOverlayProcessor>().ToSingleton();

    BindYardRules(Binder(), module);
    BindShippingRules(Binder(), module);
    BindReputationRules(Binder(), module);
    if (module == TutorialModule::A) {
        ComposeModuleA();
    } else {
        ComposeModuleB();
    }
}

void TutorialComposition::ComposeModuleA() {
    Bind<ITutorialOverlayMediator>().To<module_a::TutorialOverlayMediator>().ToSingleton().InstantiateOnLaunch();
    // A mock lets the interface resolve in module A as well; unlike the overlay mediator, it isn't
    // marked for creation at launch.
    Bind<ITutorialCharacterMediator>().To<module_a::TutorialCharacterMediatorMock>().ToSingleton();
    Bind<module_a::Narrator>().ToSingleton();
    module_a::BindYardSteps(Binder());
    module_a::BindShippingSteps(Binder());
    module_a::BindReputationSteps(Binder());
}

void TutorialComposition::ComposeModuleB() {
    Bind<ITutorialOverlayMediator>().To<TutorialOverlayMediator>().ToSingleton().InstantiateOnLaunch();
    Bind<ITutorialCharacterMediator>().To<module_b::CharacterMessagingMediator>().ToSingleton().InstantiateOnLaunch();
    module_b::BindYardSteps(Binder());
    module_b::BindShippingSteps(Binder());
    module_b::BindReputationSteps(Binder());
}

} // namespace quayvale::tutorial
