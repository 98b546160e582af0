/*
 * Places module A's text panel and the guide beside it. For the guide, Set chooses the images and
 * the side and stores the height, and ModelUpdate turns that height into a position on the current
 * screen.
 */
#include "tutorial/module_a/messenger.h"

#include "engine/assets/registry.h"
#include "engine/platform/application.h"
#include "engine/ui/rect_transform.h"
#include "tutorial/core/tutorial_configuration.h"

namespace quayvale::tutorial::module_a {
namespace {

// Shares of the screen's height.
constexpr float LowerHeight = 0.5f;
constexpr float UpperHeight = 0.65f;

const ComponentType<TutorialMessengerAMV> messengerType;
const ComponentType<TutorialCharacterAMV> characterType;

} // namespace

void TutorialMessengerAMV::Set(Side side, PositionType position) {
    Panel().SetActive(true);
    Place(side, position);
}

void TutorialCharacterAMV::Describe(Fields& fields) {
    fields("characterImagesMale", _characterImagesMale);
    fields("characterImagesFemale", _characterImagesFemale);
    fields.Required("leftGroup", _leftGroup);
    fields.Required("rightGroup", _rightGroup);
}

void TutorialCharacterAMV::ModelUpdate(float /*deltaTime*/) {
    // Taken from the screen's size at every call, so a changed size is followed. On a screen 2000
    // high, Upper gives 1300 and Lower 1000.
    const float y = Application::Current().ScreenSize().y * (_position == Position::Upper ? UpperHeight : LowerHeight);
    for (RectTransform* group : {_leftGroup.Get(), _rightGroup.Get()}) {
        group->LayOutNow();
        group->Object().SetPosition({group->Object().Position().x, y, 0});
    }
}

void TutorialCharacterAMV::Set(CharacterType type, Side side, Position position) {
    for (const Handle<SceneObject>& image : _characterImagesMale) {
        image->SetActive(type == CharacterType::Male);
    }
    for (const Handle<SceneObject>& image : _characterImagesFemale) {
        image->SetActive(type == CharacterType::Female);
    }
    _leftGroup->Object().SetActive(side == Side::Left);
    _rightGroup->Object().SetActive(side == Side::Right);
    _position = position;
    // Applies the new height at once; otherwise the group would stand at its former height until
    // the next update.
    ModelUpdate(0);
}

void TutorialCharacterAMV::OnEnabled() {
    OverlayMV::OnEnabled();
    // Checked at each enabling, so the narrator can switch the guide on without looking at the
    // configuration itself.
    SetEnabled(_configuration->TutorialCharactersEnabled);
}

} // namespace quayvale::tutorial::module_a
