/*
 * Plays the guides' messages one at a time. Messages arrive by signal and join a queue; Update
 * picks the first that is neither suspended nor completed, hands it to portrait and bubble through
 * Show, and times it until it expires or is cancelled. The steps share the message objects, so the
 * flags they set here and there take effect at the next Update.
 */
#include "tutorial/module_b/character_messaging_mediator.h"

#include "shell/gui/gui_parameters.h"
#include "tutorial/module_b/character_portrait.h"
#include "tutorial/module_b/speech_bubble.h"

namespace quayvale::tutorial::module_b {

void CharacterMessagingMediator::PostConstruct() {
    _displayMessage->AddListener(this, [this](const Message& message) { _messageQueue.push_back(message); });
    _characters = shell::RequestOverlay<TutorialCharacterMV>(*_createOverlay, *_overlayCreated, nullptr,
                                                             TutorialCharacterMV::Path);
    _bubble = shell::RequestOverlay<SpeechBubbleMV>(*_createOverlay, *_overlayCreated, nullptr, SpeechBubbleMV::Path);
    _bubble->SkipPressed().Subscribe(this, &CharacterMessagingMediator::Skip);
    _locationSwitched->AddListener(this, &CharacterMessagingMediator::OnLocationSwitched);
}

void CharacterMessagingMediator::Update(float deltaTime) {
    const auto next = std::ranges::find_if(
        _messageQueue, [](const Message& message) { return !message->IsSuspended && !message->Completed; });
    Show(next != _messageQueue.end() ? *next : nullptr);
    if (!_activeMessage) {
        TellWhetherSpeaking();
        return;
    }

    // Rounded to whole milliseconds, so a frame of 0.0166 s counts as 17.
    _shownFor += Saturate<Ticks>(std::round(deltaTime * 1000.0)) * TicksPerMillisecond;
    if (_activeMessage->IsSelfCanceled || (_activeMessage->Duration && *_activeMessage->Duration <= _shownFor)) {
        // Set for the step that may still hold the message and wait for its end. The erase uses
        // the iterator found above, so nothing in between may change the queue.
        _activeMessage->Completed = true;
        _messageQueue.erase(next);
        Show(nullptr);
    }
    TellWhetherSpeaking();
}

void CharacterMessagingMediator::Show(const Message& message) {
    if (message == _activeMessage) {
        return;
    }
    if (_activeMessage) {
        _activeMessage->IsBiengDisplayed = false;
    }
    _activeMessage = message;
    _characters->Set(message);
    _bubble->Set(message);
    if (message) {
        message->IsBiengDisplayed = true;
    }
    // A message that was suspended and comes back starts its duration again from zero.
    _shownFor = 0;
}

void CharacterMessagingMediator::Skip() {
    if (_activeMessage) {
        _activeMessage->IsSelfCanceled = true;
    }
}

void CharacterMessagingMediator::OnLocationSwitched(const shell::LocationSwitch& change) {
    if (change.FromLocation != change.ToLocation) {
        _messageQueue.clear();
        Show(nullptr);
        TellWhetherSpeaking();
    }
}

// A message that follows another comes a frame later, or after a pause; the guide goes on speaking meanwhile.
void CharacterMessagingMediator::TellWhetherSpeaking() {
    const bool isSpeaking = std::ranges::any_of(_messageQueue, [](const Message& message) {
        // A pause has no key and does not count by itself, but a line queued behind it does.
        return !message->IsSuspended && !message->Completed && !message->MessageKey.empty();
    });
    if (std::exchange(_isSpeaking, isSpeaking) != isSpeaking) {
        _guideSpeaks->Dispatch(isSpeaking);
    }
}

} // namespace quayvale::tutorial::module_b
