/*
 * Ends popups by raising Completed, each kind from its own source. The closable and prompt popups
 * subscribe InvokeCompleted to their context's events. The self-closing one runs one timer for the
 * closing animation and one for completion, which ModelUpdate restarts or Close replaces. In all
 * three, Initialize does this wiring, and skips it for an empty context or one of another type.
 */
#include "shell/gui/popups.h"

#include "engine/animation/animator.h"
#include "engine/assets/registry.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/ui/text.h"
#include "shell/gui/shared_contexts.h"
#include "shell/gui/view_registry.h"
#include "shell/loop/timers.h"
#include "shell/widgets/notice_placement.h"

namespace quayvale::shell {
namespace {

const ComponentType<PopupClosableMV> closableType;
const ComponentType<PopupPromptMV> promptType;
const ComponentType<PopupSelfClosingMV> selfClosingType;

constexpr Ticks ClosingDuration = TicksPerSecond;
constexpr int TapsToClose = 2;

} // namespace

void PopupClosableMV::Initialize(const ContextPtr& context) {
    if (auto* closable = dynamic_cast<PopupClosableContext*>(context.get())) {
        closable->CloseSelected.Subscribe(this, &PopupMV::InvokeCompleted);
        SetContext(context);
    }
}

void PopupPromptMV::Describe(Fields& fields) {
    PopupMV::Describe(fields);
    fields("text", _text);
}

void PopupPromptMV::Initialize(const ContextPtr& context) {
    if (auto* prompt = dynamic_cast<PopupPromptContext*>(context.get())) {
        prompt->Accepted.Subscribe(this, &PopupMV::InvokeCompleted);
        prompt->Declined.Subscribe(this, &PopupMV::InvokeCompleted);
        // CreatePopupCanvas has already set the context for a request from MakePrompt; one from
        // MakePopup gets it here.
        SetContext(context);
    }
}

void PopupPromptMV::OnUiEvent(UiEvent /*event*/, PointerEventData& pointer) {
    if (const std::optional<std::string> link = _text ? _text->LinkAt(pointer.position) : std::nullopt) {
        Application::Current().OpenAddress(*link);
    }
}

void PopupSelfClosingMV::Describe(Fields& fields) {
    PopupMV::Describe(fields);
    fields("secondsToClose", _secondsToClose);
    fields("animator", _animator);
}

void PopupSelfClosingMV::Initialize(const ContextPtr& context) {
    // Comes before the context check, so the removal in OnDisabled has its match even when the
    // rest is skipped.
    _viewRegistry->Register(this);
    _context = std::dynamic_pointer_cast<PopupDefaultContext>(context);
    if (!_context) {
        return;
    }
    if (_animator) {
        _animator->SetTrigger("Open");
    }
    _placement = Object().GetComponentInChildren<NoticePlacement>(Inactive::Include);
    StartCountdown();
    _wasUpdated = false;
}

void PopupSelfClosingMV::StartCountdown() {
    _timerController->DiscardTimer(_closeTimer);
    _timerController->DiscardTimer(_animationTimer);
    // With 3 seconds to close, the closing animation starts at 2 and the popup completes at 3.
    const Ticks duration = SecondsToTicks(_secondsToClose);
    if (_animator) {
        _animationTimer =
            _timerController->AddAndRunTimer(duration - ClosingDuration, {this, &PopupSelfClosingMV::PlayClosing});
    }
    _closeTimer = _timerController->AddAndRunTimer(duration, {this, &PopupMV::InvokeCompleted});
    _tapsToSkip = 0;
}

void PopupSelfClosingMV::ModelUpdate(float /*deltaTime*/) {
    const bool isFirstUpdate = !std::exchange(_wasUpdated, true);
    if (_context && _context->isWithdrawn && !_isClosing) {
        // One withdrawn while it waited goes before its opening has shown anything.
        if (isFirstUpdate) {
            InvokeCompleted();
            return;
        }
        Close();
    }
    // Each update spent waiting starts the time and the tap count afresh, so the notice gets its
    // full duration once placed.
    if (_placement != nullptr && _placement->IsWaiting() && !_isClosing) {
        StartCountdown();
        return;
    }
    // Without a PopupDefaultContext there is no timer, so taps do nothing. The count rises once
    // per update that sees a press: 1, then 2, which closes.
    if (_closeTimer && Input::Current().AnyDown() && ++_tapsToSkip >= TapsToClose) {
        Close();
    }
}

void PopupSelfClosingMV::Close() {
    // A repeated call would otherwise discard the running timer and put completion off by another
    // second.
    if (std::exchange(_isClosing, true)) {
        return;
    }
    _timerController->DiscardTimer(_closeTimer);
    _timerController->DiscardTimer(_animationTimer);
    PlayClosing();
    _closeTimer = _timerController->AddAndRunTimer(ClosingDuration, {this, &PopupMV::InvokeCompleted});
}

void PopupSelfClosingMV::OnDisabled() {
    PopupMV::OnDisabled();
    _viewRegistry->RemoveFromRegistry(this);
}

void PopupSelfClosingMV::PlayClosing() {
    if (_animator) {
        _animator->SetTrigger("Close");
    }
}

} // namespace quayvale::shell
