/*
 * Moves a guide's portrait in and out as messages change. Set leaves a target message, and
 * ModelUpdate steps the appearance towards it: down to 0 first if the speaker changes, then up
 * again once Apply has set look and place. CharacterUIElement turns that one number between 0 and
 * 1 into opacity, scale and slide in Pose, which also runs each frame during a pulse.
 */
#include "tutorial/module_b/character_portrait.h"

#include "engine/animation/animator.h"
#include "engine/assets/registry.h"
#include "engine/core/random.h"
#include "engine/platform/time.h"
#include "engine/ui/rect_transform.h"
#include "tutorial/core/tutorial_configuration.h"

namespace quayvale::tutorial::module_b {
namespace {

constexpr float AppearanceSpeedMultiplier = 3;
constexpr float PulseDuration = 0.4f;
constexpr float SlideDistance = 80;

/// Has the animator on its object blink now and then.
class BlinkerBehavior final : public Component {
private:
    static constexpr float BlinkMinTime = 1;
    static constexpr float BlinkMaxTime = 4;

    void OnFrame() override {
        // The timer starts at 0, so the first frame blinks; after that the gaps are 1 to 4
        // seconds.
        if (_blinkTimer <= 0) {
            Object().RequireComponent<Animator>().SetTrigger("blinkTrigger");
            _blinkTimer = _random.Range(BlinkMinTime, BlinkMaxTime);
        }
        _blinkTimer -= Time::Delta();
    }

    Random _random;
    float _blinkTimer = 0;
};

const ComponentType<BlinkerBehavior> blinkerType;
const ComponentType<CharacterUIElement> portraitType;
const ComponentType<TutorialCharacterMV> characterType;

// A type that no group has leaves all the listed objects hidden. For an object listed in more than
// one group, the last group decides.
void ShowOnly(const auto& groups, auto type) {
    for (const auto& group : groups) {
        for (const Handle<SceneObject>& object : group.objects) {
            object->SetActive(group.type == type);
        }
    }
}

} // namespace

template <class Kind>
void CharacterUIElement::Group<Kind>::Describe(Fields& fields) {
    fields.Required("type", type);
    fields("objects", objects);
}

void CharacterUIElement::Describe(Fields& fields) {
    fields.Required("appearanceAnimation", _appearanceAnimation);
    fields.Required("appearanceScaleAnimation", _appearanceScaleAnimation);
    fields.Required("pulseAnimation", _pulseAnimation);
    fields("characterSkinGroup", _characterSkinGroup);
    fields("characterFaceGroup", _characterFaceGroup);
}

void CharacterUIElement::SetAppearance(float appearance) {
    // ModelUpdate keeps adding steps after the portrait is fully there; the clamp then gives 1
    // again and Pose is skipped.
    if (std::exchange(_appearance, Clamp01(appearance)) != Clamp01(appearance)) {
        Pose();
    }
}

void CharacterUIElement::SetLook(CharacterType character, CharacterFace face) {
    ShowOnly(_characterSkinGroup, character);
    ShowOnly(_characterFaceGroup, face);
}

void CharacterUIElement::AnchorTo(const RectTransform& anchor, Side side) {
    Object().RequireComponent<RectTransform>().SetAnchors(anchor.AnchorMin(), anchor.AnchorMax());
    _side = side;
    // Needed although the appearance is unchanged, because a new side flips the mirroring.
    Pose();
}

void CharacterUIElement::Pulse() {
    _pulseTime = PulseDuration;
}

void CharacterUIElement::OnFrame() {
    if (_pulseTime > 0) {
        _pulseTime = MoveTowards(_pulseTime, 0, Time::Delta());
        Pose();
    }
}

void CharacterUIElement::Pose() {
    const float opacity = _appearanceAnimation.Evaluate(_appearance);
    const float inward = _side == Side::Left ? 1 : -1;
    // With 0.1 s left of 0.4 the curve is read at 0.75. With no pulse it is read at 1, so its end
    // value also scales the portrait at rest.
    const float pulse = _pulseAnimation.Evaluate(1 - _pulseTime / PulseDuration);

    const float scale = _appearanceScaleAnimation.Evaluate(_appearance) * pulse;
    Object().RequireComponent<RectTransform>().SetOpacity(opacity);
    Object().SetLocalScale(Vec3(inward, 1, 1) * scale);
    // The figures slide in, not the element, which stands where they come to rest: the guide finds its place by where
    // its portrait arrives, and makes way at once. They slide in the element's mirrored and scaled units.
    const float slide = -(1 - opacity) * SlideDistance / std::max(scale, 0.01f);
    for (int index = 0; index < Object().ChildCount(); ++index) {
        if (auto* figure = Object().Child(index).GetComponent<RectTransform>()) {
            figure->SetAnchoredPosition({slide, 0});
        }
    }
    Object().SetActive(opacity > 0.01f);
}

void TutorialCharacterMV::CharacterAnchor::Describe(Fields& fields) {
    fields.Required("transform", transform);
    fields("side", side);
    fields("verticalPosition", verticalPosition);
}

void TutorialCharacterMV::Describe(Fields& fields) {
    fields.Required("characterUiElement", _portrait);
    fields("characterAnchors", _characterAnchors);
}

void TutorialCharacterMV::ModelUpdate(float deltaTime) {
    const float step = AppearanceSpeedMultiplier * deltaTime;
    if (_targetMessage != _activeMessage) {
        // The same speaker goes on without leaving. If there is no message for a frame between two
        // lines, one step of 3 * 0.016 = 0.048 takes the portrait from 1 to 0.952, and the next
        // line brings it back.
        if (!_targetMessage || !_activeMessage || _targetMessage->Character != _activeMessage->Character) {
            _portrait->SetAppearance(_portrait->Appearance() - step);
            if (_portrait->Appearance() > 0) {
                return;
            }
        }
        _activeMessage = _targetMessage;
        if (_activeMessage) {
            Apply(*_activeMessage);
        }
    }
    if (_activeMessage) {
        _portrait->SetAppearance(_portrait->Appearance() + step);
    }
}

void TutorialCharacterMV::OnEnabled() {
    OverlayMV::OnEnabled();
    SetEnabled(_configuration->TutorialCharactersEnabled);
}

void TutorialCharacterMV::Apply(const CharacterMessageParameters& message) {
    const Speaker& speaker = message.Character;
    _portrait->SetLook(speaker.type, message.Face);
    for (const CharacterAnchor& anchor : _characterAnchors) {
        // With no matching anchor the portrait keeps its last place and side.
        if (anchor.side == speaker.side && anchor.verticalPosition == speaker.verticalPosition) {
            _portrait->AnchorTo(*anchor.transform, anchor.side);
        }
    }
    // Marks a new line from a guide who is still there; one who comes in anew starts from 0 and
    // does not pulse.
    if (_portrait->Appearance() > 0.5f) {
        _portrait->Pulse();
    }
}

} // namespace quayvale::tutorial::module_b
