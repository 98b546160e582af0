#pragma once

#include "engine/animation/curve.h"
#include "tutorial/module_b/character_message.h"

namespace quayvale::tutorial {
struct ITutorialConfiguration;
}

namespace quayvale::tutorial::module_b {

/// A guide's portrait, which slides in from its side of the screen. It is drawn for the left, and mirrored on the
/// right.
class CharacterUIElement final : public Component {
public:
    void Describe(Fields& fields) override;

    /// From 0, gone, to 1, fully there.
    float Appearance() const { return _appearance; }
    void SetAppearance(float appearance);
    void SetLook(CharacterType character, CharacterFace face);
    void AnchorTo(const RectTransform& anchor, Side side);
    void Pulse();

private:
    template <class Kind>
    struct Group {
        void Describe(Fields& fields);

        Kind type{};
        std::vector<Handle<SceneObject>> objects;
    };

    void OnCreated() override { Pose(); }
    void OnFrame() override;
    void Pose();

    AnimationCurve _appearanceAnimation;
    AnimationCurve _appearanceScaleAnimation;
    AnimationCurve _pulseAnimation;
    std::vector<Group<CharacterType>> _characterSkinGroup;
    std::vector<Group<CharacterFace>> _characterFaceGroup;
    Side _side = Side::Left;
    float _appearance = 0;
    float _pulseTime = 0;
};

/// Shows the speaker of the current message. One who is to stand elsewhere, or to make way, leaves first.
class TutorialCharacterMV final : public shell::OverlayMV {
public:
    static constexpr const char* Path = "OverlayPrefabs/TutorialCharacterMV";

    void Describe(Fields& fields) override;
    void ModelUpdate(float deltaTime) override;

    void Set(const Message& message) { _targetMessage = message; }

private:
    struct CharacterAnchor {
        void Describe(Fields& fields);

        Handle<RectTransform> transform;
        Side side = Side::Left;
        VerticalPosition verticalPosition = VerticalPosition::Middle;
    };

    void OnEnabled() override;
    void Apply(const CharacterMessageParameters& message);

    Inject<ITutorialConfiguration> _configuration{this};
    Handle<CharacterUIElement> _portrait;
    std::vector<CharacterAnchor> _characterAnchors;
    Message _targetMessage;
    Message _activeMessage;
};

} // namespace quayvale::tutorial::module_b
