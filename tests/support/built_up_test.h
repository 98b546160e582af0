#pragma once

#include "cargo/core/cargo.h"
#include "cargo/logistics_centre/logistics_centre.h"
#include "engine/binding/context_holder.h"
#include "playfield/segments/inbound_segment.h"
#include "playfield/segments/segment_controller.h"
#include "playfield/segments/train_segment.h"
#include "state/model/enumerations.h"
#include "support/fixtures.h"
#include "support/game_test.h"

namespace quayvale::location_ui {
class FloatingMessageOverlayMV;
}

namespace quayvale::test {

/// The game without its tutorial, for tests that need a part of a location standing, or a location's screens, and do
/// not care how it was earned. `StartFromTheLateGame` gives one in which everything is built.
class BuiltUpTest : public GameTest {
protected:
    BuiltUpTest() { SkipTutorial(); }

    /// For the next `Boot`: the game of a player who has built up all three locations.
    void StartFromTheLateGame() { CopyLateGame(dataFolder.Path()); }

    /// The location's first segment of this kind.
    template <class T>
    T& Segment(int location = 0) const {
        for (playfield::ISegment* segment : Get<playfield::ISegmentController>(location).Segments()) {
            if (auto* found = dynamic_cast<T*>(segment)) {
                return *found;
            }
        }
        throw std::out_of_range("The location has no such segment");
    }

    /// The location's segment of this type.
    template <class T = playfield::ISegment>
    T& Segment(state::SegmentType type, int location = 0) const {
        T* segment = Get<playfield::ISegmentController>(location).template GetSegmentByType<T>(type);
        return segment != nullptr ? *segment : throw std::runtime_error("No " + EnumName(type) + " segment is placed");
    }

    playfield::IInboundSegment& Yard(int location = 0) const { return Segment<playfield::IInboundSegment>(location); }
    cargo::ILogisticsCentre& Centre(int location = 0) const { return Segment<cargo::ILogisticsCentre>(location); }
    playfield::ITrainSegment& Station(int location = 0) const { return Segment<playfield::ITrainSegment>(location); }

    /// Gives the player the price of the seller's first offer and tries to buy it. Answers whether that worked.
    bool TryBuyFrom(const state::IOfferProvider& seller);
    void BuyFrom(const state::IOfferProvider& seller);
    /// Unlocks the centre and buys its first platform.
    void StartCentre(int location = 0);
    /// Unlocks the station and buys its first track.
    void StartStation(int location = 0);

    void LookAt(const playfield::ISegment& segment, int location = 0);
    /// Runs the transfer that a drop would, without the drag.
    void Move(const cargo::CargoPtr& cargo, cargo::ICargoReceiver& receiver, state::DragType dragType);
    /// Starts a booster that runs for this long.
    void StartBooster(state::BoosterType type, double multiplier, double seconds);

    /// Presses the button, and waits for whatever it opens to come to rest.
    void PressAndSettle(std::string_view name) const;

    /// The first context of this class that a screen of the location holds, shown or not.
    template <class T>
    T& ContextOf(int locationIndex = 0) const {
        const SceneObject& root = Location(locationIndex).GetContextView();
        for (const ContextHolder* holder : root.GetComponentsInChildren<ContextHolder>(Inactive::Include)) {
            if (const auto context = holder->ContextAs<T>()) {
                return *context;
            }
        }
        throw std::logic_error(fmt::format("No screen has a {}", TypeName<T>()));
    }

    /// What the first location pays rises over the point that paid it, on this overlay.
    location_ui::FloatingMessageOverlayMV& Payouts() const;
    /// Where the payouts on screen are shown, the oldest first.
    std::vector<Rect> ShownPayouts() const;
};

} // namespace quayvale::test
