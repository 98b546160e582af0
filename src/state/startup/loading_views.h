#pragma once

#include "framework/mvc/context_signals.h"
#include "framework/mvc/view.h"

namespace quayvale::inline framework {
class ICanvasFacade;
class IInputModel;
} // namespace quayvale::inline framework

namespace quayvale::shell {
class IPopupGuiController;
}

namespace quayvale::state {

/// Something that is on screen for as long as the game loads.
class LoadingView : public View {
protected:
    void OnCreated() override;

private:
    Inject<ContextEnableSignal> _contextEnabled{this};
    Inject<ContextDisableSignal> _contextDisabled{this};
};

/// The camera behind the loading screen, before any location has one.
class CameraView final : public LoadingView {
private:
    void OnCreated() override;
};

/// Shows the loading screen and, as there is no main loop yet, hands the input to the popups over it.
class GUIView final : public LoadingView {
private:
    void OnCreated() override;
    void OnFrame() override;

    Inject<shell::IPopupGuiController> _popups{this};
    Inject<IInputModel> _input{this};
    std::shared_ptr<ICanvasFacade> _loadingScreen;
};

} // namespace quayvale::state
