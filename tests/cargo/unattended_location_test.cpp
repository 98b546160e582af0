/*
 * Lets a fully bought location run for an hour of game time without input and checks that cargo
 * keeps flowing and none goes missing. The fixture buys the machines and can gather the cargo that
 * they hold. The test counts unloading, produced cargo reaching the trains and departures through
 * signals, and after each round compares the gathered cargo with the cargo controller's own list.
 * It also watches the number of scene objects, so that leftovers piling up are noticed.
 */
#include "cargo/conveyors/hand_over.h"
#include "cargo/conveyors/provider_conveyor.h"
#include "cargo/conveyors/receiver_conveyor.h"
#include "cargo/core/cargo_services.h"
#include "cargo/core/cargo_signals.h"
#include "cargo/core/cargo_view.h"
#include "cargo/cranes/crane.h"
#include "cargo/logistics_centre/cargo_transfer_conveyor.h"
#include "cargo/production/producing_platform.h"
#include "cargo/storage/cargo_storage.h"
#include "playfield/slots/vehicle_slot.h"
#include "playfield/vehicles/inbound_vehicle.h"
#include "playfield/vehicles/train_vehicle.h"
#include "playfield/vehicles/vehicle_signals.h"
#include "support/built_up_test.h"

namespace quayvale::cargo {
namespace {

/// The first location with every lane, track, platform and crane bought, and nobody playing.
class UnattendedLocation : public test::BuiltUpTest {
protected:
    // The centre and the station are started before anything is bought there, and the cranes'
    // models are bought from after the lanes, tracks and platforms.
    UnattendedLocation() {
        Boot();
        StartCentre();
        StartStation();
        BuyAll(Yard().VehicleSlotController());
        BuyAll(Station().VehicleSlotController());
        BuyAll(Centre().ProducingPlatformController());
        for (const ICraneController* cranes : {&Yard().Crane(), &Centre().BoxCraneController(),
                                               &Centre().ContainerCraneController(), &Station().CraneController()}) {
            for (const ICraneModel* crane : cranes->Models()) {
                BuyFrom(*crane);
            }
        }
        // Two hours outlast the test, which runs 12 rounds of 300 seconds, or one hour, so this
        // crane does not stop for want of activation in the middle.
        Centre().BoxCraneController().Models()[0]->SetActivationTimeLeft(2 * TicksPerHour);
    }

    // Buys until TryBuyFrom refuses. The seller is asked again after each purchase, so offers that
    // open up through an earlier one are bought too.
    void BuyAll(const state::IOfferProvider& seller) {
        while (TryBuyFrom(seller)) {
        }
    }

    /// What every machine and vehicle says it has. Cargo that two of them claim is listed twice.
    CargoList CargoInMachines() const {
        CargoList found;
        const auto add = [&](const CargoList& cargo) { found.insert(found.end(), cargo.begin(), cargo.end()); };
        add(Yard().VehicleController().Cargo());
        for (const ICargoReceiverConveyorModel* conveyor : Yard().CargoReceiverController().Models()) {
            add(conveyor->Cargo());
        }
        const ICargoTransferModel& tube = Yard().CargoTransferController().Model();
        // The model's interface does not offer Cargo(), so the tube is cast to the holder. The
        // cast is to a reference and throws if the tube is no holder, instead of leaving its cargo
        // out unnoticed.
        add(dynamic_cast<const ICargoHolder&>(tube).Cargo());
        for (const CargoConsumptionProcess& process : tube.ConsumptionProcesses()) {
            add({process.CargoModel});
        }
        add(Centre().CargoStorage().Cargo());
        for (const IProducingPlatformModel* platform : Centre().ProducingPlatformController().Models()) {
            add({platform->Container()});
            for (const RecipeSlot& slot : platform->CargoData()) {
                add({slot.Cargo});
            }
        }
        add(Centre().CargoTransferConveyor().Models()[0]->Cargo());
        add(Station().CargoProviderConveyorController().Cargo());
        add(Station().CargoProviderConveyorController().CargoInBuffer());
        add(Station().TrainVehicleController().Cargo());
        // Platforms without a container and recipe slots still waiting for a crate add null
        // pointers, which stand for no cargo and would upset the comparison.
        std::erase(found, nullptr);
        return found;
    }
};

TEST_F(UnattendedLocation, RunsForAnHourFromTrucksOntoDepartingTrainsAndLosesNone) {
    constexpr int Rounds = 12;
    constexpr int SettlingRounds = 3;
    constexpr int SecondsInRound = 300;
    int unloaded = 0;
    int fromTheCentre = 0;
    int departures = 0;
    Get<CargoReceiveSucceedSignal>().AddListener(this, [&](const CargoPtr& cargo, ICargoReceiver*) {
        using enum CargoTransferTypes;
        // Looks at the latest transfer alone, so a piece counts as unloaded when it arrives on a
        // receiver conveyor and not again at later stations.
        unloaded += cargo->CargoTransfers().back() == CargoReceiverConveyor ? 1 : 0;
        fromTheCentre += cargo->HasPassed(TrainReceiver) && cargo->HasPassed(ProducingPlatform) ? 1 : 0;
    });
    Get<playfield::TrainRewardedSignal>().AddListener(this, [&] { ++departures; });
    std::size_t settled = 0;

    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE(round);
        Player().Wait(SecondsInRound);

        // Taking the counter and setting it to zero in one step makes every round prove its own
        // progress. A standstill in round 7 cannot hide behind the work of the first six.
        EXPECT_GT(std::exchange(unloaded, 0), 0);
        EXPECT_GT(std::exchange(fromTheCentre, 0), 0);
        EXPECT_GT(std::exchange(departures, 0), 0);
        // The order is free but the number of entries is not: cargo that no machine holds fails
        // the check, and so does cargo held by two.
        EXPECT_THAT(CargoInMachines(), testing::UnorderedElementsAreArray(Get<ICargoController>().Models()));
        // Belts, storage and wagons fill in the first minutes; after that, what comes in goes out.
        const std::size_t objects = Scene::Current().ObjectCount();
        // The first three rounds set the mark, the highest count among them. Later rounds may
        // exceed it by fewer than 250 objects, which allows for normal swings but not for steady
        // growth.
        if (round < SettlingRounds) {
            settled = std::max(settled, objects);
        } else {
            EXPECT_LT(objects, settled + 250);
        }
    }
}

} // namespace
} // namespace quayvale::cargo
