#include "shell/widgets/label_placement.h"

#include "engine/assets/registry.h"
#include "engine/platform/application.h"
#include "engine/platform/time.h"
#include "engine/ui/rect_transform.h"
#include "shell/widgets/placement.h"

namespace quayvale::shell {
namespace {

const ComponentType<LabelPlacement> labelPlacementType;

/// In the parent's units.
constexpr float NumberGap = 4;

} // namespace

void LabelPlacement::Describe(Fields& fields) {
    fields("margin", _margin);
    fields("fit", _fit);
}

void LabelPlacement::BelongTo(const std::optional<Rect>& owner) {
    _owner = owner;
    _ownerFrame = Time::FrameCount();
    _keptFrame = -1;
}

void LabelPlacement::OnCreated() {
    _element = &_standing.Hold(Object());
}

void LabelPlacement::HangOver(const Vec2& point) {
    SceneObject& object = Object();
    const Vec3 world(point, 0);
    // As `SetPosition` would put it.
    const Vec3 hang = object.Parent() != nullptr ? object.Parent()->InverseTransformPoint(world) : world;
    _isHung = true;
    _hang.reset();
    // Moved there and back, it would churn all that is kept from its pose and from those of its parts.
    if (_standing.WasHungAt(hang) && _standing.IsUntouched()) {
        _hang = hang;
        return;
    }
    object.SetLocalPosition(hang);
}

void LabelPlacement::Keep() {
    const bool isHung = std::exchange(_isHung, false);
    if (const std::optional<Vec3> hang = std::exchange(_hang, std::nullopt)) {
        // Put somewhere else since it was hung, it stands where it was put.
        if (_standing.IsWhereItWasLeft()) {
            if (_standing.IsUntouched() && IsAsKept()) {
                _keptFrame = Time::FrameCount();
                return;
            }
            Object().SetLocalPosition(*hang);
        }
    } else if (_standing.WasHungAt(Object().LocalPosition()) && _standing.IsUntouched() && IsAsKept()) {
        // Left where it was kept from, as an element that no code places anew is, it would come back to the same.
        _keptFrame = Time::FrameCount();
        return;
    }
    const SceneObject& object = Object();
    const bool isWhereLeft = _standing.StandsWherePut();
    // Kept already in this frame, and not moved since, it stands where it should.
    if (_keptFrame == Time::FrameCount() && isWhereLeft) {
        return;
    }
    _keptFrame = Time::FrameCount();
    Standing::PlacedFrom placed{.hung = object.LocalPosition(),
                                .origin = _element->Origin(),
                                .wasWhereLeft = isWhereLeft,
                                .movedBefore = _standing.Moved()};
    // What code places anew in every frame elsewhere would not be found again where it was kept from.
    const bool isKept = isHung || isWhereLeft;
    // Where no code has put it since the stand did, it is measured where it would stand without the stand.
    const Vec2 hanging = isWhereLeft ? _standing.TakeBack() : _element->AnchoredPosition();
    _isShown = true;
    const float pixelsPerUnit = object.Parent() != nullptr ? object.Parent()->WorldScale().x : 1;
    const Standing::Hung hung{hanging, pixelsPerUnit};
    const std::optional<Rect> extent = Extent();
    if (isKept) {
        placed.parts = _standing.LaidOut(_fit);
    }
    if (extent) {
        const Rect safe = Application::Current().SafeArea();
        const float margin = _margin * pixelsPerUnit;
        // A point of its own counts by its place across the screen: the element hangs above or below it.
        const Vec2 point(object.Position().x, glm::clamp(object.Position().y, safe.min.y, safe.max.y));
        placed.isOwnerGiven = _ownerFrame == Time::FrameCount();
        const std::optional<Rect> owner = placed.isOwnerGiven ? _owner : Rect{point, point};
        _isShown = owner && extent->min.y >= safe.min.y && extent->max.y <= safe.max.y;
        if (!_isShown) {
            placed.asked = PlaceQuery{.owner = owner, .screen = safe};
        } else {
            const float sideways = SidewaysIntoSafeArea(*extent, margin);
            placed.asked = PlaceQuery{.element = extent->Moved({sideways, 0}),
                                      .area = {safe.min + Vec2(margin, 0), safe.max - Vec2(margin, 0)},
                                      .owner = owner,
                                      .screen = safe,
                                      // Slid in from a side, it still reaches over what it belongs to.
                                      .reach = {margin, std::numeric_limits<float>::infinity()},
                                      .gap = Vec2(NumberGap * pixelsPerUnit)};
            // Slid in from a side before it searched, it is moved as far again.
            _isShown = _standing.StandAt({.query = *placed.asked, .lifted = {sideways, 0}, .hung = hung}).isShown;
            placed.isStood = true;
        }
    }
    // Where it found no place it stays on the stand, unseen, and searches again only when something changes.
    if (!placed.isStood) {
        _standing.Leave(hung, _isShown);
    }
    if (isKept) {
        _standing.Remember(std::move(placed), _fit);
    } else {
        _standing.Forget();
    }
}

bool LabelPlacement::IsAsKept() {
    return _keptFrame != Time::FrameCount() &&
           _standing.IsAsPlaced(_fit, Application::Current().SafeArea(),
                                _ownerFrame == Time::FrameCount() ? &_owner : nullptr);
}

std::optional<Rect> LabelPlacement::Extent() const {
    return ShownExtent(*_element, _fit);
}

} // namespace quayvale::shell
