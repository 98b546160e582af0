/*
 * Keeps the list of segment controllers, one for each location, and answers from it which
 * locations are open. A controller's place in the list is its location index, so the order of
 * adding matters. Each added controller is listened to, and the unlock that opens a location is
 * dispatched as a signal with that index.
 */
#include "shell/world/location_query.h"

#include "engine/core/log.h"
#include "playfield/segments/segment_controller.h"
#include "shell/world/world_compositions.h"
#include "shell/world/world_signals.h"
#include "state/model/game_state.h"

#include <algorithm>

namespace quayvale::shell {
namespace {

using playfield::ISegment;
using playfield::ISegmentController;

class LocationQuery final : public ILocationQuery, public Injectable {
public:
    std::vector<ISegment*> Segments() const override {
        std::vector<ISegment*> segments;
        for (const ISegmentController* controller : _controllers) {
            std::ranges::copy(controller->Segments(), std::back_inserter(segments));
        }
        return segments;
    }

    const std::vector<ISegmentController*>& SegmentControllers() const override { return _controllers; }

    void AddSegmentController(ISegmentController& controller) override {
        // A second add of the same controller would give it two indices and two subscriptions.
        if (std::ranges::count(_controllers, &controller) == 0) {
            _controllers.push_back(&controller);
            controller.SegmentUnlocked().Subscribe(
                this, [this, &controller](ISegment& segment) { OnSegmentUnlocked(controller, segment); });
        }
    }

    // Controllers after the removed one move down by one index.
    void RemoveSegmentController(ISegmentController& controller) override { std::erase(_controllers, &controller); }

    bool IsLocationLocked(int locationIndex) const override {
        if (locationIndex < 0 || locationIndex >= std::ssize(_controllers)) {
            Log::Error("LocationQuery: Requested Locked state for location index that is not being tracked.");
            return true;
        }
        return std::ranges::count_if(_controllers[locationIndex]->Segments(), OpensLocation) == 0;
    }

    bool TutorialOverlayShouldBeActiveOnWorldMap() const override {
        // The tutorial state is tested first, so the lookup of location 1, which logs an error
        // when it is not tracked, runs only in that step.
        return _gameState->TutorialPersistentState.TutorialState == state::TutorialState::SwitchLocation &&
               !IsLocationLocked(1);
    }

private:
    static bool OpensLocation(const ISegment* segment) {
        return segment->SegmentType() != state::SegmentType::Teaser && !segment->IsLocked();
    }

    // Those who wait for a location to open hear of it in the update that opens it, not in one after.
    void OnSegmentUnlocked(const ISegmentController& controller, const ISegment& segment) {
        const auto location = std::ranges::find(_controllers, &controller);
        // The new segment is already counted, so exactly one open segment means that this one
        // opened the location; a second unlock makes it 2 and is passed over. A controller that
        // was removed is not found and dispatches nothing.
        if (location != _controllers.end() && OpensLocation(&segment) &&
            std::ranges::count_if(controller.Segments(), OpensLocation) == 1) {
            _locationOpened->Dispatch(static_cast<int>(location - _controllers.begin()));
        }
    }

    Inject<state::IGameState> _gameState{this};
    Inject<LocationOpenedSignal> _locationOpened{this};
    std::vector<ISegmentController*> _controllers;
};

} // namespace

void LocationComposition::Compose() {
    Bind<ILocationQuery, ILocationLockedQuery>().To<LocationQuery>().ToSingleton().CrossContext();
}

} // namespace quayvale::shell
