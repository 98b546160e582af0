#include "shell/widgets/makes_room.h"

#include "engine/assets/registry.h"
#include "engine/platform/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "shell/widgets/placement.h"

namespace quayvale::shell {
namespace {

const ComponentType<MakesRoom> makesRoomType;

} // namespace

void MakesRoom::OnCreated() {
    _list = &Object().RequireComponent<ScrollView>();
}

void MakesRoom::OnEnabled() {
    _canvas = Object().GetComponentInParents<Canvas>();
    Stand::Current().AddRoom(*this);
}

void MakesRoom::OnDisabled() {
    Stand::Current().RemoveRoom(*this);
}

void MakesRoom::Decide() {
    if (_canvas == nullptr || !_canvas->IsActiveAndEnabled()) {
        return;
    }
    // Where the screen has changed its shape, the guide finds its place anew without the room first; until what it
    // stands beside has settled, the list moves at once, so that all that follows what lies in it is where it rests.
    if (const std::uint64_t shapes = Stand::Current().Shapes(); shapes != _shapes) {
        _shapes = shapes;
        _list->SetRoomAbove(0);
        return;
    }
    const float scale = Canvas::ScaleFactor();
    // The list with the room above it, in pixels.
    Rect area = _list->ScreenRect();
    area.max.y += _list->RoomAbove() * scale;
    float room = 0;
    for (const Standing* standing : Stand::Current().Standings()) {
        const std::optional<Rect> rest = standing->Rest();
        if (!RulesFor(standing->Kind()).isGivenRoom || !rest || !rest->Overlaps(area)) {
            continue;
        }
        room = _list->RoomAbove();
        if (!standing->IsClear()) {
            room = std::max(room, (rest->Size().y + 2 * standing->SearchedFor().gap.y) / scale);
        }
    }
    _list->SetRoomAbove(room);
}

} // namespace quayvale::shell
