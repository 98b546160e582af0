#pragma once

#include "tutorial/module_b/character_message.h"
#include "tutorial/presentation/overlay_processor.h"

namespace quayvale::tutorial::module_b {

// Bo, the foreman, and Mara, the dispatcher. They speak from higher up where a menu or a target needs the room.
inline constexpr Speaker BoLeft{CharacterType::Male, Side::Left, VerticalPosition::Middle};
inline constexpr Speaker BoRight{CharacterType::Male, Side::Right, VerticalPosition::Middle};
inline constexpr Speaker BoUpperLeft{CharacterType::Male, Side::Left, VerticalPosition::Upper};
inline constexpr Speaker BoUpperRight{CharacterType::Male, Side::Right, VerticalPosition::Upper};
inline constexpr Speaker MaraLeft{CharacterType::Female, Side::Left, VerticalPosition::Middle};
inline constexpr Speaker MaraRight{CharacterType::Female, Side::Right, VerticalPosition::Middle};
inline constexpr Speaker MaraUpperLeft{CharacterType::Female, Side::Left, VerticalPosition::Upper};
inline constexpr Speaker MaraUpperRight{CharacterType::Female, Side::Right, VerticalPosition::Upper};

using Face = CharacterFace;

/// The base of module B's presentations, in which two guides talk the player through each step.
/// A line is named by its text key, without the "Tutorial_Message_" that they all begin with.
class OverlayProcessor : public Presentation {
public:
    /// Cancels the step's instructions; what was only said plays to its end.
    void OnDisabled() final;

protected:
    static constexpr double DefaultMessageDuration = 5;

    /// Whatever a step says here is heard during the next.
    virtual void OnFinished() {}

    Message Say(std::string_view line, Speaker speaker, Face face = Face::Default,
                double seconds = DefaultMessageDuration);
    /// Stays until the step ends.
    Message Instruct(std::string_view line, Speaker speaker, Face face = Face::Default);
    void Pause(double seconds);

    /// Starts or stops asking the player to close the menu that is open.
    void AskToLeaveMenu(bool ask, Speaker speaker);
    /// Points at the purchase if it is to be shown and the player can pay, and otherwise hides hand and circle.
    void PointAtIfAffordable(const Purchase* purchase, bool isShown) const;

private:
    Message RequestCharacterMessage(CharacterMessageParameters parameters);

    Inject<DisplayCharacterMessageSignal> _displayCharacterMessage{this};
    std::vector<Message> _instructions;
    Message _exitMenuMessage;
};

void BindYardSteps(IInjectionBinder& binder);
void BindShippingSteps(IInjectionBinder& binder);
void BindReputationSteps(IInjectionBinder& binder);

} // namespace quayvale::tutorial::module_b
