#include "shell/world/location_query.h"

#include "engine/core/log.h"
#include "playfield/segments/segment_controller.h"
#include "shell/world/world_compositions.h"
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
        if (std::ranges::count(_controllers, &controller) == 0) {
            _controllers.push_back(&controller);
        }
    }

    void RemoveSegmentController(ISegmentController& controller) override { std::erase(_controllers, &controller); }

    bool IsLocationLocked(int locationIndex) const override {
        if (locationIndex < 0 || locationIndex >= std::ssize(_controllers)) {
            Log::Error("LocationQuery: Requested Locked state for location index that is not being tracked.");
            return true;
        }
        return std::ranges::all_of(_controllers[locationIndex]->Segments(), [](const ISegment* segment) {
            return segment->SegmentType() == state::SegmentType::Teaser || segment->IsLocked();
        });
    }

    bool TutorialOverlayShouldBeActiveOnWorldMap() const override {
        return _gameState->TutorialPersistentState.TutorialState == state::TutorialState::SwitchLocation &&
               !IsLocationLocked(1);
    }

private:
    Inject<state::IGameState> _gameState{this};
    std::vector<ISegmentController*> _controllers;
};

} // namespace

void LocationComposition::Compose() {
    Bind<ILocationQuery, ILocationLockedQuery>().To<LocationQuery>().ToSingleton().CrossContext();
}

} // namespace quayvale::shell
