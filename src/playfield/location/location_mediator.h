#pragma once

#include "framework/mvc/context_signals.h"
#include "playfield/camera/camera_signals.h"
#include "playfield/location/location_signals.h"
#include "playfield/segments/segment_mediator.h"
#include "playfield/segments/segment_signals.h"

namespace quayvale::inline engine {
class SceneObject;
} // namespace quayvale::inline engine

namespace quayvale::state {
class IBoosterController;
} // namespace quayvale::state

namespace quayvale::playfield {

class ISegmentController;

/// Gives every placed segment a view and lines the views up along x, from 0. Views are never moved in the row, so a
/// segment that is placed during play stands at its right end until the next start.
class LocationMediator final : public ISegmentViews, public Injectable {
public:
    void PostConstruct() override;

    std::span<ISegmentMediator* const> SegmentMediators() const override { return _segmentMediators; }
    const Rect& LocationDimensions() const override { return _dimensions; }

    void Update(float deltaTime);

private:
    void LayOut();
    void CreateView(ISegment& segment);
    void OrderViews();
    void ShowFirstTruckYard();

    Inject<ISegmentController> _segmentController{this};
    Inject<state::IBoosterController> _boosterController{this};
    Inject<SceneObject> _contextView{this, ContextKeys::CONTEXT_VIEW};
    Inject<SegmentsArrangedSignal> _segmentsArranged{this};
    Inject<SegmentsPositionsChangedSignal> _positionsChanged{this};
    Inject<ForceCameraPositionToSegmentSignal> _forceCameraPosition{this};

    std::vector<ISegmentMediator*> _segmentMediators;
    std::vector<const ISegment*> _visitedSegments;
    Rect _dimensions;
    bool _isFirstArrangement = true;
};

} // namespace quayvale::playfield
