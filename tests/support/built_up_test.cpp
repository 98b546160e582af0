/*
 * Carries out the shortcuts by which tests put up parts of a location: buying from a seller,
 * starting a centre or station, moving cargo and running boosters. Most of them dispatch the
 * game's own signals or use its offers, so the usual handlers do the work. Where the result
 * appears on screen, a few frames are run before returning.
 */
#include "support/built_up_test.h"

#include "cargo/core/cargo_signals.h"
#include "cargo/production/producing_platform.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_queries.h"
#include "location_ui/feedback/floating_message_overlay.h"
#include "location_ui/feedback/floating_message_views.h"
#include "playfield/camera/camera.h"
#include "playfield/location/location_mediator.h"
#include "playfield/segments/segment_mediator.h"
#include "playfield/slots/vehicle_slot.h"
#include "state/boosters/booster_signals.h"
#include "state/offers/offer.h"
#include "state/offers/offer_signals.h"

namespace quayvale::test {

// Only the first offer is tried. An empty list or a null first entry answers false before
// `BuyOffer` is reached.
bool BuiltUpTest::TryBuyFrom(const state::IOfferProvider& seller) {
    const state::OfferList offers = seller.Offers();
    return !offers.empty() && offers.front() && BuyOffer(offers.front());
}

void BuiltUpTest::BuyFrom(const state::IOfferProvider& seller) {
    if (!TryBuyFrom(seller)) {
        throw std::logic_error("The offer could not be bought");
    }
}

void BuiltUpTest::StartCentre(int location) {
    Centre(location).Unlock();
    BuyFrom(Centre(location).ProducingPlatformController());
}

void BuiltUpTest::StartStation(int location) {
    Station(location).Unlock();
    // A station that has a slot once it is unlocked is left as it is, so a second call buys no
    // further track.
    if (Station(location).VehicleSlotController().UnlockedSlotCount() == 0) {
        BuyFrom(Station(location).VehicleSlotController());
    }
}

void BuiltUpTest::LookAt(const playfield::ISegment& segment, int location) {
    for (playfield::ISegmentMediator* view : Get<playfield::LocationMediator>(location).SegmentMediators()) {
        // Segments are matched by address. One from another location matches no view, and the
        // camera then stays where it is.
        if (view->SegmentModel() == &segment) {
            Get<playfield::ForceCameraPositionToSegmentSignal>(location).Dispatch(view, 0, false, false);
        }
    }
    Player().RunFrames(2);
}

void BuiltUpTest::Move(const cargo::CargoPtr& cargo, cargo::ICargoReceiver& receiver, state::DragType dragType) {
    Get<cargo::AttemptCargoTransferSignal>().Dispatch(cargo, &receiver, dragType);
}

void BuiltUpTest::StartBooster(state::BoosterType type, double multiplier, double seconds) {
    // Added first, with its duration in ticks, then activated. The second signal names the booster
    // just by multiplier and type, so both must agree with the first.
    Get<state::AddBoosterSignal>().Dispatch(multiplier, SecondsToTicks(seconds), type);
    Get<state::ActivateBoosterSignal>().Dispatch(multiplier, type);
    Player().RunFrames(2);
}

void BuiltUpTest::PressAndSettle(std::string_view name) const {
    Player().Press(name);
    Player().Wait(0.6);
}

location_ui::FloatingMessageOverlayMV& BuiltUpTest::Payouts() const {
    return Found(Location().GetContextView().GetComponentInChildren<location_ui::FloatingMessageOverlayMV>(),
                 "the overlay of payouts");
}

std::vector<Rect> BuiltUpTest::ShownPayouts() const {
    std::vector<Rect> shown;
    // The result follows the order of the children in the scene. Messages without a view, about to
    // be destroyed or faded out are passed over, since they no longer count as shown.
    for (const auto* message :
         Payouts().Object().GetComponentsInChildren<location_ui::FloatingMessageViewComposite>()) {
        location_ui::FloatingMessageViewBase* view = message->ShownView();
        if (view != nullptr && !message->ReadyForDestroy() && !IsFadedOut(view->Object())) {
            shown.push_back(view->ScreenRect());
        }
    }
    return shown;
}

} // namespace quayvale::test
