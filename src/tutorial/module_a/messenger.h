#pragma once

#include "tutorial/views/message_panel.h"

namespace quayvale::tutorial {
struct ITutorialConfiguration;
}

namespace quayvale::tutorial::module_a {

/// Shows one text, for as long as the step leaves it on.
class TutorialMessengerAMV final : public MessagePanelMV {
public:
    static constexpr const char* Path = "OverlayPrefabs/TutorialMessengerAMV";

    void Set(Side side, PositionType position);
};

/// The guide beside the messenger. It switches itself off if the configuration wants no characters.
class TutorialCharacterAMV final : public shell::OverlayMV {
public:
    enum class CharacterType { Male, Female };
    enum class Position { Lower, Upper };

    static constexpr const char* Path = "OverlayPrefabs/TutorialCharacterAMV";

    void Describe(Fields& fields) override;
    void ModelUpdate(float deltaTime) override;

    void Set(CharacterType type, Side side, Position position);

private:
    void OnEnabled() override;

    Inject<ITutorialConfiguration> _configuration{this};
    std::vector<Handle<SceneObject>> _characterImagesMale;
    std::vector<Handle<SceneObject>> _characterImagesFemale;
    Handle<RectTransform> _leftGroup;
    Handle<RectTransform> _rightGroup;
    Position _position = Position::Lower;
};

} // namespace quayvale::tutorial::module_a
