/*
 * Creates the camera from a template, poses it by the active preset, moves it until the preset's
 * width fits the screen, and passes input and flights on to a `CameraMovementProcessor`. The
 * signals are subscribed in `PostConstruct`, but the camera and the processor exist only from
 * `Initialize` on, so handlers such as `UpdateLimits` return early until then. `Update` watches
 * the screen size and refits when it changes. A fit moves the camera and so changes what it sees,
 * which is why the movement zone is worked out from the camera after the fit.
 */
#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "playfield/camera/camera_composition.h"
#include "playfield/camera/camera_configuration.h"
#include "playfield/camera/camera_movement_processor.h"
#include "playfield/camera/camera_segment_position.h"
#include "playfield/location/location_mediator.h"
#include "playfield/segments/segment.h"
#include "playfield/segments/segment_mediator.h"
#include "shell/gui/view_registry.h"
#include "state/model/game_state.h"

#include <algorithm>

namespace quayvale::playfield {
namespace {

using state::CameraMovementState;

constexpr std::string_view CameraTemplatePath = "Playfield/Camera/Main Camera";
constexpr float StartX = 13.0486f;

// A preset 20 wide is fitted to 54 units on a screen at least as wide as it is high, and to 20 on
// an upright one.
constexpr float LandscapeWidthFactor = 2.7f;
constexpr float RoomAboveGround = 3;
constexpr float RoomBelowGround = 8;

// How far the view may reach beyond the two ends of the row, along its middle.
constexpr float LeftOverhang = 2;
constexpr float RightOverhang = 0.5f;
// How far at most the foot of the view, which perspective narrows, may cut into the left end of the row: the first
// lane and its number lie there.
constexpr float LeftFootInset = 1.5f;
/// A camera that has moved less than this since it was fitted has not been moved by the player.
constexpr float StillWithin = 0.001f;

// A segment's position is taken as its left edge: at x 26 with a width of 26, the middle is 39.
float MiddleOf(const ISegmentMediator& segment) {
    return segment.Position().x + segment.WidthX() / 2;
}

/// Creates a location's camera, fits its preset to the screen and tells its movement where the row ends.
class CameraController final : public ICameraController, public Injectable {
public:
    void PostConstruct() override {
        // `_activePreset` may point into this vector, so it is filled once, here, and must not be
        // resized or replaced while a preset is active.
        _presets = _configuration->CameraPresets();
        _movementTypes = _configuration->AvailableCameraMovementTypes();
        _changePreset->AddListener(this, &CameraController::SetActivePreset);
        _segmentsPositionsChanged->AddListener(this, &CameraController::UpdateLimits);
        _forcePosition->AddListener(this, &CameraController::MoveToSegment);
    }

    void Initialize() override {
        // The camera comes first: `SetX` and the processor, which keeps a reference to its object,
        // both need it.
        _camera = &Resources::RequireTemplate(CameraTemplatePath).Instantiate<Camera>(_contextRoot.Get());
        // This x lasts only if there are no stops; otherwise `FitPreset` puts the camera on the
        // leftmost one.
        SetX(StartX);
        // Handing over a function instead of a list means that each call reads the markers
        // registered at that moment.
        _movement.emplace(*_camera, *_configuration, [this] { return Stops(); });
        SetActiveMovementType(SavedMovementType());
        UpdateLimits(_locationMediator->LocationDimensions());

        // Names for four presets with another column of three rows give three presets: the error
        // is logged, and the first preset is still used.
        if (_presets.empty() || _presets.size() < _configuration->PresetNames.size()) {
            Log::Error("CameraController: only {} of the {} presets are complete", _presets.size(),
                       _configuration->PresetNames.size());
        }
        if (!_presets.empty()) {
            SetActivePreset(&_presets.front());
        }
    }

    void Update(float deltaTime) override {
        if (!_movement) {
            return;
        }
        _movement->Update(deltaTime);
        const Vec2 screenSize = Application::Current().ScreenSize();
        // The new size is stored in the same step as the comparison. The first size that differs
        // from zero finds `before` at zero, which marks the first fit.
        if (const Vec2 before = std::exchange(_lastScreenSize, screenSize); before != screenSize) {
            Refit(before == Vec2{});
        }
    }

    void UpdateInput(IInputState& input) override {
        if (_movement) {
            _movement->UpdateInput(input);
        }
    }

    std::span<const CameraPreset> Presets() const override { return _presets; }
    const CameraPreset* ActivePreset() const override { return _activePreset; }
    std::span<const CameraMovementType> AvailableMovementTypes() const override { return _movementTypes; }
    Camera* GetCurrentCamera() const override { return _camera.Get(); }

    CameraMovementType ActiveMovementType() const override {
        return _movement ? _movement->ActiveMovementType() : CameraMovementType::None;
    }

    // Choosing the type already in use neither writes the setting nor sends the signal.
    void SetActiveMovementType(CameraMovementType type) override {
        if (!_movement || type == ActiveMovementType()) {
            return;
        }
        _movement->SetActiveMovementType(type);
        _gameState->UserSettingsState.CameraMovement =
            type == CameraMovementType::Swipe ? CameraMovementState::Swipe : CameraMovementState::Free;
        _movementTypeChanged->Dispatch();
    }

    // Goes by the camera's own x, not by the ground in the middle of its view. With middles at 13
    // and 39, a camera at 25 is 12 and 14 away, so the first is chosen; on a tie the earlier
    // segment wins. The check for an empty list is needed because `std::ranges::min` requires at
    // least one element.
    ISegmentMediator* CurrentSegmentPointingTo() const override {
        const auto segments = _locationMediator->SegmentMediators();
        if (segments.empty() || !_camera) {
            return nullptr;
        }
        const float x = CameraPosition().x;
        return std::ranges::min(segments, {}, [x](const auto* segment) { return std::abs(MiddleOf(*segment) - x); });
    }

    // `None` covers three cases: no camera yet, no segments, and a segment mediator without a
    // model.
    state::SegmentType CurrentSegmentTypePointingTo() const override {
        const ISegmentMediator* view = CurrentSegmentPointingTo();
        const ISegment* segment = view != nullptr ? view->SegmentModel() : nullptr;
        return segment != nullptr ? segment->SegmentType() : state::SegmentType::None;
    }

    // From here to `ScreenPointToRay` the camera is used without a check, so these calls are valid
    // only after `Initialize`.
    Vec3 CameraPosition() const override { return _camera->Object().Position(); }
    Vec3 ScreenToWorldSpace(const Vec3& point) const override { return _camera->ScreenToWorldPoint(point); }
    Vec2 WorldToScreenSpace(const Vec3& point) const override { return Vec2(_camera->WorldToScreenPoint(point)); }
    Vec3 ViewportToWorldSpace(const Vec3& point) const override { return _camera->ViewportToWorldPoint(point); }
    Vec3 WorldSpaceToViewportSpace(const Vec3& point) const override { return _camera->WorldToViewportPoint(point); }
    Vec3 ViewportToScreenSpace(const Vec3& point) const override { return _camera->ViewportToScreenPoint(point); }
    Ray ScreenPointToRay(const Vec2& point) const override { return _camera->ScreenPointToRay(point); }
    std::optional<CameraView> CurrentView() const override {
        if (!_camera) {
            return std::nullopt;
        }
        return CameraView{_camera->Object().Position(), _camera->Object().Rotation(),
                          _camera->orthographic,        _camera->fieldOfView,
                          _camera->orthographicSize,    Application::Current().ScreenSize()};
    }

private:
    // Keeps the pointer, so the preset must outlive its use here. Presets are compared by address.
    void SetActivePreset(const CameraPreset* preset) {
        if (preset == nullptr || preset == _activePreset || !_camera) {
            return;
        }
        _activePreset = preset;
        _camera->orthographic = preset->IsOrthographic;
        _camera->orthographicSize = preset->OrthographicSize;
        // The rotation must be set before the fit, which moves the camera along its forward
        // direction and measures the ground through its view.
        _camera->Object().SetLocalEulerAngles({preset->RotationX, preset->RotationY, CameraRoll});
        FitPreset();
        _presetChanged->Dispatch();
    }

    void FitPreset() {
        if (_activePreset == nullptr) {
            return;
        }
        SceneObject& object = _camera->Object();
        // Height and depth go back to the preset's own values, because the last fit moved the
        // camera away from them. Without this, the result would depend on the fits before it.
        object.SetLocalPosition({object.LocalPosition().x, _activePreset->PositionY, _activePreset->PositionZ});
        // Moving an orthographic camera does not change how much it sees.
        if (!_activePreset->IsOrthographic) {
            DollyUntilSeeing(_activePreset->VisibleAreaWidth * WidthFactor());
        }
        // The fit may also have shifted x if the view is turned sideways; the leftmost stop sets
        // it anew. Without stops, x stays where the fit left it.
        if (const std::vector<float> stops = Stops(); !stops.empty()) {
            SetX(std::ranges::min(stops));
        }
        // Read before the near plane changes, since the result includes that plane's distance. The
        // planes only ever widen: with the near plane at 10, a distance of 12 brings it in to 9,
        // while a distance of 60 leaves it at 10.
        const float distance = GroundDistance();
        _camera->nearClipPlane = std::min(_camera->nearClipPlane, distance - RoomAboveGround);
        _camera->farClipPlane = std::max(_camera->farClipPlane, distance + RoomBelowGround);
    }

    /// The first fit starts at the row's first stop; a window resized later, or a phone turned, keeps in the middle of
    /// the view what the player was looking at. Where a wider view would look past the row's end, the camera stops
    /// short of it, but the place is kept for the next turn: turned back, the player sees what they left.
    void Refit(bool isFirst) {
        // Must be read before `FitPreset`, which moves the camera.
        const std::optional<float> looked = isFirst ? std::nullopt : PlaceToKeep();
        FitPreset();
        // Shifts the camera by the gap between the old and new middle. If the fit leaves it at x
        // 11 looking at 13 and the player had looked at 40, it goes to 11 + 40 - 13 = 38.
        if (const std::optional<float> looks = GroundXInTheMiddle(); looked && looks) {
            SetX(CameraPosition().x + *looked - *looks);
        }
        // The new width gives a new zone, and only then can the camera be held inside it.
        UpdateLimits(_locationMediator->LocationDimensions());
        _movement->KeepInsideZone();
        // Stores the wanted place beside the x where the camera really stopped. If the player
        // looked at 5 but the zone held the camera at 15, the pair is 5 and 15: while the camera
        // stays at 15 the next fit aims for 5 again, and after a drag to 16 it takes the ground
        // then in the middle.
        const std::optional<float> place = looked ? looked : GroundXInTheMiddle();
        _keptPlace = place ? std::optional(KeptPlace{*place, CameraPosition().x}) : std::nullopt;
    }

    /// What the player chose to look at: the place kept at the last fit, unless the camera has moved since.
    std::optional<float> PlaceToKeep() const {
        if (_keptPlace && std::abs(_keptPlace->cameraX - CameraPosition().x) < StillWithin) {
            return _keptPlace->groundX;
        }
        return GroundXInTheMiddle();
    }

    float WidthFactor() const { return _camera->Aspect() >= 1 ? LandscapeWidthFactor : 1; }

    // Seeing too much moves the camera forward, too little moves it back. At most 5001 steps of
    // 0.1 are taken, about 500 units, after which it stays where it is. The tolerance equals the
    // step, so a step that changed the width by more than 0.2 could jump over the target and back
    // until the steps run out.
    void DollyUntilSeeing(float width) {
        SceneObject& object = _camera->Object();
        for (int step = 0; step < MostFitSteps; ++step) {
            const float excess = VisibleWidth() - width;
            if (std::abs(excess) <= FitStep) {
                return;
            }
            object.SetPosition(object.Position() + object.Forward() * std::copysign(FitStep, excess));
        }
    }

    /// Along the middle of the view.
    float GroundDistance() const {
        // The ground is the level plane through the origin. If the ray does not meet it, the
        // result is just the near plane's distance.
        const Ray ray = _camera->ViewportPointToRay(Vec2(0.5f));
        return ray.DistanceToPlane({}, UpAxis).value_or(0) + _camera->nearClipPlane;
    }

    // Measured between the left and right edges at half height, along x only. The absolute value
    // makes it irrelevant which edge has the greater x.
    float VisibleWidth() const {
        const float depth = GroundDistance();
        return std::abs(ViewportToWorldSpace({1, 0.5f, depth}).x - ViewportToWorldSpace({0, 0.5f, depth}).x);
    }

    // For a row from 0 to 100 and a visible width of 20, `leftmost` is 10 and `travel` 80, so the
    // zone runs from 8 to 90.5. A foot reaching 6 left of the camera lowers the left limit to 0 +
    // 1.5 + 6 = 7.5. In a row narrower than the view `travel` is 0, and the left limit still lies
    // below the right one, as clamping needs.
    void UpdateLimits(const Rect& row) {
        if (!_movement) {
            return;
        }
        const float visibleWidth = VisibleWidth();
        const float leftmost = row.min.x + visibleWidth / 2;
        const float travel = std::max(row.Size().x - visibleWidth, 0.0f);
        float left = leftmost - LeftOverhang;
        if (const std::optional<float> foot = GroundReachLeftOfCamera({0, 0})) {
            left = std::min(left, row.min.x + LeftFootInset + *foot);
        }
        _movement->SetMovementZone(left, leftmost + travel + RightOverhang);
    }

    /// How far left of the camera this point of the view meets the ground.
    std::optional<float> GroundReachLeftOfCamera(const Vec2& viewportPoint) const {
        const Ray ray = _camera->ViewportPointToRay(viewportPoint);
        const std::optional<float> distance = ray.DistanceToPlane({}, UpAxis);
        // A camera at 20 whose ray lands at 14 gives 6; a landing to its right gives a negative
        // number. A ray that misses the ground gives nothing, and `UpdateLimits` then uses the
        // overhang alone.
        return distance ? std::optional(CameraPosition().x - ray.PointAt(*distance).x) : std::nullopt;
    }

    std::optional<float> GroundXInTheMiddle() const {
        const std::optional<float> reach = GroundReachLeftOfCamera(Vec2(0.5f));
        return reach ? std::optional(CameraPosition().x - *reach) : std::nullopt;
    }

    // Height and depth stay as the fit left them; only x changes.
    void MoveToSegment(ISegmentMediator* segment, float seconds, bool animate, bool lockInteractions) {
        if (segment == nullptr || !_movement) {
            return;
        }
        const Vec3 position = CameraPosition();
        _movement->MoveCamera({MiddleOf(*segment), position.y, position.z}, seconds, animate, lockInteractions);
    }

    // Does not apply the movement zone; `Refit` calls `KeepInsideZone` afterwards for that.
    void SetX(float x) {
        const Vec3 position = CameraPosition();
        _camera->Object().SetPosition({x, position.y, position.z});
    }

    std::vector<float> Stops() const {
        std::vector<float> stops;
        for (const CameraSegmentPosition* marker : _viewRegistry->GetViews<CameraSegmentPosition>()) {
            stops.push_back(marker->Object().Position().x);
        }
        return stops;
    }

    // A saved type that is not on offer, or none saved, gives the first available one: with
    // `Swipe` saved and only `Free` offered, the result is `Free`. `front()` relies on the
    // configuration's list never being empty.
    CameraMovementType SavedMovementType() const {
        const CameraMovementState saved = _gameState->UserSettingsState.CameraMovement;
        const auto type = saved == CameraMovementState::Swipe ? CameraMovementType::Swipe : CameraMovementType::Free;
        const bool isUsable = saved != CameraMovementState::None && std::ranges::count(_movementTypes, type) > 0;
        return isUsable ? type : _movementTypes.front();
    }

    Inject<shell::IViewRegistry> _viewRegistry{this};
    Inject<state::IGameState> _gameState{this};
    Inject<const CameraConfiguration> _configuration{this};
    Inject<SceneObject> _contextRoot{this, ContextKeys::CONTEXT_VIEW};
    Inject<LocationMediator> _locationMediator{this};
    Inject<SegmentsPositionsChangedSignal> _segmentsPositionsChanged{this};
    Inject<CameraPresetChangedSignal> _presetChanged{this};
    Inject<CameraMovementTypeChangedSignal> _movementTypeChanged{this};
    Inject<ChangeCameraPresetSignal> _changePreset{this};
    Inject<ForceCameraPositionToSegmentSignal> _forcePosition{this};

    std::vector<CameraPreset> _presets;
    std::vector<CameraMovementType> _movementTypes;
    Handle<Camera> _camera;
    // Empty until `Initialize`, because the processor cannot be built without a camera.
    std::optional<CameraMovementProcessor> _movement;
    const CameraPreset* _activePreset = nullptr;
    Vec2 _lastScreenSize{};

    /// The ground in the middle of the view that the player looked at, and where the camera stood after the last fit.
    struct KeptPlace {
        float groundX = 0;
        float cameraX = 0;
    };
    // Empty before the first refit, and when the middle of the view misses the ground.
    std::optional<KeptPlace> _keptPlace;
};

} // namespace

void CameraComposition::Compose() {
    // One instance serves all three interfaces, so their users share the same camera and movement
    // state.
    Bind<ICameraController, ICameraTransformationProvider, ICameraMovementHandler>()
        .To<CameraController>()
        .ToSingleton();
}

} // namespace quayvale::playfield
