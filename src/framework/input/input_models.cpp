/*
 * Builds one input state per read from a touch, a list of interpreted actions and the pressed
 * keys. `InputModel::ReadInput` fixes the sequence, and the two models fill in the touch and the
 * actions: one from fingers and gesture recognisers, the other from the mouse, wheel and keys.
 * Both report through `Report`, which appends to a buffer that is cleared at the start of a read.
 */
#include "framework/input/input_models.h"

#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/platform/time.h"

namespace quayvale::inline framework {
namespace {

using Type = InterpretedAction::Type;

namespace fingers {
constexpr float RotationSensitivity = 70;
constexpr float PanSensitivity = 10;
constexpr float ZoomSensitivity = 0.75f;
constexpr float LeastRotationDegrees = 10;
constexpr int FewestPanTouches = 2;
constexpr int MostPanTouches = 5;
constexpr float LeastPanCentimetres = 0.5f;
constexpr TapRecogniser::Settings Tap{.taps = 1, .longestSeconds = 0.5f, .farthestCentimetres = 0.8f};
constexpr TapRecogniser::Settings DoubleTap{.taps = 2, .longestSeconds = 0.5f, .farthestCentimetres = 1};
constexpr Touch NoTouch{.position = {-1000, -1000}, .phase = TouchPhase::Ended};
} // namespace fingers

namespace mouse {
constexpr float RotationSensitivity = 170;
constexpr float PanSensitivity = 100;
constexpr float ZoomSensitivity = 0.3f;
constexpr Ticks ClickDuration = 500 * TicksPerMillisecond;
constexpr float MaxClickPointerDistance = 5;
} // namespace mouse

} // namespace

// Answers the same object each time, so a reference kept from an earlier frame shows the new input
// after this call.
IInputState& InputModel::ReadInput(float deltaTime) {
    const Input& input = Input::Current();
    _interpretedActionBuffer.clear();
    ReportActions(input);
    // The keys are ordered by code, and the range stops before `Mouse0`, so mouse buttons never
    // appear among the pressed keys.
    _keysDown.assign(input.KeysDown().begin(), input.KeysDown().lower_bound(KeyCode::Mouse0));
    _inputState.Set(ReadTouch(input), 0, _interpretedActionBuffer, deltaTime, _keysDown);
    // Input is read even when captured, then replaced with a blank state. The reading keeps the
    // mouse reader's button and position current and clears the tap flags, so a tap made during
    // capture is not reported afterwards.
    if (input.IsCaptured()) {
        _inputState.Set(fingers::NoTouch, 0, {}, deltaTime, {});
        _inputState.SetAsConsumed();
    }
    return _inputState;
}

void InputModel::Report(Type type, float value) {
    _interpretedActionBuffer.push_back({type, value});
}

Touch TouchInputModule::ReadTouch(const Input& input) {
    return input.Touches().empty() ? fingers::NoTouch : input.Touches().front();
}

void TouchInputModule::ReportActions(const Input& input) {
    // The recognisers are made at the first report. `_rotation` stands for the whole set, since
    // `CreateRecognisers` adds them together.
    if (_rotation == nullptr) {
        CreateRecognisers();
    }
    if (input.KeyHeld(KeyCode::Escape)) {
        Report(Type::Escape);
    }
    // Worked out even without a turn, because the pan below tests it: no change gives 0 and lets
    // the pan through, while a change of 1 gives -70 and holds it back.
    const float rotation = _rotation->Change().value_or(0) * -fingers::RotationSensitivity;
    if (_rotation->Change()) {
        Report(Type::Rotation, rotation);
    }
    if (_pinch->Change()) {
        Report(Type::Zoom, *_pinch->Change() * -fingers::ZoomSensitivity);
    }
    // Fingers that turn by a degree in one frame are not panning, though their middle moves.
    if (_pan->Change() && std::abs(rotation) < fingers::RotationSensitivity) {
        Report(Type::Pan, *_pan->Change() * -fingers::PanSensitivity);
    }
    // Reading the flag also clears it, so a tap is reported in one frame only. Several taps since
    // the last report count as one.
    if (std::exchange(_tapped, false)) {
        Report(Type::Click);
    }
    if (std::exchange(_doubleTapped, false)) {
        Report(Type::DoubleClick);
    }
}

void TouchInputModule::CreateRecognisers() {
    using namespace fingers;
    Gestures& gestures = Gestures::Current();
    _rotation = &gestures.Add<RotationRecogniser>(LeastRotationDegrees);
    _pinch = &gestures.Add<PinchRecogniser>();
    _pan = &gestures.Add<PanRecogniser>(FewestPanTouches, MostPanTouches, LeastPanCentimetres);
    // The callbacks only set flags; `ReportActions` turns them into actions at its next run, after
    // the buffer was cleared.
    gestures.Add<TapRecogniser>(DoubleTap).Recognised.Subscribe(this, [this] { _doubleTapped = true; });
    gestures.Add<TapRecogniser>(Tap).Recognised.Subscribe(this, [this] { _tapped = true; });
}

Touch InputMouseToTouchReader::Read(const Input& input) {
    Touch touch{.position = input.PointerPosition(), .phase = TouchPhase::Canceled};
    // The stored position is replaced on each read, so movement is measured from the previous read
    // and not from where the press began.
    const bool hasMoved =
        !NearlyEqual(Vec3(std::exchange(_lastTouchPosition, touch.position), 0), Vec3(touch.position, 0));
    // A press and a release within one frame count as a press, since `PrimaryDown` decides.
    if (input.PrimaryDown() || input.PrimaryUp()) {
        _inputClickDown = input.PrimaryDown();
        touch.phase = _inputClickDown ? TouchPhase::Began : TouchPhase::Ended;
    } else if (_inputClickDown && input.PrimaryHeld()) {
        // Needs a press seen by this reader: a button that was already held at the first read
        // stays `Canceled`.
        touch.phase = hasMoved ? TouchPhase::Moved : TouchPhase::Stationary;
    }
    return touch;
}

void ConsoleInputModel::ReportActions(const Input& input) {
    ReportOpposites(Type::Rotation, input.KeyHeld(KeyCode::Q), input.KeyHeld(KeyCode::E), mouse::RotationSensitivity);
    if (input.KeyHeld(KeyCode::Escape)) {
        Report(Type::Escape);
    }
    ReportOpposites(Type::Pan, input.KeyHeld(KeyCode::R), input.KeyHeld(KeyCode::F), mouse::PanSensitivity);
    // Turning the wheel to a negative value reports a zoom of 0.3, to a positive one -0.3.
    ReportOpposites(Type::Zoom, input.Wheel() < 0, input.Wheel() > 0, mouse::ZoomSensitivity);
    ReportClick(input);
}

// The positive side wins if both are held: Q and E together report a rotation of 170. With
// neither, no action is added, rather than one of 0.
void ConsoleInputModel::ReportOpposites(Type type, bool positive, bool negative, float strength) {
    if (positive || negative) {
        Report(type, positive ? strength : -strength);
    }
}

void ConsoleInputModel::ReportClick(const Input& input) {
    // Comes before the release check, so a press and release within one frame are measured against
    // this press and not an older one.
    if (input.PrimaryDown()) {
        _pointerDownTime = Time::UtcNow();
        _pointerDownPosition = input.PointerPosition();
    }
    if (!input.PrimaryUp()) {
        return;
    }
    // Duration is tested first, so a press of 600 ms is a `DoubleClick` however far the pointer
    // moved. One of 200 ms is a `Click` if the pointer moved 4, and nothing if it moved 8.
    if (Time::UtcNow() - _pointerDownTime >= mouse::ClickDuration) {
        Report(Type::DoubleClick);
    } else if (glm::distance(input.PointerPosition(), _pointerDownPosition) < mouse::MaxClickPointerDistance) {
        Report(Type::Click);
    }
}

} // namespace quayvale::inline framework
