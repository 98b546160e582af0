/*
 * Holds what module A's presentations share: the narrator, which requests its two overlays once
 * and then shows or hides them, and the helpers that pair its text with the hand and circle.
 */
#include "tutorial/module_a/overlay_processor.h"

#include "location_ui/overlays/unlockable_entity_view.h"
#include "shell/gui/gui_parameters.h"

namespace quayvale::tutorial::module_a {

void Narrator::PostConstruct() {
    _characters = shell::RequestOverlay<TutorialCharacterAMV>(*_createOverlay, *_overlayCreated, nullptr,
                                                              TutorialCharacterAMV::Path);
    _messenger = shell::RequestOverlay<TutorialMessengerAMV>(*_createOverlay, *_overlayCreated, _messengerContext,
                                                             TutorialMessengerAMV::Path);
    // Has to follow both requests, since it uses both handles.
    Hide();
}

void Narrator::Tell(std::string_view line, Placement placement) {
    using Position = TutorialCharacterAMV::Position;
    // The line "CargoDrag" becomes the key "Tutorial_Message_CargoDrag". It is in the shared
    // context before the messenger is switched on.
    _messengerContext->MessageKey = std::string("Tutorial_Message_").append(line);
    _messenger->SetEnabled(true);
    _messenger->Set(placement.side, placement.height);
    _characters->SetEnabled(placement.height != PositionType::Bottom);
    _characters->Set(TutorialCharacterAMV::CharacterType::Male, placement.side,
                     placement.height == PositionType::Top ? Position::Upper : Position::Lower);
}

void Narrator::Hide() {
    _messenger->SetEnabled(false);
    _characters->SetEnabled(false);
}

void OverlayProcessor::HideOverlay() const {
    Show().Hide();
    _narrator->Hide();
}

void OverlayProcessor::Recommend(const Purchase* purchase, std::string_view line, Placement placement) const {
    // CanPay is asked before the purchase is read below, so it is the one that must turn down a
    // null purchase.
    if (Find().IsAnyMenuActive() || !Find().CanPay(purchase)) {
        HideOverlay();
        return;
    }
    Tell(line, placement);
    Show().PointAt(purchase->UnlockOverlayWorldSpacePosition());
}

} // namespace quayvale::tutorial::module_a
