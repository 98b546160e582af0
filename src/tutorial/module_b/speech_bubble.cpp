/*
 * Fades the bubble in and out around the current message and decides when a tap may skip it. Set
 * swaps the message and restarts its clock; ModelUpdate then derives opacity, touch flags and skip
 * hints from that clock and the frame time.
 */
#include "tutorial/module_b/speech_bubble.h"

#include "engine/animation/tween_animation.h"
#include "engine/assets/registry.h"
#include "engine/ui/graphic.h"

namespace quayvale::tutorial::module_b {
namespace {

// Opacity per second.
constexpr float FadeInSpeed = 12;
constexpr float FadeOutSpeed = 14;
constexpr float HintFadeInSpeed = 6;

constexpr float SecondsUntilSkip = 0.6f;
constexpr float SecondsUntilHint = 1.3f;

const ComponentType<SpeechBubbleMV> speechBubbleType;

// At an opacity of 0.01 or less the object is switched off too.
void SetOpacity(CanvasGroup& group, float opacity) {
    group.alpha = opacity;
    group.Object().SetActive(opacity > 0.01f);
}

} // namespace

void SpeechBubbleMV::Describe(Fields& fields) {
    MessagePanelMV::Describe(fields);
    fields.Required("canvasGroup", _canvasGroup);
    fields.Required("skipIndicator", _skipIndicators);
}

void SpeechBubbleMV::Initialize(const ContextPtr& /*context*/) {
    SetContext(_messengerContext);
    SetOpacity(*_canvasGroup, 0);
}

void SpeechBubbleMV::ModelUpdate(float deltaTime) {
    const float speed = HasText() ? FadeInSpeed : FadeOutSpeed;
    SetOpacity(*_canvasGroup, MoveTowards(_canvasGroup->alpha, HasText() ? 1 : 0, speed * deltaTime));

    _messageUpdateTime += deltaTime;
    // HasText comes first because it guards the null message. A message without a Duration never
    // becomes skippable.
    const bool canSkip = HasText() && _activeMessage->Duration && _messageUpdateTime > SecondsUntilSkip;
    _canvasGroup->interactable = canSkip;
    _canvasGroup->blocksRaycasts = canSkip;

    const bool showsHint = canSkip && _messageUpdateTime > SecondsUntilHint;
    for (const Handle<CanvasGroup>& hint : _skipIndicators) {
        // Hints fade in over 1/6 second but vanish at once when skipping ends.
        SetOpacity(*hint, showsHint ? MoveTowards(hint->alpha, 1, HintFadeInSpeed * deltaTime) : 0);
    }
}

void SpeechBubbleMV::Set(const Message& message) {
    if (std::exchange(_activeMessage, message) == message) {
        return;
    }
    _messageUpdateTime = 0;
    // The old key stays in the context, so the text remains while the bubble fades out.
    if (!HasText()) {
        return;
    }
    const Speaker& speaker = message->Character;
    // From half opacity the fade-in needs only 0.5 / 12, about 0.04 seconds.
    SetOpacity(*_canvasGroup, 0.5f);
    Place(speaker.side,
          speaker.verticalPosition == VerticalPosition::Upper ? PositionType::Top : PositionType::LowerTop);
    _messengerContext->MessageKey = message->MessageKey;
    for (TweenAnimation* tween : Object().GetComponentsInChildren<TweenAnimation>()) {
        tween->Restart();
    }
}

} // namespace quayvale::tutorial::module_b
