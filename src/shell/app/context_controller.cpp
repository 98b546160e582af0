/*
 * Keeps the list of contexts and switches the view between the world and the locations. Signals
 * start the commands, which share one controller as a singleton across contexts. A switch hides
 * everything before it shows its target, and a switch to a location also records that location as
 * the last visited one.
 */
#include "shell/app/context_controller.h"

#include "engine/core/log.h"
#include "framework/mvc/context.h"
#include "playfield/location/location_context_facade.h"
#include "shell/app/app_compositions.h"
#include "shell/app/app_signals.h"
#include "shell/world/world_context_facade.h"
#include "state/model/game_state.h"

#include <algorithm>

namespace quayvale::shell {
namespace {

using playfield::ILocationContextFacade;

class ContextController final : public IContextController {
public:
    const std::vector<ILocationContextFacade*>& LocationContexts() const override { return _locations; }
    IWorldContextFacade* WorldContext() const override { return _world; }

    void Add(MVCSSContext& context) override {
        // The casts sort a context by the facade that it implements. Locations are appended, so
        // they must be added in the order of their indices, because a switch uses the position in
        // this list as the index. Once a world is set, a second one is ignored.
        if (auto* location = dynamic_cast<ILocationContextFacade*>(&context)) {
            _locations.push_back(location);
        } else if (_world == nullptr) {
            _world = dynamic_cast<IWorldContextFacade*>(&context);
        }
    }

    void OnUpdate(float deltaTime) override {
        for (ILocationContextFacade* location : _locations) {
            location->OnUpdate(deltaTime);
        }
    }

    void OnLateUpdate(float deltaTime) override {
        // The first active location takes the late update and the world gets none. If all
        // locations are hidden, the world gets it, whether its view is enabled or not.
        const auto shown = std::ranges::find_if(_locations, &ILocationContextFacade::IsActive);
        if (shown != _locations.end()) {
            (*shown)->OnLateUpdate(deltaTime);
        } else if (_world != nullptr) {
            _world->OnLateUpdate(deltaTime);
        }
    }

    void DisableContexts() override {
        if (_world != nullptr) {
            _world->DisableView();
        }
        for (ILocationContextFacade* location : _locations) {
            location->DisableView();
        }
    }

private:
    IWorldContextFacade* _world = nullptr;
    std::vector<ILocationContextFacade*> _locations;
};

class AddCreatedContextsCommand final : public Command {
public:
    void Execute() override {
        for (MVCSSContext* context : Payload<std::vector<MVCSSContext*>>()) {
            _contextController->Add(*context);
        }
    }

private:
    Inject<IContextController> _contextController{this};
};

class SwitchToLocationContextCommand final : public Command {
public:
    void Execute() override {
        const auto& locations = _contextController->LocationContexts();
        // Without this check the upper bound of the clamp would be -1 and the access to the list
        // below would be out of range.
        if (locations.empty()) {
            Log::Error("ContextController: There is no location to switch to.");
            return;
        }
        _contextController->DisableContexts();
        const int target = ExistingIndex(Payload<int>(), static_cast<int>(locations.size()));
        // The saved index still names the previous location here, which is how listeners learn
        // where the switch comes from. The first switch of a session asks for the saved index
        // itself, so both ends are equal unless that index had to be clamped.
        _locationSwitched->Dispatch({_gameState->LastVisitedLocationIndex, target});
        locations[target]->EnableView();
        _gameState->LastVisitedLocationIndex = target;
    }

private:
    static int ExistingIndex(int index, int count) {
        if (index < 0 || index >= count) {
            Log::Error("ContextController: Attempt to switch to location with index {0}, but only {1} exists.\n"
                       "Switched to {2} existing location",
                       index, count, index < 0 ? "first" : "last");
        }
        // With 3 locations, an index of 5 becomes 2 and an index of -1 becomes 0. The count must
        // be at least 1.
        return Clamp(index, 0, count - 1);
    }

    Inject<IContextController> _contextController{this};
    Inject<state::IGameState> _gameState{this};
    Inject<LocationSwitchedSignal> _locationSwitched{this};
};

class SwitchToWorldContextCommand final : public Command {
public:
    void Execute() override {
        // Until a world has been added the request does nothing, and the current view stays on.
        if (IWorldContextFacade* world = _contextController->WorldContext()) {
            _contextController->DisableContexts();
            world->EnableView();
        }
    }

private:
    Inject<IContextController> _contextController{this};
};

} // namespace

void ContextComposition::Compose() {
    Bind<IContextController>().To<ContextController>().ToSingleton().CrossContext();
    BindCommand<SwitchToLocationContextSignal>().To<SwitchToLocationContextCommand>();
    BindCommand<SwitchToWorldContextSignal>().To<SwitchToWorldContextCommand>();
    BindCommand<LocationContextsCreatedSignal>().To<AddCreatedContextsCommand>();
}

} // namespace quayvale::shell
