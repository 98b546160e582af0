/*
 * Gives the steps their ways to speak. Say, Instruct and Pause build a message, dispatch it to the
 * queue and differ in its key and duration; instructions are also kept in a list, so that
 * OnDisabled can cancel them.
 */
#include "tutorial/module_b/overlay_processor.h"

#include "location_ui/overlays/unlockable_entity_view.h"

namespace quayvale::tutorial::module_b {
namespace {

std::string KeyOf(std::string_view line) {
    return std::string("Tutorial_Message_").append(line);
}

} // namespace

void OverlayProcessor::OnDisabled() {
    for (const Message& instruction : std::exchange(_instructions, {})) {
        instruction->IsSelfCanceled = true;
    }
    _exitMenuMessage.reset();
    // Comes after the cancelling, so that the lines a step says here outlive it.
    OnFinished();
}

Message OverlayProcessor::Say(std::string_view line, Speaker speaker, Face face, double seconds) {
    return RequestCharacterMessage({KeyOf(line), speaker, face, SecondsToTicks(seconds)});
}

Message OverlayProcessor::Instruct(std::string_view line, Speaker speaker, Face face) {
    // No duration is given, so it is the cancelling in OnDisabled that ends the line.
    return _instructions.emplace_back(RequestCharacterMessage({KeyOf(line), speaker, face}));
}

void OverlayProcessor::Pause(double seconds) {
    RequestCharacterMessage({.Duration = SecondsToTicks(seconds)});
}

void OverlayProcessor::AskToLeaveMenu(bool ask, Speaker speaker) {
    // The held message tells whether the question is already out, so a step may call this every
    // frame without queuing it twice.
    if (ask && !_exitMenuMessage) {
        _exitMenuMessage = Instruct("Generic_LeaveMenu", speaker, Face::Wink);
    } else if (!ask && _exitMenuMessage) {
        std::exchange(_exitMenuMessage, nullptr)->IsSelfCanceled = true;
    }
}

void OverlayProcessor::PointAtIfAffordable(const Purchase* purchase, bool isShown) const {
    if (isShown && Find().CanPay(purchase)) {
        Show().PointAt(purchase->UnlockOverlayWorldSpacePosition());
    } else {
        Show().Hide();
    }
}

Message OverlayProcessor::RequestCharacterMessage(CharacterMessageParameters parameters) {
    // Queue and step share this one object, which is how a flag set by either reaches the other.
    auto message = std::make_shared<CharacterMessageParameters>(std::move(parameters));
    _displayCharacterMessage->Dispatch(message);
    return message;
}

} // namespace quayvale::tutorial::module_b
