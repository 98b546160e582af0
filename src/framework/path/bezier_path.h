#pragma once

#include "engine/core/enum.h"
#include "engine/scene/scene_object.h"

#include <limits>

namespace quayvale::inline framework {

class BezierPath;

/// An anchor of a `BezierPath`, on a child object of it. `Handle1` shapes the piece that arrives here and `Handle2` the
/// one that leaves; both are offsets in the anchor's own space, and a zero offset is no handle at all.
class BezierPoint final : public Component {
public:
    enum class HandleStyle { Connected, Broken, None };
    BOOST_DESCRIBE_NESTED_ENUM(HandleStyle, Connected, Broken, None)

    void Describe(Fields& fields) override;

    BezierPath* Path() const;
    /// Leaves the present path and joins the end of the new one.
    void SetPath(BezierPath* path);

    Vec3 Position() const { return Object().Position(); }
    void SetPosition(const Vec3& position);

    const Vec3& Handle1() const { return _handle1; }
    const Vec3& Handle2() const { return _handle2; }
    /// A connected anchor mirrors the other handle.
    void SetHandle1(const Vec3& offset) { SetHandle(_handle1, _handle2, offset); }
    void SetHandle2(const Vec3& offset) { SetHandle(_handle2, _handle1, offset); }

    Vec3 GlobalHandle1() const { return Object().TransformPoint(_handle1); }
    Vec3 GlobalHandle2() const { return Object().TransformPoint(_handle2); }

private:
    friend class BezierPath;

    void SetHandle(Vec3& handle, Vec3& opposite, const Vec3& offset);
    /// True once for each time the anchor is found somewhere else.
    bool NoteMovement();

    Handle<BezierPath> _path;
    HandleStyle _handleStyle = HandleStyle::Connected;
    Vec3 _handle1{};
    Vec3 _handle2{};
    Vec3 _lastPosition{};
};

/// A way through the world for vehicles and cargo. Its anchors are the `BezierPoint`s on its child objects, in order:
///
///     <Object>
///       <BezierPath/>
///       <Object position="0 0 0"><BezierPoint handle2="0 0 2"/></Object>
///       <Object position="4 0 4"><BezierPoint handle1="-2 0 0"/></Object>
///     </Object>
///
/// Each piece takes the share of the progress that its chord has of the curve's length, so a mover on a curved path
/// reaches the end a little before 1.
class BezierPath final : public Component {
public:
    struct Pose {
        Vec3 position{};
        /// Looks back along the path, towards its start.
        Quat rotation = NoRotation;
    };

    void Describe(Fields& fields) override;

    /// The pose at a progress from 0 to 1; anything beyond stands at that end.
    Pose GetPoint(float progress);
    Vec3 GetPointAt(float progress);
    float Length();

    std::span<const Handle<BezierPoint>> GetAnchorPoints() const { return _points; }
    int PointCount() const { return static_cast<int>(_points.size()); }
    /// -1 for an anchor of another path.
    int GetPointIndex(const BezierPoint& point) const;
    void AddPoint(BezierPoint& point);
    BezierPoint& AddPointAt(const Vec3& position);
    void RemovePoint(BezierPoint& point);

    bool Close() const { return _close; }
    void SetClose(bool close);
    bool IsDirty() const { return _isDirty; }
    void SetDirty() { _isDirty = true; }

    /// A point of the piece between two anchors: straight, quadratic or cubic, by the handles that face each other.
    static Vec3 GetPoint(const BezierPoint& from, const BezierPoint& to, float t);
    /// A point of a curve of any degree.
    static Vec3 GetPoint(float t, std::span<const Vec3> controlPoints);
    static float ApproximateLength(const BezierPoint& from, const BezierPoint& to, int resolution);

private:
    void AdoptChildAnchors();
    Quat BackwardRotationAt(float progress);
    static Vec3 EndTangentBackward(const BezierPoint& from, const BezierPoint& to);

    std::vector<Handle<BezierPoint>> _points;
    bool _close = false;
    int _resolution = 30;
    float _length = 0;
    bool _isDirty = true;

    Vec3 _cachedPathPosition{};
    float _cachedProgress = std::numeric_limits<float>::lowest();
    Pose _cachedPose;
};

} // namespace quayvale::inline framework
