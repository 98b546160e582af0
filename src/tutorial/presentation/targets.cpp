/*
 * Answers where the tutorial's hand can point in one location by reading the live game state each
 * time it is asked. Most answers go through one search over the view registry, which takes a view
 * type and a test and yields a borrowed pointer or null. The drag queries first pick a cargo
 * model, then look up the view that shows it and the object it should reach, and give up as soon
 * as one of these is absent. Nothing found is kept between calls, so a result describes the moment
 * of the call and should be asked for again rather than stored.
 */
#include "tutorial/presentation/targets.h"

#include "cargo/conveyors/provider_conveyor.h"
#include "cargo/conveyors/provider_conveyor_view.h"
#include "cargo/conveyors/receiver_conveyor.h"
#include "cargo/conveyors/receiver_view.h"
#include "cargo/core/cargo_holder.h"
#include "cargo/core/cargo_view.h"
#include "cargo/core/train_cargo_holder.h"
#include "cargo/cranes/crane_view.h"
#include "cargo/logistics_centre/cargo_transfer_conveyor_view.h"
#include "cargo/logistics_centre/logistics_centre.h"
#include "cargo/logistics_centre/logistics_centre_mediator.h"
#include "cargo/production/producing_platform.h"
#include "cargo/production/producing_platform_view.h"
#include "cargo/storage/cargo_storage.h"
#include "cargo/storage/cargo_storage_view_composite.h"
#include "economy/boosters/profit_booster_menu.h"
#include "economy/reputation/reputation.h"
#include "economy/reputation/reputation_screen.h"
#include "economy/upgrades/upgrade_menu.h"
#include "economy/upgrades/upgrade_menu_context.h"
#include "engine/platform/application.h"
#include "engine/ui/rect_transform.h"
#include "playfield/camera/camera.h"
#include "playfield/segments/segment_query.h"
#include "playfield/segments/train_segment.h"
#include "playfield/slots/vehicle_slot.h"
#include "playfield/slots/vehicle_slot_view.h"
#include "playfield/special_slots/special_slot_view.h"
#include "playfield/vehicles/inbound_vehicle.h"
#include "playfield/vehicles/train_vehicle.h"
#include "playfield/vehicles/train_vehicle_view.h"
#include "playfield/vehicles/truck_vehicle_view.h"
#include "shell/gui/popups.h"
#include "state/currency/currency_controller.h"
#include "state/offers/offer.h"
#include "tutorial/core/tutorial_configuration.h"

namespace quayvale::tutorial {
namespace {

using cargo::CargoView;
using cargo::ProducingPlatformView;
using playfield::IInboundVehicleView;
using playfield::SpecialSlotView;
using playfield::TrainVehicleView;
using playfield::TruckVehicleView;

// Lets the search accept the first view of the wanted type, whatever its state.
constexpr auto Any = [](const auto& /*view*/) { return true; };
// Takes the common purchase interface, so one test serves lanes, slots, cranes and platforms
// alike.
constexpr auto IsLocked = [](const Purchase& view) { return !view.IsUnlocked(); };

/// The share of the screen's width, at each edge, that does not count as well within view.
constexpr float ViewMargin = 0.1f;

// Carries null through, so the result of a search can be passed in without a check. DragOf in turn
// accepts a null target.
const SceneObject* ObjectOf(const Component* view) {
    return view != nullptr ? &view->Object() : nullptr;
}

// Yields the first special cargo in the truck's load, or null if it has none. SpecialDelivery uses
// it twice: as a search test, where a non-null pointer counts as true, and then to get the cargo
// itself.
const cargo::ICargoModel* SpecialCargoOn(const IInboundVehicleView& truck) {
    const cargo::CargoList& load = truck.Model().CargoHolder().Contents();
    const auto found = std::ranges::find_if(load, &cargo::ICargoModel::IsSpecial);
    return found != load.end() ? found->get() : nullptr;
}

// Compares addresses, not contents: the entity has to be the very upgrade data object that one of
// the models holds. Two conveyors with equal levels are therefore still told apart, and a null
// entity matches nothing.
bool IsOneOf(const economy::IUpgradableEntity* entity, const auto& models) {
    return std::ranges::any_of(models, [entity](auto* model) { return &model->UpgradableData() == entity; });
}

} // namespace

// Registered is the type under which views are looked up, and View is the narrower type wanted
// from among them. The two differ where a view is reached through a shared base, such as a
// particular menu among the menus. The cast drops views of other types before the test runs, so a
// test can use View's own methods. The cost grows with the number of views registered under the
// first type.
template <class Registered, class View, class Test>
View* Targets::Find(Test test) const {
    for (Registered* registered : _views->GetViews<Registered>()) {
        if (auto* view = dynamic_cast<View*>(registered); view != nullptr && test(*view)) {
            return view;
        }
    }
    return nullptr;
}

bool Targets::IsAnyMenuActive() const {
    return !_views->GetViews<shell::MenuMV>().IsEmpty();
}

bool Targets::IsProfitBoosterMenuOpen() const {
    return Find<shell::MenuMV, economy::ProfitBoosterMenuMV>(Any) != nullptr;
}

bool Targets::IsReputationScreenOpen() const {
    return Find<shell::MenuMV, economy::ReputationScreenMV>(Any) != nullptr;
}

bool Targets::IsNoticeShown() const {
    return !_views->GetViews<shell::PopupSelfClosingMV>().IsEmpty();
}

std::optional<Vec2> Targets::UpgradeButton(Upgradable kind) const {
    const auto* menu = Find<shell::MenuMV, economy::UpgradeMenuMV>(Any);
    // A menu can be found before it has a context or a button, and both are dereferenced below.
    if (menu == nullptr || !menu->Context() || menu->UpgradeButton() == nullptr) {
        return std::nullopt;
    }
    // The menu itself does not tell what kind of thing it upgrades, so the kind is found by
    // looking for its entity among the location's trucks or conveyors. If a step asks for a truck
    // while a conveyor's screen is open, the answer is nothing.
    const economy::IUpgradableEntity* entity = menu->Context()->UpgradableEntity.Get();
    const bool isOfKind = kind == Upgradable::Truck              ? IsOneOf(entity, _segmentQuery->TruckVehicles())
                          : kind == Upgradable::ReceiverConveyor ? IsOneOf(entity, _segmentQuery->ReceiverConveyors())
                                                                 : IsOneOf(entity, _segmentQuery->ProviderConveyors());
    if (!isOfKind) {
        return std::nullopt;
    }
    return menu->UpgradeButton()->RequireComponent<RectTransform>().ScreenRect().Centre();
}

std::optional<Vec2> Targets::Point(PointType type, int index) const {
    // The index counts down only on points of the right type, because the type is compared first.
    // With index 2, the first two matches see 2 and 1 and are passed over, and the third sees 0
    // and is taken. The test changes the captured index, so it has to be captured by reference. A
    // negative index finds nothing.
    const auto* point =
        Find<TutorialPoint>([&](const TutorialPoint& view) { return view.Type() == type && index-- == 0; });
    return point != nullptr ? std::optional(point->ScreenPosition()) : std::nullopt;
}

std::optional<Vec2> Targets::LeadingCompanyPoint(PointType type) const {
    // The leading company's place in the code list serves as the index of its point, so the points
    // have to be registered in the same order as the codes. With codes A, B, C and C in the lead,
    // the index is 2. A code that is not listed gives the list's size, one past the last company.
    const std::vector<std::string>& codes = _reputation->CompanyCode();
    return Point(type,
                 static_cast<int>(std::ranges::find(codes, _reputation->TopReputationCompanyCode()) - codes.begin()));
}

// Measured in screen units, with both edges included. Height and depth are not looked at.
bool Targets::IsWithinScreenWidth(const Vec3& position) const {
    const float x = _camera->WorldToScreenSpace(position).x;
    return x >= 0 && x <= Application::Current().ScreenSize().x;
}

// Measured in fractions of the viewport, where 0 is the left edge and 1 the right. With a margin
// of 0.1, a position at 0.5 passes, while one at 0.05 or 0.95 does not, though it is still on
// screen.
bool Targets::IsWellWithinView(const Vec3& position) const {
    const float x = _camera->WorldSpaceToViewportSpace(position).x;
    return x > ViewMargin && x < 1 - ViewMargin;
}

bool Targets::IsAboveScreenBottom(const Vec3& position) const {
    return _camera->WorldToScreenSpace(position).y > 0;
}

const Purchase* Targets::NextLane() const {
    // Asked in every frame of the steps that buy lanes, of every purchase in the location: each offer is asked once.
    return Find<Purchase>([](const Purchase& view) {
        // The offer is kept in a local, so one request serves both the null check and the question
        // about its requirements. Purchases that are already unlocked are not asked for an offer.
        // Affordability plays no part here: a lane can be the next one before the player has the
        // money for it.
        const std::shared_ptr<state::IOffer> offer = IsLocked(view) ? view.UnlockOffer() : nullptr;
        return offer && offer->InnerRequirements();
    });
}

// Special slots are registered under their own type, so they are searched directly.
const Purchase* Targets::LockedSpecialSlot() const {
    return Find<SpecialSlotView>(IsLocked);
}

// Cranes are reached through the general list of purchases and picked out by the cast.
const Purchase* Targets::LockedCrane() const {
    return Find<Purchase, cargo::CraneView>(IsLocked);
}

const Purchase* Targets::LockedPlatform() const {
    return Find<ProducingPlatformView>(IsLocked);
}

const Purchase* Targets::FirstTrack() const {
    const auto& stations = _segmentQuery->TrainSegment();
    // A slot view belongs to the first station if its model is among that station's slots. The
    // lock is not tested, so the track is returned whether or not it has been bought. Without a
    // station the test fails for each view, which also keeps front() from being called on an empty
    // list.
    return Find<Purchase, playfield::VehicleSlotView>([&](const playfield::VehicleSlotView& view) {
        return !stations.empty() &&
               std::ranges::count(stations.front()->VehicleSlotController().Slots(), view.Model()) > 0;
    });
}

// Accepts null, so the result of a search such as LockedCrane can be passed straight in. Looks at
// the price alone: an offer whose other requirements are unmet still counts as payable.
bool Targets::CanPay(const Purchase* purchase) const {
    const std::shared_ptr<state::IOffer> offer = purchase != nullptr ? purchase->UnlockOffer() : nullptr;
    return offer && offer->IsAffordable();
}

bool Targets::CanBuy(const Purchase* purchase) const {
    const std::shared_ptr<state::IOffer> offer = purchase != nullptr ? purchase->UnlockOffer() : nullptr;
    return offer && offer->IsAffordable() && offer->InnerRequirements();
}

bool Targets::CanPayTutorialPrice(Upgradable kind, std::size_t row) const {
    // Both kinds of conveyor share one price list; trucks have their own.
    const auto& prices = kind == Upgradable::Truck ? _configuration->TutorialUpgradeTruckCurrencyRequirement
                                                   : _configuration->TutorialUpgradeConveyorCurrencyRequirement;
    // The bounds check has to come first, since it guards the access to the row. With two prices,
    // rows 0 and 1 are compared with the player's currency, and row 2 is payable at once.
    return row >= prices.size() || _currencies->CanDeductCurrency(prices[row]);
}

std::vector<const SceneObject*> Targets::Trucks() const {
    std::vector<const SceneObject*> trucks;
    for (const TruckVehicleView* truck : _views->GetViews<TruckVehicleView>()) {
        trucks.push_back(&truck->Object());
    }
    return trucks;
}

const SceneObject* Targets::FirstReceiver() const {
    return ObjectOf(Find<cargo::CargoReceiverView>(Any));
}

const SceneObject* Targets::FirstProviderGate() const {
    return ObjectOf(Find<cargo::CargoProviderConveyorView>(Any));
}

const SceneObject* Targets::TransferConveyor() const {
    return ObjectOf(Find<cargo::CargoTransferConveyorView>(Any));
}

const SpecialSlotView* Targets::UnlockedSpecialSlot() const {
    return Find<SpecialSlotView>(std::not_fn(IsLocked));
}

// Searches twice, so that a loaded train is preferred even if an empty one was registered before
// it. The second pass takes an empty train that earns reputation, and with no such train the
// answer is null.
const SceneObject* Targets::TrainThatEarnsReputation() const {
    const auto earns = [](const TrainVehicleView& train) { return train.Model().IsReputationRewardable(); };
    const auto* loaded = Find<TrainVehicleView>(
        [&](const TrainVehicleView& train) { return earns(train) && !train.Model().CargoHolder().Cargo().empty(); });
    return ObjectOf(loaded != nullptr ? loaded : Find<TrainVehicleView>(earns));
}

std::optional<Vec3> Targets::MiddleOf(const cargo::ILogisticsCentre& centre) const {
    // The view's position is taken as its left end, so half the width is added along the right
    // axis. A centre at x = 10 with a width of 8 has its middle at x = 14.
    const auto* view =
        Find<cargo::LogisticsCentreMediator>([&](const auto& mediator) { return mediator.SegmentModel() == &centre; });
    return view != nullptr ? std::optional(view->Position() + RightAxis * view->WidthX() * 0.5f) : std::nullopt;
}

std::optional<Drag> Targets::TruckUnloading() const {
    const std::vector<IInboundVehicleView*> trucks = _views->GetViews<IInboundVehicleView>().ToVector();
    // Only the truck registered last is considered. If it is empty there is no drag, even while an
    // earlier truck still has cargo. The emptiness checks also protect back() and front() below.
    if (trucks.empty() || trucks.back()->Model().CargoHolder().IsEmpty()) {
        return std::nullopt;
    }
    const cargo::ICargoModel& crate = *trucks.back()->Model().CargoHolder().Contents().front();
    const auto* receiver =
        Find<cargo::CargoReceiverView>([&](const auto& view) { return view.AcceptedColorType() == crate.CargoType(); });
    return DragOf(&crate, ObjectOf(receiver));
}

std::optional<Drag> Targets::SpecialDelivery() const {
    const auto* truck = Find<IInboundVehicleView>(SpecialCargoOn);
    // The two searches are independent: the slot is the first one registered, locked or not. If
    // either finds nothing, DragOf answers nothing.
    return DragOf(truck != nullptr ? SpecialCargoOn(*truck) : nullptr, ObjectOf(Find<SpecialSlotView>(Any)));
}

std::optional<Drag> Targets::PlatformFilling() const {
    const auto* platform = Find<ProducingPlatformView>(Any);
    const cargo::ICargoModel* crate = platform != nullptr ? NextStoredIngredient(*platform) : nullptr;
    // The target is the part of the platform that takes this cargo type, not the platform as a
    // whole.
    return crate != nullptr ? DragOf(crate, platform->GetPlatformOfType(crate->CargoType())) : std::nullopt;
}

std::optional<Drag> Targets::PlatformFillingFromNearby(float reach) const {
    // The stored crate sets both the type and the target. Without one there is no drag, even if a
    // crate of a fitting type lies nearby.
    const std::optional<Drag> stored = PlatformFilling();
    if (!stored) {
        return std::nullopt;
    }
    const auto isOfType = [&](const CargoView& view) {
        return view.Model()->CargoType() == stored->cargo->Model()->CargoType();
    };
    // A crate the player already holds wins at whatever distance, so the hint stays with it while
    // it is being moved.
    const auto* crate = Find<CargoView>([&](const CargoView& view) { return isOfType(view) && view.IsDragged(); });
    if (crate == nullptr && glm::distance(stored->from, stored->to) < reach) {
        return stored;
    }
    if (crate == nullptr) {
        // With a reach of 10, a stored crate 14 away is passed over for one of its type 6 away.
        // The first one registered within reach is taken, not the closest, and a distance equal to
        // the reach is too far.
        crate = Find<CargoView>([&](const CargoView& view) {
            return isOfType(view) && glm::distance(view.Position(), stored->to) < reach;
        });
    }
    return crate != nullptr ? std::optional(Drag{crate, crate->Position(), stored->to}) : std::nullopt;
}

std::optional<Drag> Targets::ContainerDispatch() const {
    const auto* platform = Find<ProducingPlatformView>(Any);
    auto* conveyor = Find<cargo::CargoTransferConveyorView>(Any);
    std::optional<Drag> drag =
        DragOf(platform != nullptr ? platform->Model().Container().get() : nullptr, ObjectOf(conveyor));
    if (drag) {
        // Replaces the conveyor's own position with the place it gives for this container. The
        // conveyor cannot be null here, because DragOf yields no drag without a target.
        drag->to = conveyor->GetPosition(drag->cargo->Model());
    }
    return drag;
}

std::optional<Drag> Targets::TrainLoading() const {
    if (_segmentQuery->TrainSegment().empty()) {
        return std::nullopt;
    }
    const cargo::CargoList belt = _segmentQuery->TrainSegment().front()->CargoProviderConveyorController().Cargo();
    // Goes through the cargo views and keeps the first whose model is on the belt, so the choice
    // follows the order of registration.
    const auto* container =
        Find<CargoView>([&](const CargoView& view) { return std::ranges::count(belt, view.Model()) > 0; });
    if (container == nullptr) {
        return std::nullopt;
    }
    const auto* train = Find<TrainVehicleView>([&](const TrainVehicleView& view) {
        // Asks for a manual drag, the way the player would load it, so a train that refuses this
        // container is skipped.
        return view.Model().CanReceiveCargo(container->Model(), state::DragType::Manual);
    });
    return DragOf(container->Model().get(), ObjectOf(train));
}

// Joins a cargo model to the view that shows it, which the drag needs for its start position. The
// null checks come after the search, so callers can pass on whatever they found. Both positions
// are read once, so the drag does not follow a crate that moves later.
std::optional<Drag> Targets::DragOf(const cargo::ICargoModel* cargo, const SceneObject* target) const {
    const auto* view =
        Find<CargoView>([cargo](const CargoView& candidate) { return candidate.Model().get() == cargo; });
    if (cargo == nullptr || view == nullptr || target == nullptr) {
        return std::nullopt;
    }
    return Drag{view, view->Position(), target->Position()};
}

const cargo::ICargoModel* Targets::NextStoredIngredient(const ProducingPlatformView& platform) const {
    // Slots are tried in recipe order, and for each slot the storages in order of registration. If
    // the first slot is filled, the second is empty with nothing in stock for it, and the third is
    // empty with stock, the answer is a crate for the third. Null means that no empty slot can be
    // filled from storage.
    for (const cargo::RecipeSlot& slot : platform.Model().CargoData()) {
        for (const auto* storage : _views->GetViews<cargo::CargoStorageViewComposite>()) {
            const cargo::CargoList stock = storage->PlatformModel().Cargo();
            const auto crate = std::ranges::find(stock, slot.RequiredType, &cargo::ICargoModel::CargoType);
            if (!slot.Cargo && crate != stock.end()) {
                return crate->get();
            }
        }
    }
    return nullptr;
}

} // namespace quayvale::tutorial
