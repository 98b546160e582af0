#pragma once

#include "engine/core/ticks.h"
#include "engine/ui/ui_event.h"
#include "shell/gui/screens.h"

namespace quayvale::inline engine {
class Animator;
class Text;
} // namespace quayvale::inline engine

namespace quayvale::shell {

class ITimerController;
class ITimerModel;
class NoticePlacement;
struct PopupDefaultContext;

/// Completes when its `PopupClosableContext` is closed.
class PopupClosableMV final : public PopupMV {
public:
    void Initialize(const ContextPtr& context) override;
};

/// Completes on either answer of its `PopupPromptContext`, after the requester has heard it. A tap on a link in its
/// text opens the link's address.
class PopupPromptMV final : public PopupMV, public IUiEventHandler {
public:
    void Describe(Fields& fields) override;
    void Initialize(const ContextPtr& context) override;

    bool Handles(UiEvent event) const override { return event == UiEvent::Click; }
    void OnUiEvent(UiEvent event, PointerEventData& pointer) override;

private:
    Handle<Text> _text;
};

/// A notice that goes by itself, a second after the player's second tap, or when it is withdrawn. It does none of these
/// unless its context is a `PopupDefaultContext`. Its time counts from when it is seen: while it waits unseen for a
/// place, its news is yet to be told.
class PopupSelfClosingMV final : public PopupMV {
public:
    void Describe(Fields& fields) override;
    void Initialize(const ContextPtr& context) override;
    void ModelUpdate(float deltaTime) override;

    void Close();

private:
    void OnDisabled() override;
    void PlayClosing();
    void StartCountdown();

    Inject<ITimerController> _timerController{this};
    Inject<IViewRegistry> _viewRegistry{this};
    Handle<Animator> _animator;
    std::shared_ptr<PopupDefaultContext> _context;
    float _secondsToClose = 3;
    std::shared_ptr<ITimerModel> _closeTimer;
    std::shared_ptr<ITimerModel> _animationTimer;
    const NoticePlacement* _placement = nullptr;
    int _tapsToSkip = 0;
    bool _isClosing = false;
    bool _wasUpdated = false;
};

} // namespace quayvale::shell
