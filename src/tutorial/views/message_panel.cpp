/*
 * Shows the bubble of one side and hides the other, then brings the message's object to the height
 * of a scene point, while its x stays as it was.
 */
#include "tutorial/views/message_panel.h"

#include "engine/ui/rect_transform.h"

namespace quayvale::tutorial {

void MessagePanelMV::Describe(Fields& fields) {
    fields.Required("bottomPositionPoint", _bottomPositionPoint);
    fields.Required("topPositionPoint", _topPositionPoint);
    fields.Required("lowerTopPositionPoint", _lowerTopPositionPoint);
    fields.Required("tutorialMessage", _tutorialMessage);
    fields.Required("speechBubbleLeft", _speechBubbleLeft);
    fields.Required("speechBubbleRight", _speechBubbleRight);
}

void MessagePanelMV::Place(Side side, PositionType position) {
    _speechBubbleLeft->SetActive(side == Side::Left);
    _speechBubbleRight->SetActive(side == Side::Right);

    // Indexed by the value of `PositionType`, so the order here must follow that enum: None (0)
    // shares the bottom point, LowerTop (3) takes the last.
    const std::array points{&_bottomPositionPoint, &_bottomPositionPoint, &_topPositionPoint, &_lowerTopPositionPoint};
    const SceneObject& point = **points.at(static_cast<std::size_t>(position));
    _tutorialMessage->LayOutNow();
    Panel().SetPosition({Panel().Position().x, point.Position().y, 0});
}

SceneObject& MessagePanelMV::Panel() const {
    return _tutorialMessage->Object();
}

} // namespace quayvale::tutorial
