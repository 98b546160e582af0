/*
 * Reads one location's registered views and services and turns them into choices for the automatic
 * player: things to buy, drags to make and objects to tap. Each call looks afresh, and the results
 * hold plain pointers to scene objects, so they are meant for use before the scene changes. Views
 * mostly pass through ObjectOf, which drops those that are switched off. Positions are in world
 * space, except for TapPoint, whose answer holds only for the present camera.
 */
#include "driver/autoplay/survey.h"

#include "cargo/core/cargo.h"
#include "cargo/core/cargo_view.h"
#include "cargo/cranes/crane.h"
#include "cargo/cranes/crane_view.h"
#include "cargo/logistics_centre/cargo_transfer_conveyor_view.h"
#include "cargo/production/producing_platform_view.h"
#include "driver/autoplay/hands.h"
#include "economy/upgrades/time_add_entry.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_queries.h"
#include "framework/mvc/context.h"
#include "playfield/interaction/cargo_receiver_view.h"
#include "playfield/interaction/drone_base_interactable.h"
#include "playfield/location/location_mediator.h"
#include "playfield/segments/segment.h"
#include "playfield/segments/segment_mediator.h"
#include "playfield/special_slots/special_slot_view.h"
#include "playfield/vehicles/train_vehicle_view.h"
#include "shell/world/location_query.h"
#include "state/model/enumerations.h"
#include "state/offers/offer.h"
#include "tutorial/core/tutorial.h"

namespace quayvale::driver {
namespace {

using state::DragType;

/// An upgrade is bought while it costs less than this share of the next unlock.
constexpr double UpgradeShare = 0.3;
/// A gem is thought of as this many coins, which is little: the player has no other use for them.
constexpr double CoinsPerGem = 10;

template <class T>
shell::Views<T> ViewsOf(MVCSSContext& location) {
    return location.Binder().GetInstance<shell::IViewRegistry>().GetViews<T>();
}

// An empty offer counts as not on offer, so callers may dereference the offer once this is true.
bool IsOnOffer(const std::shared_ptr<state::IOffer>& offer) {
    return offer && offer->IsActual() && offer->InnerRequirements();
}

/// Whether it is active once its location is shown.
bool IsPresent(const SceneObject& object) {
    // The root's own switch is ignored, so a location that is hidden as a whole can still be
    // surveyed. Any object below the root that is switched off hides everything under it.
    return object.Parent() == nullptr || (object.IsActiveSelf() && IsPresent(*object.Parent()));
}

template <class Interface>
const SceneObject* ObjectOf(const Interface* view) {
    // The view interfaces are not components themselves, hence the cast across to Component. A
    // null view yields null here as well, which DroneBaseThatCalls relies on.
    const auto* component = dynamic_cast<const Component*>(view);
    return component != nullptr && IsPresent(component->Object()) ? &component->Object() : nullptr;
}

state::TutorialState StepThatTeaches(const SceneObject& receiver) {
    using enum state::TutorialState;
    if (receiver.GetComponent<playfield::SpecialSlotView>() != nullptr) {
        return MarkedCargoDrag;
    }
    if (receiver.GetComponent<cargo::ProducingPlatformView>() != nullptr) {
        return LogisticDrag;
    }
    if (receiver.GetComponent<cargo::CargoTransferConveyorView>() != nullptr) {
        return LogisticToConveyor;
    }
    return receiver.GetComponent<playfield::TrainVehicleView>() != nullptr ? LoadingTrain : CargoDrag;
}

} // namespace

// Needs an offer, which Wants puts into everything it returns. A price of 300 coins and 2 gems
// comes to 320: an unlock weighs 320, an upgrade about 1067, and operating time 0, so that it goes
// first. An upgrade for 90 weighs the same as an unlock for 300.
double Want::Weight() const {
    double price = 0;
    for (const state::Currency& part : offer->RequiredCurrencies()) {
        price += static_cast<double>(part.Value) * (part.Code == state::SoftCurrencyCode ? 1 : CoinsPerGem);
    }
    return kind == Kind::OperatingTime ? 0 : kind == Kind::Upgrade ? price / UpgradeShare : price;
}

bool Survey::IsOpen() const {
    return !_location.Binder().GetInstance<shell::ILocationLockedQuery>().IsLocationLocked(_index);
}

std::vector<Want> Survey::Wants() const {
    std::vector<Want> wants;
    for (const auto* view : ViewsOf<location_ui::IUnLockableEntityView>(_location)) {
        if (!view->IsUnlocked() && IsOnOffer(view->UnlockOffer())) {
            wants.push_back({Want::Kind::Unlock, view->UnlockOffer(), _index, view->UnlockOverlayWorldSpacePosition()});
        }
    }
    for (auto* view : ViewsOf<economy::IUpgradableEntityView>(_location)) {
        // The entity is checked rather than the view, since it is the entity that gets tapped and
        // gives the place.
        const SceneObject* entity = ObjectOf(view->Entity());
        if (entity == nullptr || !view->IsUnlocked()) {
            continue;
        }
        if (!view->IsLevelMaxed() && IsOnOffer(view->UpgradeOffer())) {
            wants.push_back({Want::Kind::Upgrade, view->UpgradeOffer(), _index, entity->Position(), entity});
        }
        const auto* crane = dynamic_cast<cargo::CraneView*>(view);
        // Stays null for a view that is no crane and for a crane without limited time. A crane can
        // add two wants in one pass, an upgrade and operating time.
        const auto* timed = crane != nullptr
                                ? dynamic_cast<economy::ITimedUpgradableEntity*>(&crane->Model().UpgradableData())
                                : nullptr;
        if (const economy::TimeAddEntry* time = timed != nullptr ? TimeToBuy(*timed) : nullptr) {
            wants.push_back({Want::Kind::OperatingTime, time->TimeAddOffer, _index, entity->Position(), entity});
        }
    }
    return wants;
}

std::vector<Move> Survey::Moves() const {
    std::vector<Move> moves;
    for (const cargo::CargoView* cargo : ViewsOf<cargo::CargoView>(_location)) {
        if (!cargo->CanBeDragged() || cargo->IsDragged() || cargo->IsAnimating()) {
            continue;
        }
        // Cargo and receiver must stand in the same segment. Each pair that fits becomes a move of
        // its own, so one piece of cargo may appear several times.
        const int segment = SegmentAt(cargo->Position().x);
        for (auto* receiver : ViewsOf<playfield::ICargoReceiverView>(_location)) {
            const SceneObject* object = ObjectOf(receiver);
            if (object == nullptr || SegmentAt(object->Position().x) != segment ||
                !receiver->CanReceiveCargo(*cargo, DragType::Manual)) {
                continue;
            }
            // The drag ends at the centre of the receiver's box; a receiver without one gives no
            // move.
            if (const auto* collider = object->GetComponent<BoxCollider>()) {
                moves.push_back({cargo->BodyPosition(), object->TransformPoint(collider->Center()), segment,
                                 cargo->Model()->IsSpecial(), StepThatTeaches(*object)});
            }
        }
    }
    return moves;
}

std::optional<Vec3> Survey::Padlock() const {
    for (const auto* mediator : _location.Binder().GetInstance<playfield::LocationMediator>().SegmentMediators()) {
        const playfield::ISegment& segment = *mediator->SegmentModel();
        if (segment.IsLocked() && segment.IsUnLockable() && segment.SegmentType() != state::SegmentType::Teaser) {
            return mediator->LockedItemPosition();
        }
    }
    return std::nullopt;
}

const SceneObject* Survey::DroneBaseThatCalls() const {
    for (const auto* view : ViewsOf<tutorial::ICallToActionEntity>(_location)) {
        const SceneObject* object = ObjectOf(view);
        if (object != nullptr && view->CallsToAction()) {
            // The first entity that calls settles the answer, even if its interactable is missing
            // or switched off and the result is null.
            return ObjectOf(object->GetComponentInChildren<playfield::IInteractable>());
        }
    }
    return nullptr;
}

Vec3 Survey::MiddleOf(const std::vector<Move>& moves, int segment) {
    // The list must hold a move in this segment, because the search result is dereferenced
    // unchecked. The first such move stands for the whole segment.
    const Move& move = *std::ranges::find(moves, segment, &Move::segment);
    return Lerp(move.from, move.to, 0.5f);
}

economy::TimeAddEntry* Survey::TimeToBuy(const economy::ITimedUpgradableEntity& crane) {
    // Half the maximum already counts as low: with a maximum of 100, a crane with 50 left
    // qualifies and one with 51 does not.
    if (!crane.IsUsingRemainingTime() || crane.CurrentRemainingTime() > crane.MaxRemainingTime() / 2) {
        return nullptr;
    }
    for (const auto& entry : crane.TimeAddEntries()) {
        const bool isPaid = entry->GetCostType() != economy::CostType::Free;
        // The first entry that passes is taken, not the cheapest. Unlike the other wants, it must
        // be affordable now. The crane keeps ownership of the entry.
        if (isPaid && IsOnOffer(entry->TimeAddOffer) && entry->TimeAddOffer->IsAffordable()) {
            return entry.get();
        }
    }
    return nullptr;
}

std::optional<Vec2> Survey::TapPoint(const SceneObject& entity) {
    const auto* collider = entity.GetComponent<BoxCollider>();
    if (collider == nullptr) {
        return std::nullopt;
    }
    // The centre is tried first, then points 0.4 of the box's size away from it. The faces lie at
    // 0.5, so these points are still inside the box and may be free when the centre is covered.
    for (const Vec3 offset :
         {Vec3(0), Vec3(0, 0, -0.4f), Vec3(0, 0, 0.4f), Vec3(-0.4f, 0, 0), Vec3(0.4f, 0, 0), Vec3(0, 0.4f, 0)}) {
        const Vec3 place = entity.TransformPoint(collider->Center() + offset * collider->Size());
        const Vec2 point = Hands::Project(place);
        const auto hits = Physics::RaycastAll(Camera::Main()->ScreenPointToRay(point));
        // Hits that cannot be interacted with are passed over. The first one that can must be the
        // entity itself, or the tap would go to something else.
        const auto tapped = std::ranges::find_if(hits, [](const RaycastHit& hit) {
            return hit.object->GetComponent<playfield::IInteractable>() != nullptr;
        });
        if (Hands::IsInReach(place) && ElementAt(point) == nullptr && tapped != hits.end() &&
            tapped->object == &entity) {
            return point;
        }
    }
    return std::nullopt;
}

// Counts the segments that begin at or before x, so their order in the list does not matter. With
// starts at 0, 10 and 20, x = 12 gives 1, and x = -1 gives -1.
int Survey::SegmentAt(float x) const {
    const auto mediators = _location.Binder().GetInstance<playfield::LocationMediator>().SegmentMediators();
    return static_cast<int>(
               std::ranges::count_if(mediators, [x](const auto* mediator) { return mediator->Position().x <= x; })) -
           1;
}

} // namespace quayvale::driver
