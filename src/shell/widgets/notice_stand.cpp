/*
 * Each late frame works out where the notice rests without its own shift, and searches again only
 * if that rectangle or the version of what it avoids has changed. The search works in pixels and
 * the shift is kept in canvas units, so the scale is applied both ways.
 */
#include "shell/widgets/notice_stand.h"

#include "engine/assets/registry.h"
#include "engine/platform/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "shell/widgets/placement.h"

namespace quayvale::shell {
namespace {

// In canvas units.
constexpr float Gap = 8;

const ComponentType<NoticeStand> noticeStandType;

} // namespace

void NoticeStand::OnCreated() {
    _element = &Object().RequireComponent<RectTransform>();
    // Each shift is set from this one position, so shifts replace one another and never add up.
    _place = _element->AnchoredPosition();
}

void NoticeStand::OnDisabled() {
    Place({});
    _searchedFor = {};
}

void NoticeStand::OnLateFrame() {
    const float scale = Canvas::ScaleFactor();
    // Takes the notice's own shift back out, or each search would start from the last one's
    // result: at scale 2, a shift of -20 gives back 40 pixels.
    const Rect rest = _element->RestingScreenRect().Moved(-_shift * scale);
    const std::uint64_t among = Placement::Version(Placed::Notices);
    if (!IsSamePlace(rest, _searchedFor) || among != _searchedAmong) {
        const Rect safe = Application::Current().SafeArea();
        const std::optional<Vec2> place = FindPlace({.element = rest,
                                                     .moves = Moves::UpOrDown,
                                                     .area = {safe.min, {safe.max.x, std::min(safe.max.y, rest.max.y)}},
                                                     .gap = Vec2(Gap * scale)},
                                                    Placement::ObstaclesFor(Placed::Notices));
        _found = place.value_or(Vec2()) / scale;
        _searchedFor = rest;
        _searchedAmong = among;
    }
    if (_found != _shift) {
        Place(_found);
        Placement::Moved();
    }
}

void NoticeStand::Place(const Vec2& shift) {
    if (std::exchange(_shift, shift) != shift) {
        _element->SetAnchoredPosition(_place + shift);
    }
}

} // namespace quayvale::shell
