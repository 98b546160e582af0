/*
 * Turns the segments of a location into a row of views. Each time the segments have been arranged,
 * LayOut creates views for those it has not met before, tells all views their place within their
 * kind and announces the row's rectangle. _dimensions doubles as the cursor for this: its right
 * edge is where the next view goes. Update advances the finished views with boosted time.
 */
#include "playfield/location/location_mediator.h"

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "playfield/segments/segment_controller.h"
#include "playfield/segments/segment_mediator.h"
#include "state/boosters/booster_controller.h"
#include "state/config/location_configuration.h"

namespace quayvale::playfield {
namespace {

constexpr std::string_view SegmentViewFolder = "Playfield/Segment Views/";

ISegmentMediator* InstantiateView(const std::string& name, SceneObject& parent) {
    const std::string path = std::string(SegmentViewFolder) + name;
    const Template* source = Resources::LoadTemplate(path);
    if (source == nullptr) {
        Log::Error("SegmentViewProvider: Unable to load Segment view asset at path: {}.", path);
        return nullptr;
    }
    auto* view = source->Instantiate(&parent).GetComponent<ISegmentMediator>();
    // An instance without the component stays under its parent until CreateView destroys it
    // together with the holder.
    if (view == nullptr) {
        Log::Error("SegmentViewProvider: Segment view asset at path: {} is created, but {} component is not found!",
                   path, TypeName<ISegmentMediator>());
    }
    return view;
}

// Relies on CreateView, which keeps no view without a model.
state::SegmentType KindOf(const ISegmentMediator* view) {
    return view->SegmentModel()->SegmentType();
}

} // namespace

void LocationMediator::PostConstruct() {
    _segmentsArranged->AddListener(this, &LocationMediator::LayOut);
}

void LocationMediator::Update(float deltaTime) {
    const float boostedTime = _boosterController->BoostValue(deltaTime, state::BoosterType::RainbowBooster);
    for (ISegmentMediator* view : _segmentMediators) {
        view->OnUpdate(boostedTime);
    }
}

void LocationMediator::LayOut() {
    for (ISegment* segment : _segmentController->Segments()) {
        // Marked as visited before its view is tried, so a segment whose view failed is not tried
        // again at the next arrangement.
        if (std::ranges::count(_visitedSegments, segment) == 0) {
            _visitedSegments.push_back(segment);
            CreateView(*segment);
        }
    }
    OrderViews();
    _positionsChanged->Dispatch(_dimensions);
    if (std::exchange(_isFirstArrangement, false)) {
        ShowFirstTruckYard();
    }
}

void LocationMediator::CreateView(ISegment& segment) {
    SceneObject& holder = SceneObject::Create("Segment: " + EnumName(segment.SegmentType()), _contextView.Get());
    ISegmentMediator* view = InstantiateView(segment.Configuration().SegmentViewAssetName, holder);
    if (view != nullptr) {
        // With widths of 10 and 15, the first view stands at 0, the second at 10, and the row ends
        // at 25.
        view->SetPosition({_dimensions.max.x, 0, 0});
        view->Initialize(segment);
    }
    // A failed view adds no width, so it leaves no gap in the row.
    if (view == nullptr || view->SegmentModel() == nullptr) {
        holder.Destroy();
        return;
    }
    _segmentMediators.push_back(view);
    _dimensions.max.x += view->WidthX();
}

void LocationMediator::OrderViews() {
    std::map<state::SegmentType, int> viewCounts;
    for (ISegmentMediator* view : _segmentMediators) {
        const int number = ++viewCounts[KindOf(view)];
        // Three truck yards become First, Middle and Last, and a lone one is First. All views are
        // numbered again, since a new one turns the former Last into Middle.
        const auto total = std::ranges::count(_segmentController->Segments(), KindOf(view), &ISegment::SegmentType);
        if (number == 1) {
            view->SetOrderInGroup(SegmentOrderInGroup::First);
        } else {
            view->SetOrderInGroup(number == total ? SegmentOrderInGroup::Last : SegmentOrderInGroup::Middle);
        }
    }
}

void LocationMediator::ShowFirstTruckYard() {
    const auto yard = std::ranges::find(_segmentMediators, state::SegmentType::Trucks, KindOf);
    if (yard != _segmentMediators.end()) {
        _forceCameraPosition->Dispatch(*yard, 0, false, false);
    }
}

} // namespace quayvale::playfield
