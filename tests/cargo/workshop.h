#pragma once

#include "cargo/conveyors/conveyor_configurations.h"
#include "cargo/conveyors/receiver_conveyor.h"
#include "cargo/core/cargo_configuration.h"
#include "cargo/core/cargo_holder.h"
#include "cargo/core/cargo_view.h"
#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "framework/mvc/context.h"
#include "state/model/entity_states.h"
#include "state/offers/offer_factory.h"
#include "support/game_test.h"

namespace quayvale::test {

/// An empty location beside the running game, with a truck's hold and whatever machines a test puts up.
/// Money, offers and boosters are the game's own.
class Workshop : public GameTest {
protected:
    Workshop();

    template <class T>
    T& Local() {
        return context->Binder().GetInstance<T>();
    }

    template <class T>
    std::shared_ptr<T> New() {
        return context->Binder().CreateInstance<T>();
    }

    /// Builds a template of "Playfield/Machines".
    template <class T>
    T& PutUp(const std::string& machine) {
        return Resources::RequireTemplate("Playfield/Machines/" + machine).Instantiate<T>(&context->GetContextView());
    }

    /// Four conveyors, for blue, red, green and yellow crates, which take 4 seconds at first and then 2.
    void PutUpReceivers();
    cargo::ICargoReceiverConveyorModel& Receiver(int index) { return *receivers->Models()[index]; }

    cargo::CargoPtr Create(const std::string& type);
    /// A crate on the truck, which stands where the second lane of a yard is.
    cargo::CargoPtr Deliver(const std::string& type, bool isSpecial = false);
    cargo::CargoView& ViewOf(const cargo::CargoPtr& cargo);
    void Transfer(const cargo::CargoPtr& cargo, cargo::ICargoReceiver& receiver, state::DragType dragType);

    /// Gives the player the price first. False if the offer's gate is shut.
    bool Purchase(std::shared_ptr<state::IOffer> offer);
    void StartRainbow(int seconds);

    /// Runs frames, each with an update of the machines, until the time is up or the condition holds.
    bool Work(double seconds, const std::function<bool()>& isDone = {});

    static state::LevelIndexCollection Levels(int count);

    Handle<MVCSSContext> context;
    std::shared_ptr<state::IOfferFactory> bareOffers;
    std::optional<state::OfferFactoryDecorator> offers;
    /// Every amount paid for cargo here, in order.
    std::vector<state::Currency> paid;
    int refusals = 0;
    Event<float> updated;

    bool isTruckParked = true;
    cargo::CargoHolderConfiguration hold{{5}, {}};
    cargo::CargoHolder truck;

    cargo::CargoReceiverConfiguration receiverSheet;
    state::CargoReceiverConveyorStateCollection receiverStates;
    std::shared_ptr<cargo::ICargoReceiverController> receivers;
};

} // namespace quayvale::test
