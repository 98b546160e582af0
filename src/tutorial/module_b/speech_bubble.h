#pragma once

#include "tutorial/module_b/character_message.h"

namespace quayvale::inline engine {
class CanvasGroup;
}

namespace quayvale::tutorial::module_b {

/// Shows the text of the current message. It takes touches only while a tap on it would skip the message.
class SpeechBubbleMV final : public MessagePanelMV {
public:
    static constexpr const char* Path = "OverlayPrefabs/SpeechBubbleMV";

    void Describe(Fields& fields) override;
    void Initialize(const ContextPtr& context) override;
    void ModelUpdate(float deltaTime) override;

    void Set(const Message& message);
    Event<>& SkipPressed() { return _messengerContext->SkipSelected; }

private:
    bool HasText() const { return _activeMessage && !_activeMessage->MessageKey.empty(); }

    Handle<CanvasGroup> _canvasGroup;
    std::vector<Handle<CanvasGroup>> _skipIndicators;
    std::shared_ptr<TutorialMessengerContext> _messengerContext = std::make_shared<TutorialMessengerContext>();
    Message _activeMessage;
    float _messageUpdateTime = 0;
};

} // namespace quayvale::tutorial::module_b
