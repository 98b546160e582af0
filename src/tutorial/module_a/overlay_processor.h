#pragma once

#include "tutorial/module_a/messenger.h"
#include "tutorial/presentation/overlay_processor.h"

namespace quayvale::tutorial::module_a {

/// Where a text and its guide stand. The guide is level with the text, and stays away from one at the bottom.
struct Placement {
    Side side = Side::Left;
    PositionType height = PositionType::Top;
};

inline constexpr Placement TopLeft{Side::Left, PositionType::Top};
inline constexpr Placement TopRight{Side::Right, PositionType::Top};
inline constexpr Placement MiddleRight{Side::Right, PositionType::LowerTop};
inline constexpr Placement BottomRight{Side::Right, PositionType::Bottom};

/// The messenger and the guide of one location, which show one text at a time.
class Narrator final : public Injectable {
public:
    void PostConstruct() override;

    /// The line is its text key without the "Tutorial_Message_" that they all begin with.
    void Tell(std::string_view line, Placement placement);
    void Hide();
    bool IsShown() const { return _messenger->Enabled(); }

private:
    Inject<shell::CreateOverlaySignal> _createOverlay{this};
    Inject<shell::OverlayCreatedSignal> _overlayCreated{this};
    std::shared_ptr<TutorialMessengerContext> _messengerContext = std::make_shared<TutorialMessengerContext>();
    Handle<TutorialMessengerAMV> _messenger;
    Handle<TutorialCharacterAMV> _characters;
};

/// The base of module A's presentations, which show one text beside the hand and nothing while there is nothing to do.
/// They are enabled again, without being disabled, whenever the player returns to their location.
class OverlayProcessor : public Presentation {
protected:
    Narrator& Narration() const { return *_narrator; }
    void Tell(std::string_view line, Placement placement) const { _narrator->Tell(line, placement); }
    void HideOverlay() const;

    /// Points at the purchase while the player can pay for it and no menu is open.
    void Recommend(const Purchase* purchase, std::string_view line, Placement placement) const;

private:
    Inject<Narrator> _narrator{this};
};

void BindYardSteps(IInjectionBinder& binder);
void BindShippingSteps(IInjectionBinder& binder);
void BindReputationSteps(IInjectionBinder& binder);

} // namespace quayvale::tutorial::module_a
