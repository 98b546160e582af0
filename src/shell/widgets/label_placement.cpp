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

namespace {

bool SameRects(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    return a.has_value() == b.has_value() && (!a || SameBits(*a, *b));
}

} // namespace

void LabelPlacement::HangOver(const Vec2& point) {
    SceneObject& object = Object();
    const Vec3 world(point, 0);
    // As `SetPosition` would put it.
    const Vec3 hang = object.Parent() != nullptr ? object.Parent()->InverseTransformPoint(world) : world;
    _isHung = true;
    _hang.reset();
    // Moved there and back, it would churn all that is kept from its pose and from those of its parts.
    if (_kept && SameBits(hang, _kept->hang) && IsUntouched()) {
        _hang = hang;
        return;
    }
    object.SetLocalPosition(hang);
}

void LabelPlacement::Keep() {
    const bool isHung = std::exchange(_isHung, false);
    if (const std::optional<Vec3> hang = std::exchange(_hang, std::nullopt)) {
        // Put somewhere else since it was hung, it stands where it was put.
        if (IsWhereItWasLeft()) {
            if (IsUntouched() && IsAsKept()) {
                _keptFrame = Time::FrameCount();
                return;
            }
            Object().SetLocalPosition(*hang);
        }
    } else if (_kept && SameBits(Object().LocalPosition(), _kept->hang) && IsUntouched() && IsAsKept()) {
        // Left where it was kept from, as an element that no code places anew is, it would come back to the same.
        _keptFrame = Time::FrameCount();
        return;
    }
    const SceneObject& object = Object();
    Vec2 hanging = _element->AnchoredPosition();
    // Kept already in this frame, and not moved since, it stands where it should.
    if (_keptFrame == Time::FrameCount() && glm::distance(hanging, _placed) < 0.01f) {
        return;
    }
    _keptFrame = Time::FrameCount();
    Kept kept{.hang = object.LocalPosition(), .origin = _element->Origin(), .shiftBefore = _standing.Moved()};
    // Code that places the element anew each frame has already taken the shift back.
    kept.isTakenBack = glm::distance(hanging, _placed) < 0.01f;
    // What code places anew in every frame elsewhere would not be found again where it was kept from.
    const bool isKept = isHung || kept.isTakenBack;
    if (kept.isTakenBack) {
        hanging -= _standing.Moved();
        _element->SetAnchoredPosition(hanging);
    }
    _isShown = true;
    const float pixelsPerUnit = object.Parent() != nullptr ? object.Parent()->WorldScale().x : 1;
    const Standing::Hung hung{hanging, pixelsPerUnit};
    kept.extent = Extent();
    if (isKept) {
        kept.parts = Parts();
    }
    if (const std::optional<Rect>& extent = kept.extent) {
        const Rect safe = Application::Current().SafeArea();
        const float margin = _margin * pixelsPerUnit;
        // A point of its own counts by its place across the screen: the element hangs above or below it.
        const Vec2 point(object.Position().x, glm::clamp(object.Position().y, safe.min.y, safe.max.y));
        const std::optional<Rect> owner = _ownerFrame == Time::FrameCount() ? _owner : Rect{point, point};
        kept.safe = safe;
        kept.point = point;
        kept.owner = owner;
        _isShown = owner && extent->min.y >= safe.min.y && extent->max.y <= safe.max.y;
        if (_isShown) {
            const float sideways = SidewaysIntoSafeArea(*extent, margin);
            kept.query = {.element = extent->Moved({sideways, 0}),
                          .area = {safe.min + Vec2(margin, 0), safe.max - Vec2(margin, 0)},
                          .owner = owner,
                          .screen = safe,
                          // Slid in from a side, it still reaches over what it belongs to.
                          .reach = {margin, std::numeric_limits<float>::infinity()},
                          .gap = Vec2(NumberGap * pixelsPerUnit)};
            // Slid in from a side before it searched, it is moved as far again.
            _isShown = _standing.StandAt({.query = kept.query, .lifted = {sideways, 0}, .hung = hung}).isShown;
            kept.isSearched = true;
        }
    }
    // Where it found no place it stays on the stand, unseen, and searches again only when something changes.
    if (!kept.isSearched) {
        _standing.Leave(hung, _isShown);
    }
    _placed = hanging + _standing.Moved();
    _kept.reset();
    if (isKept) {
        // Looked at where it stands, so that any move from here counts.
        for (const Handle<RectTransform>& part : _fit) {
            if (part->Object().IsActiveInHierarchy()) {
                part->Object().WorldMatrix();
            }
        }
        object.WorldMatrix();
        kept.local = object.LocalPosition();
        kept.pose = object.PoseVersion();
        kept.quietPoseChanges = SceneObject::QuietPoseChanges();
        for (std::size_t index = 0; index < _fit.size(); ++index) {
            kept.parts[index].pose = _fit[index]->Object().PoseVersion();
        }
        _kept = std::move(kept);
    }
}

bool LabelPlacement::IsWhereItWasLeft() const {
    return SameBits(Object().LocalPosition(), _kept->local) && SameBits(_element->Origin(), _kept->origin);
}

bool LabelPlacement::IsUntouched() const {
    return IsWhereItWasLeft() && Object().PoseVersion() == _kept->pose &&
           SceneObject::QuietPoseChanges() == _kept->quietPoseChanges;
}

// Asked in the order and on the conditions that keeping it would ask, so that what it looks up is looked up when it
// would have been.
bool LabelPlacement::IsAsKept() {
    const Kept& kept = *_kept;
    if (_keptFrame == Time::FrameCount()) {
        return false;
    }
    const bool isTakenBack = glm::distance(Vec2(kept.hang) - kept.origin, _placed) < 0.01f;
    if (isTakenBack != kept.isTakenBack || (isTakenBack && !SameBits(_standing.Moved(), kept.shiftBefore))) {
        return false;
    }
    if (_fit.empty() && !SameBits(_element->LocalRect(), kept.parts.front().local)) {
        return false;
    }
    for (std::size_t index = 0; index < _fit.size(); ++index) {
        const Part& was = kept.parts[index];
        RectTransform& part = *_fit[index];
        if (part.Object().IsActiveInHierarchy() != was.isActive ||
            (was.isActive && (part.Object().PoseVersion() != was.pose || !SameBits(part.LocalRect(), was.local)))) {
            return false;
        }
    }
    // What its parts were laid out to has not moved it either.
    if (!IsUntouched()) {
        return false;
    }
    if (!kept.extent) {
        return true;
    }
    if (!SameBits(Application::Current().SafeArea(), kept.safe)) {
        return false;
    }
    const std::optional<Rect> owner = _ownerFrame == Time::FrameCount() ? _owner : Rect{kept.point, kept.point};
    if (!SameRects(owner, kept.owner)) {
        return false;
    }
    return !kept.isSearched || _standing.IsAsSearched({.query = kept.query});
}

std::vector<LabelPlacement::Part> LabelPlacement::Parts() const {
    std::vector<Part> parts;
    if (_fit.empty()) {
        parts.push_back({true, _element->LocalRect()});
    }
    for (const Handle<RectTransform>& part : _fit) {
        const bool isActive = part->Object().IsActiveInHierarchy();
        parts.push_back({isActive, isActive ? part->LocalRect() : Rect{}});
    }
    return parts;
}

std::optional<Rect> LabelPlacement::Extent() const {
    return ShownExtent(*_element, _fit);
}

} // namespace quayvale::shell
