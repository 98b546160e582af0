/*
 * Builds one HUD button context for each reason, relights them when the issue state changes, and
 * on a tap finds a segment for that reason and sends the camera there. An overlay, created once
 * the buttons exist, floats a marker over each registered view that shows a warning. The two share
 * the button contexts: the mediator writes IsIssueButtonActive, and the overlay combines it with
 * the camera's segment type at each update to write IsIssueButtonShown.
 */
#include "cargo/issues/cargo_issue_mediator.h"

#include "cargo/issues/station_jams.h"
#include "cargo/logistics_centre/logistics_centre.h"
#include "engine/assets/registry.h"
#include "engine/assets/resources.h"
#include "playfield/camera/camera.h"
#include "playfield/segments/segment_controller.h"
#include "playfield/segments/segment_mediator.h"
#include "playfield/segments/train_segment.h"
#include "shell/gui/gui_parameters.h"
#include "shell/gui/view_registry.h"
#include "state/model/enumerations.h"

namespace quayvale::cargo {
namespace {

constexpr const char* OverlayPath = "OverlayPrefabs/CargoIssueOverlayMV";
constexpr std::string_view ContainerIcon = "GUI/Icons/Warnings/Icon_Indicator_Container";
constexpr std::string_view CrateIcon = "GUI/Icons/Warnings/Icon_Indicator_Crate";
constexpr std::string_view CraneIdleIcon = "GUI/Icons/Warnings/Icon_Crane_Idle";
constexpr std::string_view BottleneckIcon = "GUI/Icons/Warnings/Icon_Bottleneck";

constexpr float CameraMoveSeconds = 1.5f;

// TrainCargoProvider and CargoTransferConveyor both fall through to the bottleneck icon here,
// although their HUD buttons carry the container icon.
std::string_view MarkerIconFor(CargoIssueReason reason) {
    if (reason == CargoIssueReason::CraneIdle) {
        return CraneIdleIcon;
    }
    return reason == CargoIssueReason::CargoStorage ? CrateIcon : BottleneckIcon;
}

struct CargoIssueMarkerContext final : CargoIssueButtonContext {
    Handle<IIssuableView> IssuableView;
    Property<Vec2> ScreenPosition{this, "ScreenPosition"};
};

/// Floats a marker over everything on the playfield that warns of a bottleneck. While the camera is on a logistics
/// centre, these take the place of the HUD's buttons about it.
class CargoIssueOverlayMV final : public shell::OverlayMV {
public:
    void ModelUpdate(float /*deltaTime*/) override {
        for (IIssuableView* view : _viewRegistry->GetViews<IIssuableView>()) {
            CargoIssueMarkerContext& marker = MarkerOf(view);
            marker.IsIssueButtonActive = view->IsWarningShown();
            if (marker.IsIssueButtonActive) {
                marker.ScreenPosition = _camera->WorldToScreenSpace(view->WarningWorldPosition());
            }
        }
        const bool isOnCentre = _camera->CurrentSegmentTypePointingTo() == state::SegmentType::LogisticsCentre;
        for (const auto& button : _mediator->ButtonContexts()) {
            // TrainCargoProvider is left out because its trouble lies at a station, so its button
            // stays even while the camera is on a centre.
            const bool hasMarkerInView = isOnCentre && button->IssueReason != CargoIssueReason::TrainCargoProvider;
            // The active flag is left as it is, so when the camera leaves the centre the button
            // returns at the next update without a new signal.
            button->IsIssueButtonShown = button->IsIssueButtonActive && !hasMarkerInView;
        }
    }

private:
    // Looks a view's marker up by identity and makes it at the first request. Reason and icon are
    // read just that once, so a view has to keep the same IssueReason for as long as its marker is
    // used.
    CargoIssueMarkerContext& MarkerOf(IIssuableView* view) {
        const auto found =
            std::ranges::find_if(_markers, [view](const auto& marker) { return marker->IssuableView == view; });
        if (found != _markers.end()) {
            return **found;
        }
        const auto marker = std::make_shared<CargoIssueMarkerContext>();
        marker->IssuableView = view;
        marker->IssueReason = view->IssueReason();
        marker->IssueButtonSprite = Resources::LoadSprite(MarkerIconFor(marker->IssueReason));
        _markers.Add(marker);
        return *marker;
    }

    Inject<ICargoIssueMediator> _mediator{this};
    Inject<shell::IViewRegistry> _viewRegistry{this};
    Inject<playfield::ICameraController> _camera{this};

    Collection<std::shared_ptr<CargoIssueMarkerContext>> _markers{this, "Markers"};
};

const ComponentType<CargoIssueOverlayMV> cargoIssueOverlayType;

} // namespace

// The order of the AddButton calls is the order of priority, because UpdateContext lights the
// first button whose reason is active.
void CargoIssueMediator::PostConstruct() {
    AddButton(CargoIssueReason::TrainCargoProvider, ContainerIcon);
    AddButton(CargoIssueReason::CargoStorage, CrateIcon);
    AddButton(CargoIssueReason::CargoTransferConveyor, ContainerIcon);
    AddButton(CargoIssueReason::CraneIdle, CraneIdleIcon);
    _stateChanged->AddListener(this, &CargoIssueMediator::UpdateContext);
    _createOverlay->Dispatch(shell::MakeOverlay<CargoIssueOverlayMV>(nullptr, OverlayPath));
}

void CargoIssueMediator::AddButton(CargoIssueReason reason, std::string_view iconPath) {
    const auto button = std::make_shared<CargoIssueButtonContext>();
    button->IssueReason = reason;
    button->IssueButtonSprite = Resources::LoadSprite(iconPath);
    button->IsIssueButtonInteractable = true;
    button->IssueOnClickSelected.Subscribe(this, [this, reason] { ShowTrouble(reason); });
    _buttonContexts.Add(button);
}

// Lights at most one button. With CargoStorage and CraneIdle both active, the CargoStorage button
// comes first and lights, and the CraneIdle one stays dark until the other clears. A reason listed
// twice counts the same as one listed once.
void CargoIssueMediator::UpdateContext() {
    bool isOneLit = false;
    for (const auto& button : _buttonContexts) {
        const bool isLit = !isOneLit && std::ranges::count(_issueController->ActiveIssues(), button->IssueReason) > 0;
        button->IsIssueButtonActive = isLit;
        isOneLit |= isLit;
    }
}

void CargoIssueMediator::ShowTrouble(CargoIssueReason reason) {
    const playfield::ISegment* segment = reason == CargoIssueReason::TrainCargoProvider
                                             ? FindJammedStation()
                                             : FindCentre(reason == CargoIssueReason::CraneIdle);
    const auto views = _segmentViews->SegmentMediators();
    const auto view = std::ranges::find(views, segment, &playfield::ISegmentMediator::SegmentModel);
    // The null test matters even when the search finds something, since a null segment would match
    // a mediator whose SegmentModel is null.
    if (segment != nullptr && view != views.end()) {
        _forceCameraPosition->Dispatch(*view, CameraMoveSeconds, true, true);
    }
}

const playfield::ISegment* CargoIssueMediator::FindJammedStation() const {
    for (const auto& group : _segmentController->SegmentGroups()) {
        // The test for empty has to come first: AreAllJammed is true for no stations, and front()
        // of an empty vector is undefined. One unlocked station with room is enough to pass the
        // group over.
        if (const auto stations = UnlockedStations(group); !stations.empty() && AreAllJammed(stations)) {
            return stations.front();
        }
    }
    return nullptr;
}

const playfield::ISegment* CargoIssueMediator::FindCentre(bool withIdleCrane) const {
    for (const playfield::ISegment* segment : _segmentController->Segments()) {
        const auto* centre = dynamic_cast<const ILogisticsCentre*>(segment);
        // Without withIdleCrane the first centre will do; with it, centres whose crane is busy are
        // passed over.
        if (centre != nullptr && (!withIdleCrane || centre->IsCargoCraneIdle())) {
            return centre;
        }
    }
    return nullptr;
}

} // namespace quayvale::cargo
