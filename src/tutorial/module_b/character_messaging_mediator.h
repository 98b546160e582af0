#pragma once

#include "economy/objectives/objective_signals.h"
#include "shell/app/app_signals.h"
#include "shell/gui/gui_signals.h"
#include "tutorial/core/tutorial.h"
#include "tutorial/module_b/character_message.h"

namespace quayvale::tutorial::module_b {

class SpeechBubbleMV;
class TutorialCharacterMV;

/// Queues what the guides say in one location, and shows the first message that is not suspended.
/// Going to another location drops everything that is still queued.
class CharacterMessagingMediator final : public ITutorialCharacterMediator, public Injectable {
public:
    void PostConstruct() override;
    void Update(float deltaTime) override;

private:
    void Show(const Message& message);
    void Skip();
    void OnLocationSwitched(const shell::LocationSwitch& change);
    void TellWhetherSpeaking();

    Inject<shell::CreateOverlaySignal> _createOverlay{this};
    Inject<shell::OverlayCreatedSignal> _overlayCreated{this};
    Inject<DisplayCharacterMessageSignal> _displayMessage{this};
    Inject<shell::LocationSwitchedSignal> _locationSwitched{this};
    Inject<economy::GuideSpeaksSignal> _guideSpeaks{this};
    Handle<SpeechBubbleMV> _bubble;
    Handle<TutorialCharacterMV> _characters;
    std::vector<Message> _messageQueue;
    Message _activeMessage;
    Ticks _shownFor = 0;
    bool _isSpeaking = false;
};

} // namespace quayvale::tutorial::module_b
