/*
 * Puts the loading screen and its camera on screen and animates the bar. Progress signals only
 * move a target; GUIView updates the screen every frame, and the bar then creeps towards that
 * target. The enable and disable signals of the context switch the views' objects on and off.
 */
#include "state/startup/loading_views.h"

#include "engine/assets/registry.h"
#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/binding/binding_function.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/time.h"
#include "framework/canvas/canvas_factory.h"
#include "framework/input/input_state.h"
#include "shell/gui/gui_controllers.h"
#include "state/startup/loading_signals.h"

namespace quayvale::state {

namespace {

/// The loading bar, which runs after the reported progress and never jumps. A development build also shows the first
/// error that is logged.
class LoadingScreenMV final : public CanvasMV {
public:
    void PostConstruct() override {
        _progressed->AddListener(this, [this](float progress) { _targetProgress = progress; });
        _errorLogEnabled = Application::Current().IsDevelopmentBuild();
        if (_errorLogEnabled) {
            Log::MessageLogged().Subscribe(this, &LoadingScreenMV::CaptureFirstError);
        }
    }

    void ModelUpdate(float deltaTime) override {
        // The clamp keeps a long frame from making the bar leap: after a stall of half a second it
        // still moves by 0.02 at most. Filling it from empty therefore takes about 50 frames or
        // more, or about 7 in the editor, where a step can reach 0.16.
        const float step = Clamp(deltaTime, 0.0f, LongestStep) * (Application::Current().IsEditor() ? EditorSpeed : 1);
        const float progress = MoveTowards(_loadingProgress, _targetProgress, step);
        // The text is formatted and the properties are written only when the value moves.
        if (progress != _loadingProgress()) {
            _loadingProgressionString = FormatNumber(progress, "P0", ShownNumbers::Culture());
            _loadingProgress = progress;
        }
        // Compared with a value just under 1, so that rounding in the summed steps can't hold the
        // signal back.
        if (progress > FullBar) {
            _animationCompleted->Dispatch();
        }
    }

private:
    static constexpr float LongestStep = 0.02f;
    static constexpr float EditorSpeed = 8;
    static constexpr float FullBar = 0.9999f;
    /// Makes the first frame count as a change.
    static constexpr float JustBelowEmpty = -0.00001f;

    void CaptureFirstError(const LogEntry& entry) {
        // An empty string means that no error has been kept yet; later errors leave the first one
        // in place.
        if (entry.level >= LogLevel::Error && Enabled() && _firstErrorString().empty()) {
            _firstErrorString = entry.message + '\n' + entry.trace;
        }
    }

    Property<float> _loadingProgress{this, "LoadingProgress", JustBelowEmpty};
    Property<std::string> _loadingProgressionString{this, "LoadingProgressionString"};
    Property<std::string> _firstErrorString{this, "FirstErrorString"};
    Property<bool> _errorLogEnabled{this, "ErrorLogEnabled"};
    Inject<LoadingSequenceProgressedSignal> _progressed{this};
    Inject<LoadingAnimationCompletedSignal> _animationCompleted{this};
    float _targetProgress = 0;
};

const ComponentType<LoadingScreenMV> loadingScreenType;

} // namespace

void LoadingView::OnCreated() {
    _contextEnabled->AddListener(this, [this] { Object().SetActive(true); });
    _contextDisabled->AddListener(this, [this] { Object().SetActive(false); });
}

void CameraView::OnCreated() {
    LoadingView::OnCreated();
    Resources::RequireTemplate("LoadingScreen/Camera").Instantiate(&Object(), Keep::WorldPose);
    // The camera stays off until the enable signal arrives, for which the base class has already
    // registered the listener.
    Object().SetActive(false);
}

void GUIView::OnCreated() {
    LoadingView::OnCreated();
    _loadingScreen = CanvasFactory::BuildOverlay<LoadingScreenMV>(&Object());
}

void GUIView::OnFrame() {
    // Popups get their input before the loading screen is updated, and even when there is no
    // screen.
    _popups->UpdateInput(_input->ReadInput(Time::Delta()));
    if (_loadingScreen) {
        _loadingScreen->Update(Time::Delta());
    }
}

} // namespace quayvale::state
