#pragma once

#include "engine/core/enum.h"
#include "shell/gui/screens.h"

namespace quayvale::inline engine {
class RectTransform;
}

namespace quayvale::tutorial {

/// The edge of the screen at which the speaker stands.
BOOST_DEFINE_ENUM_CLASS(Side, Left, Right)

enum class PositionType { None, Bottom, Top, LowerTop };

/// Holds the key of the line rather than its text, so that the bubble follows a change of language at once.
struct TutorialMessengerContext final : BindingContext {
    Property<std::string> MessageKey{this, "MessageKey"};

    Event<> SkipSelected;
    Operation Skip{this, "Skip", SkipSelected};
};

/// A speech bubble that comes from either side, at one of three heights.
class MessagePanelMV : public shell::OverlayMV {
public:
    void Describe(Fields& fields) override;

protected:
    void Place(Side side, PositionType position);
    SceneObject& Panel() const;

private:
    Handle<SceneObject> _bottomPositionPoint;
    Handle<SceneObject> _topPositionPoint;
    Handle<SceneObject> _lowerTopPositionPoint;
    Handle<RectTransform> _tutorialMessage;
    Handle<SceneObject> _speechBubbleLeft;
    Handle<SceneObject> _speechBubbleRight;
};

} // namespace quayvale::tutorial
