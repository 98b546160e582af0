/*
 * Gives tests a fixture for the row of segments, with ways to reach the saved segments, the
 * registered views and the slot offers. The constants column is changed in the constructor, which
 * runs ahead of the test body and so of any Boot in it.
 */
#pragma once

#include "playfield/camera/camera.h"
#include "playfield/camera/camera_signals.h"
#include "playfield/location/location_mediator.h"
#include "playfield/segments/inbound_segment.h"
#include "playfield/segments/segment_controller.h"
#include "playfield/segments/train_segment.h"
#include "playfield/slots/vehicle_slot.h"
#include "shell/gui/view_registry.h"
#include "state/model/game_state.h"
#include "state/offers/offer_signals.h"
#include "support/built_up_test.h"

namespace quayvale::playfield {

/// The game after its tutorial, seen as the row of segments of its first location, in which nothing but the player's
/// own deliveries changes a balance.
class RowTest : public test::BuiltUpTest {
protected:
    static constexpr auto LayoutSheet = "Location_Config_CloverVale";
    static constexpr auto YardSheet = "Segment_Trucks_Config_CloverVale_0";
    static constexpr auto StationSheet = "Segment_Trains_Config_CloverVale_0";

    RowTest() { SetColumn("Constants_Config", "CargoSpecialCargo", {"0:1"}); }

    // Searches location 0 in saved order and returns the first segment of the type; a second one
    // is out of reach. Throws if there is none.
    template <class T>
    T& SavedSegment() const {
        for (const auto& segment : Saved().PlayfieldStates.at(0).SegmentStates) {
            if (auto* match = dynamic_cast<T*>(segment.get())) {
                return *match;
            }
        }
        throw std::runtime_error("No such segment is saved");
    }

    template <class T>
    std::vector<T*> ViewsOf(int location = 0) const {
        return Get<shell::IViewRegistry>(location).template GetViews<T>().ToVector();
    }

    // Goes from the front, as a lane cannot be bought before the one ahead of it. Unlocked slots
    // are skipped, so earlier purchases do no harm.
    void BuyAllSlots(IVehicleSlotController& slots) {
        for (const IVehicleSlotModel* slot : slots.Slots()) {
            if (!slot->IsUnlocked()) {
                BuyOffer(slot->UnlockOffer());
            }
        }
    }
};

} // namespace quayvale::playfield
