/*
 * Sets up a small cargo location of its own beside the booted game, so that tests can drive single
 * machines by hand. The constructor starts the context and fills the receiver sheet;
 * PutUpReceivers then builds controller and view from that sheet and subscribes the controller to
 * "updated". Nothing here moves by itself: Work raises "updated" and runs the frames. Payments and
 * refusals arrive as signals and are kept in "paid" and "refusals" for the tests to read.
 */
#include "workshop.h"

#include "cargo/conveyors/conveyor_compositions.h"
#include "cargo/conveyors/receiver_conveyor_mediator.h"
#include "cargo/core/cargo_composition.h"
#include "cargo/core/cargo_services.h"
#include "cargo/core/cargo_signals.h"
#include "cargo/cranes/crane_composition.h"
#include "cargo/rewards/reward_signals.h"
#include "engine/platform/time.h"
#include "playfield/special_slots/special_slot_signals.h"
#include "shell/gui/gui_compositions.h"
#include "state/boosters/booster_signals.h"
#include "state/currency/currency_controller.h"
#include "state/offers/offer_signals.h"

namespace quayvale::test {
namespace {

using namespace cargo;
using state::DragType;

// Brings its own cargo, crane and conveyor bindings, through which Local and New resolve the
// services and controllers that the workshop uses.
class WorkshopContext final : public MVCSSContext {
    void MapBindings() override {
        AddComposition<shell::ViewRegistryComposition>();
        AddComposition<CargoComposition>();
        AddComposition<CraneComposition>();
        AddComposition<CargoReceiverComposition>();
        AddComposition<CargoTransferComposition>();
        AddComposition<CargoProviderConveyorComposition>();
    }
};

} // namespace

// Manual drags are accepted at any time, other kinds only while isTruckParked is true. The lambda
// reads the flag at each call, so a test can let the truck leave midway. The hold and the flag are
// declared before the truck and so exist when it is built.
Workshop::Workshop() : truck(hold, [this](DragType type) { return type == DragType::Manual || isTruckParked; }) {
    Boot();
    context = &ContextFactory::Create<WorkshopContext>();
    context->Start();
    bareOffers = New<state::IOfferFactory>();
    offers.emplace(*bareOffers).AddMetaInformation("Workshop");
    Local<CargoRewardedSignal>().AddListener(
        this, [this](const CargoPtr&, const state::Currency& amount, auto) { paid.push_back(amount); });
    Local<CargoReceiveFailedSignal>().AddListener(this, [this] { ++refusals; });

    // The sheet is read in PutUpReceivers, not here, so a test can change it between the two.
    receiverSheet = {.CargoReceiverModelCount = 4,
                     .CargoReceiverIndexCollection = Levels(2),
                     .CargoReceiverUpgradeCost = {{{"SC", 10}}, {{"SC", 20}}},
                     .CargoReceiverConsumptionDuration = {4, 2},
                     .CargoReceiverReceivableTypes = {"CrateBlue", "CrateRed", "CrateGreen", "CrateYellow"},
                     .CargoReceiverConsumptionBeforeNext = {0.5f, 0.5f},
                     .CargoReceiverModelVariant = {0, 3}};
}

void Workshop::PutUpReceivers() {
    receivers = New<ICargoReceiverController>();
    receivers->Initialize(receiverStates, receiverSheet, *offers);
    PutUp<CargoReceiverConveyorMediator>("Receivers").Initialize(*receivers);
    // From here on the conveyors advance once for each time "updated" is raised.
    updated.Subscribe(this, [this](float deltaTime) { receivers->Update(deltaTime); });
}

CargoPtr Workshop::Create(const std::string& type) {
    return Local<ICargoController>().CreateCargoModel(type, false);
}

CargoPtr Workshop::Deliver(const std::string& type, bool isSpecial) {
    if (isSpecial) {
        Local<playfield::SpecialSlotUnlockedSignal>().Dispatch(nullptr);
    }
    CargoPtr crate = Local<ICargoController>().CreateCargoModel(type, isSpecial);
    // The place depends on the crates already aboard, so it is worked out before TryAddCargo: the
    // first crate stands at 16.8, the second at 14.7. The hold takes five; a sixth fails the
    // expectation below.
    ViewOf(crate).SetPosition({6.9f, 1.3f, 16.8f - 2.1f * static_cast<float>(truck.CargoCount())});
    EXPECT_TRUE(truck.TryAddCargo(crate));
    return crate;
}

CargoView& Workshop::ViewOf(const CargoPtr& cargo) {
    return *Handle(Local<ICargoViewLookup>().FindView(cargo));
}

void Workshop::Transfer(const CargoPtr& cargo, ICargoReceiver& receiver, DragType dragType) {
    Local<AttemptCargoTransferSignal>().Dispatch(cargo, &receiver, dragType);
}

bool Workshop::Purchase(std::shared_ptr<state::IOffer> offer) {
    // The price is paid in first, so a purchase cannot fail for lack of money and the result tells
    // about the offer alone.
    for (const state::Currency& price : offer->RequiredCurrencies()) {
        Local<state::ICurrencyController>().AddCurrency(price, state::CurrencySourceContext::DevAdded);
    }
    Local<state::PurchaseOfferSignal>().Dispatch(offer);
    // An offer that was bought is no longer actual; one that still is was not sold.
    return !offer->IsActual();
}

void Workshop::StartRainbow(int seconds) {
    // Adding puts the booster in stock, and activating uses it up, so the order matters.
    Local<state::AddBoosterSignal>().Dispatch(1, seconds * TicksPerSecond, state::BoosterType::RainbowBooster);
    Local<state::ActivateBoosterSignal>().Dispatch(1, state::BoosterType::RainbowBooster);
}

bool Workshop::Work(double seconds, const std::function<bool()>& isDone) {
    // The condition is asked after each frame, never before the first, so at least one update runs
    // even if it holds already. With zero seconds no frame runs and the result is false. Without a
    // condition the result is false as well, when the time is up.
    for (const Ticks end = host.uptime + SecondsToTicks(seconds); host.uptime < end;) {
        updated.Raise(Time::Delta());
        RunFrames();
        if (isDone && isDone()) {
            return true;
        }
    }
    return false;
}

state::LevelIndexCollection Workshop::Levels(int count) {
    return state::LevelIndexCollection(std::vector<state::LevelState>(count));
}

} // namespace quayvale::test
