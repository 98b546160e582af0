/*
 * Turns the shape words of a model into triangle surfaces. Shape::Make picks a class by its tag,
 * Describe reads and tidies its fields, and Build makes the surface from them, so Describe has to
 * come first. Most solids are outlines at several heights, joined by Surface::Loft, and built
 * upright before Along or a matrix turns them. Detail matters only to those that go through
 * Bevelled; the others build the same surface for a shadow.
 */
#include "engine/render/shapes.h"

#include "engine/assets/fields.h"
#include "engine/core/random.h"

#include <glm/gtc/matrix_transform.hpp>

namespace quayvale::inline engine {
namespace {

BOOST_DEFINE_ENUM_CLASS(Axis, X, Y, Z)

using Ring = Surface::Ring;

constexpr int MostSides = 128;
/// By this share of its bevel a sharp solid must shrink to fit inside the bevelled one.
constexpr float ShadowShrink = 0.6f;

// Both limits are allowed values. The builders divide by these counts, so none may be 0.
void ReadCount(Fields& fields, std::string_view name, int& count, int least) {
    fields(name, count);
    if (count < least || count > MostSides) {
        fields.Source().Fail(fmt::format("'{}' must be from {} to {}", name, least, MostSides));
    }
}

/// Shapes are built upright. Along x the plan becomes a side view, and along z a front view.
Surface Along(Axis axis, Surface surface) {
    // The columns say where x, y and z go: here the height runs along RightAxis and the plan's
    // second coordinate points up. This matrix and the one for z differ by a swap of two columns,
    // so exactly one of them mirrors, and Transform turns its triangles back.
    if (axis == Axis::X) {
        surface.Transform(glm::mat3(ForwardAxis, RightAxis, UpAxis));
    } else if (axis == Axis::Z) {
        surface.Transform(glm::mat3(RightAxis, ForwardAxis, UpAxis));
    }
    return surface;
}

/// A solid between two levels whose rims are bevelled. `ringAt` answers its outline at a height, drawn in by a
/// distance.
template <class RingAt>
Surface Bevelled(float height, float bevel, Shape::Detail detail, RingAt ringAt) {
    // A height of 2 with a bevel of 0.25 gives rings at -1, -0.75, 0.75 and 1, the outer two drawn
    // in by 0.25. For a shadow there are just two, at -1 and 0.85, both drawn in by 0.15. The
    // bevel must not exceed half the height, or the middle rings would change places; callers see
    // to that in Describe.
    const float top = height / 2;
    const auto ring = [&](float y, float inset) { return Ring{ringAt(y, inset), y}; };
    if (bevel <= 0 || detail == Shape::Detail::Shadow) {
        const float shrink = std::max(bevel, 0.0f) * ShadowShrink;
        return Surface::Loft(std::array{ring(-top, shrink), ring(top - shrink, shrink)});
    }
    return Surface::Loft(std::array{ring(-top, bevel), ring(bevel - top, 0), ring(top - bevel, 0), ring(top, bevel)});
}

/// Turns a profile of radii and heights about the y axis.
Surface Revolve(std::span<const Vec2> profile, int sides) {
    // Points must run from the lowest to the highest, since Loft closes the first ring downwards
    // and the last upwards. A radius of 0 puts a ring's points in one place, where they merge into
    // a tip.
    std::vector<Ring> rings;
    for (const Vec2& point : profile) {
        rings.push_back({RegularOutline(sides, std::max(point.x, 0.0f)), point.y});
    }
    return Surface::Loft(rings);
}

/// A rectangle whose corners are cut off; it has eight points even if they are not.
Outline Octagon(const Vec2& half, float cut) {
    // Half sides of 2 and 1 with a cut of 0.5 start at (1.5, 1) and (2, 0.5). With no cut the
    // points coincide in pairs, but there are still eight, so cut and uncut rings can be joined
    // point by point.
    const Vec2 inner = half - cut;
    return {{inner.x, half.y},   {half.x, inner.y},   {half.x, -inner.y}, {inner.x, -half.y},
            {-inner.x, -half.y}, {-half.x, -inner.y}, {-half.x, inner.y}, {-inner.x, half.y}};
}

class Box final : public Shape {
public:
    void Describe(Fields& fields) override {
        fields("size", _size);
        fields("bevel", _bevel);
        fields("taper", _taper);
        fields("shift", _shift);
        // Made positive before the bevel is limited to half the shortest side.
        _size = glm::abs(_size);
        _bevel = Clamp(_bevel, 0.0f, std::min({_size.x, _size.y, _size.z}) / 2);
    }

    Surface Build(Detail detail) const override {
        return Bevelled(_size.y, _bevel, detail, [this](float y, float inset) {
            // Runs from 0 at the bottom to 1 at the top, so taper and shift act fully at the top
            // and not at all at the bottom. A width of 2 with a taper of 0.5 has a half width of 1
            // below and 0.5 above.
            const float rise = InverseLerp(-_size.y / 2, _size.y / 2, y);
            const Vec2 half = glm::max(Vec2(_size.x, _size.z) * Lerp(Vec2(1), _taper, rise) * 0.5f - inset, 0.0f);
            // A ring that is drawn in keeps square corners. On a straight box each of them lies
            // where the two ends of a cut corner meet after moving in by the bevel, so the corner
            // closes with one triangle.
            Outline outline = Octagon(half, inset > 0 ? 0 : std::min({_bevel, half.x, half.y}));
            for (Vec2& point : outline) {
                point += _shift * rise;
            }
            return outline;
        });
    }

    float DepthBelowOrigin() const override { return _size.y / 2; }

private:
    Vec3 _size{1};
    float _bevel = 0;
    Vec2 _taper{1};
    Vec2 _shift{0};
};

class Wedge final : public Shape {
public:
    void Describe(Fields& fields) override { fields("size", _size); }

    Surface Build(Detail) const override {
        const Vec3 half = glm::abs(_size) * 0.5f;
        // The first coordinate becomes forward and the second up: the upright side is at the back,
        // and the slope falls towards the front.
        const Outline side = TidyOutline({{-half.z, -half.y}, {-half.z, half.y}, {half.z, -half.y}});
        return Along(Axis::X, Surface::Loft(std::array{Ring{side, -half.x}, Ring{side, half.x}}));
    }

    float DepthBelowOrigin() const override { return _size.y / 2; }

private:
    Vec3 _size{1};
};

class Cylinder final : public Shape {
public:
    void Describe(Fields& fields) override {
        fields("radius", _radius);
        // Set between the two reads, so a cylinder that names no top radius gets straight sides.
        _topRadius = _radius;
        fields("topRadius", _topRadius);
        fields("height", _height);
        fields("bevel", _bevel);
        fields("axis", _axis);
        ReadCount(fields, "sides", _sides, 3);
        _height = std::abs(_height);
        _bevel = std::min(_bevel, _height / 2);
    }

    Surface Build(Detail detail) const override {
        return Along(_axis, Bevelled(_height, _bevel, detail, [this](float y, float inset) {
                         // Follows the slope at the height of the ring. A top radius of 0 gives a
                         // cone, whose last ring merges into its tip.
                         const float radius = Lerp(_radius, _topRadius, InverseLerp(-_height / 2, _height / 2, y));
                         return RegularOutline(_sides, std::max(radius - inset, 0.0f));
                     }));
    }

    // Lying on its side, it reaches down by its wider end.
    float DepthBelowOrigin() const override { return _axis == Axis::Y ? _height / 2 : std::max(_radius, _topRadius); }

private:
    float _radius = 0.5f;
    float _topRadius = 0.5f;
    float _height = 1;
    float _bevel = 0;
    int _sides = 10;
    Axis _axis = Axis::Y;
};

class Sphere final : public Shape {
public:
    void Describe(Fields& fields) override {
        fields("radius", _radius);
        fields("rough", _rough);
        fields("seed", _seed);
        fields("half", _half);
        ReadCount(fields, "sides", _sides, 3);
        ReadCount(fields, "rings", _rings, _half ? 1 : 2);
    }

    Surface Build(Detail) const override {
        // Five rings make steps of 36 degrees from pole to pole. Half a sphere takes three steps
        // instead, at 0, 30, 60 and 90 degrees.
        const int steps = _half ? (_rings + 1) / 2 : _rings;
        std::vector<Vec2> profile;
        for (int i = 0; i <= steps; ++i) {
            const float share = static_cast<float>(i) / static_cast<float>(steps);
            const float latitude = glm::radians(Lerp(_half ? 0.0f : -90.0f, 90.0f, share));
            // The radius at a pole is set to exactly 0, because the cosine of 90 degrees comes out
            // slightly off in floats and the points would not merge.
            const bool isPole = i == steps || (i == 0 && !_half);
            profile.emplace_back(isPole ? 0 : _radius * std::cos(latitude), _radius * std::sin(latitude));
        }
        Surface surface = Revolve(profile, _sides);
        // Decimals of the seed count down to thousandths: 1.5 becomes 1500. The same seed gives
        // the same bumps at each build.
        Random random(static_cast<std::uint64_t>(Saturate<std::int64_t>(_seed * 1000)));
        for (Vec3& point : surface.points) {
            // Triangles share their points, so moving each point once along its radius opens no
            // gaps. The flat base of a half sphere stays flat, as its points have height 0. A
            // roughness of 0.1 scales by 0.9 to 1.1.
            point *= 1 + random.Range(-_rough, _rough);
        }
        return surface;
    }

    float DepthBelowOrigin() const override { return _half ? 0 : _radius; }

private:
    float _radius = 0.5f;
    float _rough = 0;
    double _seed = 0;
    int _sides = 8;
    int _rings = 5;
    bool _half = false;
};

class Lathe final : public Shape {
public:
    void Describe(Fields& fields) override {
        fields.Required("profile", _profile);
        fields("axis", _axis);
        ReadCount(fields, "sides", _sides, 3);
        if (_profile.size() < 2) {
            fields.Source().Fail("a profile needs two points or more");
        }
        // Loft needs the lowest ring first. Only the ends are compared, so the profile may dip in
        // between.
        if (_profile.front().y > _profile.back().y) {
            std::ranges::reverse(_profile);
        }
    }

    Surface Build(Detail) const override { return Along(_axis, Revolve(_profile, _sides)); }

private:
    std::vector<Vec2> _profile;
    int _sides = 10;
    Axis _axis = Axis::Y;
};

class Extrusion final : public Shape {
public:
    void Describe(Fields& fields) override {
        fields.Required("points", _outline);
        fields("depth", _depth);
        fields("bevel", _bevel);
        fields("axis", _axis);
        // Tidied before it is counted: a square that repeats its first point at the end has four
        // points, not five.
        _outline = TidyOutline(std::move(_outline));
        if (_outline.size() < 3) {
            fields.Source().Fail("an outline needs three points or more");
        }
        _depth = std::abs(_depth);
        _bevel = std::min(_bevel, _depth / 2);
    }

    Surface Build(Detail detail) const override {
        if (!IsFlat()) {
            // The outline is the same at each height. InsetOutline keeps the number of points,
            // which joining the rings relies on.
            const auto outlineAt = [this](float, float inset) { return InsetOutline(_outline, inset); };
            return Along(_axis, Bevelled(_depth, _bevel, detail, outlineAt));
        }
        Surface face = Along(_axis, Surface::Flat(_outline));
        // Along makes the face look along ForwardAxis; this turns it to look the other way.
        if (_axis == Axis::Z) {
            face.TurnInsideOut();
        }
        return face;
    }

    float DepthBelowOrigin() const override { return _axis == Axis::Y ? _depth / 2 : 0; }
    bool IsFlat() const override { return _depth == 0; }

private:
    Outline _outline;
    float _depth = 1;
    float _bevel = 0;
    Axis _axis = Axis::Z;
};

class Beam final : public Shape {
public:
    void Describe(Fields& fields) override {
        fields.Required("from", _from);
        fields.Required("to", _to);
        fields("width", _width);
        ReadCount(fields, "sides", _sides, 3);
    }

    Surface Build(Detail) const override {
        const float halfStep = 180.0f / static_cast<float>(_sides);
        // The width is measured between flat sides, so the corners lie further out. With four
        // sides and a width of 0.1 the radius is about 0.071, and the turn by 45 degrees puts the
        // corners at 0.05 each way.
        const Outline section = RegularOutline(_sides, _width / 2 / std::cos(glm::radians(halfStep)), halfStep);
        Surface surface = Surface::Loft(std::array{Ring{section, 0}, Ring{section, glm::distance(_from, _to)}});
        const Vec3 along = Normalized(_to - _from);
        const Vec3 level = glm::cross(along, UpAxis);
        // For a beam that runs straight up or down the cross product vanishes, so a fixed
        // direction takes its place.
        const Vec3 across = NearlyEqual(level, Vec3(0)) ? RightAxis : Normalized(level);
        // Moves the upright beam so that its height runs along the way and its foot lies at
        // `_from`. The third column is the cross product of the first two, so nothing is mirrored.
        surface.Transform({Vec4(across, 0), Vec4(along, 0), Vec4(glm::cross(across, along), 0), Vec4(_from, 1)});
        return surface;
    }

private:
    Vec3 _from{};
    Vec3 _to{};
    float _width = 0.1f;
    int _sides = 4;
};

class Plane final : public Shape {
public:
    void Describe(Fields& fields) override { fields("size", _size); }
    // The uncut octagon has its points in coinciding pairs, which merge into the four corners of a
    // rectangle.
    Surface Build(Detail) const override { return Surface::Flat(Octagon(glm::abs(_size) * 0.5f, 0)); }
    bool IsFlat() const override { return true; }

private:
    Vec2 _size{1};
};

class Disc final : public Shape {
public:
    void Describe(Fields& fields) override {
        fields("radius", _radius);
        fields("innerRadius", _innerRadius);
        fields("arc", _arc);
        ReadCount(fields, "sides", _sides, 1);
    }

    Surface Build(Detail) const override {
        Surface surface;
        // There is one spoke more than there are sides. Each adds an inner point with an even
        // index and then an outer one with an odd index, which the triangles below count on.
        for (int i = 0; i <= _sides; ++i) {
            const float angle = glm::radians(_arc * static_cast<float>(i) / static_cast<float>(_sides));
            const Vec3 outwards(std::sin(angle), 0, std::cos(angle));
            surface.points.insert(surface.points.end(), {outwards * _innerRadius, outwards * _radius});
        }
        for (int inner = 0; inner < 2 * _sides; inner += 2) {
            surface.triangles.push_back({inner, inner + 1, inner + 3});
            // With no hole this triangle would have no area. So 16 sides take 16 triangles as a
            // full disc and 32 as a ring.
            if (_innerRadius > 0) {
                surface.triangles.push_back({inner, inner + 3, inner + 2});
            }
        }
        // A negative arc goes round the other way and would face down; this makes it face up
        // again.
        if (_arc < 0) {
            surface.TurnInsideOut();
        }
        return surface;
    }

    bool IsFlat() const override { return true; }

private:
    float _radius = 0.5f;
    float _innerRadius = 0;
    float _arc = 360;
    int _sides = 16;
};

// Compares the tag with each type in the list. A match replaces the pointer and a miss moves it
// back into itself, so an unknown tag leaves it null.
template <class... Shapes>
std::unique_ptr<Shape> MakeOneOf(std::string_view tag) {
    std::unique_ptr<Shape> shape;
    ((shape = tag == TypeName<Shapes>() ? std::make_unique<Shapes>() : std::move(shape)), ...);
    return shape;
}

} // namespace

std::unique_ptr<Shape> Shape::Make(std::string_view tag) {
    return MakeOneOf<Box, Wedge, Cylinder, Sphere, Lathe, Extrusion, Beam, Plane, Disc>(tag);
}

} // namespace quayvale::inline engine
