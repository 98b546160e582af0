/*
 * Places movers along a chain of anchor points joined by straight or Bézier pieces. GetPoint turns
 * a progress from 0 to 1 into a cached pose: GetPointAt picks the piece and the place on it, and
 * BackwardRotationAt compares two nearby samples for the heading. Both depend on Length, which is
 * recomputed when a point has moved or the dirty flag is set. A point and its path refer to each
 * other, so joining and leaving go through AddPoint and RemovePoint, which update both sides.
 */
#include "framework/path/bezier_path.h"

#include "engine/assets/registry.h"

namespace quayvale::inline framework {
namespace {

const ComponentType<BezierPoint> bezierPointType;
const ComponentType<BezierPath> bezierPathType;

constexpr float SameProgress = 0.0001f;
// The heading is taken between samples this far before and after the progress, so at 0.5 between
// 0.49 and 0.51.
constexpr float HeadingSpan = 0.01f;
constexpr float ShortestHandleSquared = 1e-10f;

bool IsHandle(const Vec3& offset) {
    // Compares squares to avoid a root: an offset shorter than 0.00001 counts as no handle.
    return glm::dot(offset, offset) >= ShortestHandleSquared;
}

} // namespace

void BezierPoint::Describe(Fields& fields) {
    fields("handleStyle", _handleStyle);
    fields("handle1", _handle1);
    fields("handle2", _handle2);
}

BezierPath* BezierPoint::Path() const {
    return _path.Get();
}

void BezierPoint::SetPath(BezierPath* path) {
    // Leaving comes first, because RemovePoint clears the link that AddPoint sets. Setting the
    // same path again therefore moves the point to the end of the list instead of listing it
    // twice.
    if (_path) {
        _path->RemovePoint(*this);
    }
    if (path != nullptr) {
        path->AddPoint(*this);
    }
}

void BezierPoint::SetPosition(const Vec3& position) {
    // The path needs no notice here, since Length compares each point's position with the last one
    // it saw.
    Object().SetPosition(position);
}

void BezierPoint::SetHandle(Vec3& handle, Vec3& opposite, const Vec3& offset) {
    if (handle == offset) {
        return;
    }
    handle = offset;
    // Connected handles mirror each other: an offset of (1, 0, 0) sets the opposite one to (-1, 0,
    // 0). Under any other style, setting one handle turns the style to Broken and leaves the
    // opposite as it was.
    if (_handleStyle == HandleStyle::Connected) {
        opposite = -offset;
    } else {
        _handleStyle = HandleStyle::Broken;
    }
    if (_path) {
        // Length detects moved points by itself but not changed handles, so these must be
        // reported.
        _path->SetDirty();
    }
}

bool BezierPoint::NoteMovement() {
    const Vec3 position = Position();
    // Asking uses the change up: a second call without a new move returns false.
    return std::exchange(_lastPosition, position) != position;
}

void BezierPath::Describe(Fields& fields) {
    fields("close", _close);
    fields("resolution", _resolution);
    AdoptChildAnchors();
}

void BezierPath::AdoptChildAnchors() {
    for (const SceneObject* child : Object().Children()) {
        if (auto* point = child->GetComponent<BezierPoint>()) {
            // SetPath takes a point out before adding it, so a repeated adoption creates no
            // duplicates and puts the children's points in child order.
            point->SetPath(this);
        }
    }
}

BezierPath::Pose BezierPath::GetPoint(float progress) {
    const Vec3 pathPosition = Object().Position();
    // After a pose at 0.5, a request for 0.50005 reuses it and one for 0.5002 does not. A hit
    // leaves the stored progress alone, so slow drift still adds up to a refresh.
    if (std::abs(progress - _cachedProgress) > SameProgress || pathPosition != _cachedPathPosition) {
        // The rotation needs the clamp: at 1.5 both heading samples would fall on the last point,
        // while at 1 the samples are 0.99 and the end.
        _cachedPose = {GetPointAt(progress), BackwardRotationAt(Clamp01(progress))};
        _cachedProgress = progress;
        _cachedPathPosition = pathPosition;
    }
    return _cachedPose;
}

Quat BezierPath::BackwardRotationAt(float progress) {
    // Behind minus ahead, so the vector points against the direction of travel.
    Vec3 backward = GetPointAt(progress - HeadingSpan) - GetPointAt(progress + HeadingSpan);
    if (backward == Vec3{} && _points.size() >= 2) {
        // A bent piece is walked by its chord, so a mover reaches the last point early and both samples fall on it.
        // There it keeps looking back along the end of the last piece.
        const BezierPoint& from = _close ? *_points.back() : *_points[_points.size() - 2];
        const BezierPoint& to = _close ? *_points.front() : *_points.back();
        backward = EndTangentBackward(from, to);
    }
    return LookRotation(backward);
}

Vec3 BezierPath::EndTangentBackward(const BezierPoint& from, const BezierPoint& to) {
    // A curve leaves its last control point towards the one before it.
    if (IsHandle(to.Handle1())) {
        return to.GlobalHandle1() - to.Position();
    }
    // With no incoming handle, the control before the end is the outgoing handle of the previous
    // point, or on a straight piece that point itself.
    return (IsHandle(from.Handle2()) ? from.GlobalHandle2() : from.Position()) - to.Position();
}

Vec3 BezierPath::GetPointAt(float progress) {
    // An empty path throws std::out_of_range here, before back() is used.
    const BezierPoint& first = *_points.at(0);
    const BezierPoint& last = *_points.back();
    if (progress <= 0) {
        return first.Position();
    }
    if (progress >= 1) {
        return last.Position();
    }

    const float length = Length();
    float covered = 0;
    float share = 0;
    for (std::size_t i = 1; i < _points.size(); ++i) {
        // The chord is divided by the total curve length, so shares of bent pieces add up to less
        // than 1. On an open path of one piece with chord 8 and length 10 the share is 0.8:
        // progress 0.4 gives t = 0.5, and from 0.8 on the mover stands on the last point.
        share = glm::distance(_points[i - 1]->Position(), _points[i]->Position()) / length;
        // The strict comparison skips a piece of zero length, which keeps the division below from
        // dividing by zero.
        if (covered + share > progress) {
            return GetPoint(*_points[i - 1], *_points[i], (progress - covered) / share);
        }
        covered += share;
    }
    return _close && share > 0 ? GetPoint(last, first, (progress - covered) / share) : last.Position();
}

float BezierPath::Length() {
    for (const Handle<BezierPoint>& point : _points) {
        // Every point must be asked, even when the path is already dirty, so that each stores its
        // current position. A stop at the first change would make later calls report old moves as
        // new.
        _isDirty |= point->NoteMovement();
    }
    if (!std::exchange(_isDirty, false)) {
        return _length;
    }
    _length = 0;
    for (std::size_t i = 1; i < _points.size(); ++i) {
        _length += ApproximateLength(*_points[i - 1], *_points[i], _resolution);
    }
    if (_close && !_points.empty()) {
        _length += ApproximateLength(*_points.back(), *_points.front(), _resolution);
    }
    return _length;
}

int BezierPath::GetPointIndex(const BezierPoint& point) const {
    // Points are matched by address. RemovePoint relies on the -1 to ignore a point that is not in
    // this path.
    const auto found = std::ranges::find(_points, &point, &Handle<BezierPoint>::Get);
    return found != _points.end() ? static_cast<int>(found - _points.begin()) : -1;
}

void BezierPath::AddPoint(BezierPoint& point) {
    // Neither checks for duplicates nor leaves a former path; SetPath takes care of that for a
    // point that already has one.
    _points.emplace_back(&point);
    point._path = this;
    SetDirty();
}

BezierPoint& BezierPath::AddPointAt(const Vec3& position) {
    auto& point = SceneObject::Create(fmt::format("Point {}", PointCount()), &Object()).AddComponent<BezierPoint>();
    point.SetPosition(position);
    AddPoint(point);
    return point;
}

void BezierPath::RemovePoint(BezierPoint& point) {
    if (const int index = GetPointIndex(point); index >= 0) {
        _points.erase(_points.begin() + index);
        point._path = nullptr;
        SetDirty();
    }
}

void BezierPath::SetClose(bool close) {
    // The |= keeps an earlier dirty mark when the value does not change.
    _isDirty |= std::exchange(_close, close) != close;
}

Vec3 BezierPath::GetPoint(const BezierPoint& from, const BezierPoint& to, float t) {
    std::array<Vec3, 4> controls{from.Position()};
    std::size_t count = 1;
    if (IsHandle(from.Handle2())) {
        controls[count++] = from.GlobalHandle2();
    }
    if (IsHandle(to.Handle1())) {
        controls[count++] = to.GlobalHandle1();
    }
    controls[count++] = to.Position();
    // The handles present decide the curve: none gives a straight line, one a quadratic and two a
    // cubic.
    return count == 2 ? LerpUnclamped(controls[0], controls[1], t) : GetPoint(t, std::span(controls).first(count));
}

Vec3 BezierPath::GetPoint(float t, std::span<const Vec3> controlPoints) {
    const float along = Clamp01(t);
    const float degree = static_cast<float>(controlPoints.size()) - 1;
    Vec3 point{};
    float binomial = 1;
    float power = 0;
    for (const Vec3& control : controlPoints) {
        // Bernstein form. At t = 0 or 1 the end weights are exact because std::pow(0, 0) is 1.
        point += binomial * std::pow(along, power) * std::pow(1 - along, degree - power) * control;
        // Derives each binomial coefficient from the one before. For four controls the degree is 3
        // and the sequence is 1, 3, 3, 1, which at t = 0.5 gives the weights 0.125, 0.375, 0.375
        // and 0.125.
        binomial = binomial * (degree - power) / (power + 1);
        ++power;
    }
    return point;
}

float BezierPath::ApproximateLength(const BezierPoint& from, const BezierPoint& to, int resolution) {
    float length = 0;
    Vec3 previous = from.Position();
    // Adds up the chords between evenly spaced values of t. More steps come closer to a bent piece
    // from below, while a straight piece needs just one. A resolution of 0 or less gives length 0.
    for (int i = 1; i <= resolution; ++i) {
        const Vec3 sample = GetPoint(from, to, static_cast<float>(i) / static_cast<float>(resolution));
        length += glm::distance(std::exchange(previous, sample), sample);
    }
    return length;
}

} // namespace quayvale::inline framework
