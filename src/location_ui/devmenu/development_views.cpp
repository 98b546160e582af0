/*
 * Two components for development use: one copies the amount field's text into the menu's context
 * at each update, the other shows a smoothed frame time and rate. They share no state.
 */
#include "engine/assets/registry.h"
#include "engine/platform/application.h"
#include "engine/platform/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "location_ui/devmenu/development_menu_context.h"
#include "shell/gui/screens.h"

namespace quayvale::location_ui {

namespace {

/// Hands what is typed in the amount field to its context.
class DevelopmentMenuMV final : public shell::MenuMV {
public:
    void Describe(Fields& fields) override { fields.Required("amount", _amount); }
    void Initialize(const ContextPtr& context) override {
        // A context of another type leaves this null, and ModelUpdate then copies nothing.
        _context = std::dynamic_pointer_cast<DevelopmentMenuContext>(context);
    }

    void ModelUpdate(float /*deltaTime*/) override {
        if (_context) {
            _context->Currency = _amount->GetText();
        }
    }

private:
    Handle<TextField> _amount;
    std::shared_ptr<DevelopmentMenuContext> _context;
};

/// Writes the smoothed frame time into the text on its object.
class FpsCounter final : public Component {
private:
    static constexpr float Smoothing = 0.1f;
    static constexpr float FontShareOfScreen = 0.02f;
    static constexpr float MillisecondsPerSecond = 1000;

    void OnFrame() override {
        // Moves a tenth of the way to the newest frame time, which calms the reading. From 0,
        // frames of 20 ms give 2 ms, then 3.8 ms, so the first readings are too low.
        _deltaTime += (Time::UnscaledDelta() - _deltaTime) * Smoothing;
        auto& label = Object().RequireComponent<Text>();
        // The division turns pixels into canvas units: a height of 1080 gives 21.6, rounded to 22,
        // and a scale of 2 makes that 11.
        label.SetFontSize(std::nearbyint(Application::Current().ScreenSize().y * FontShareOfScreen) /
                          Canvas::ScaleFactor());
        label.SetText(FormatText("{0:0.0} ms ({1:0} fps)",
                                 {_deltaTime * MillisecondsPerSecond, _deltaTime > 0 ? 1 / _deltaTime : 0}));
    }

    float _deltaTime = 0;
};

const ComponentType<DevelopmentMenuMV> developmentMenuType;
const ComponentType<FpsCounter> fpsCounterType;

} // namespace

} // namespace quayvale::location_ui
