/*
 * Turns a model's placed shapes into vertex and index lists at the first call of `Mesh::Geometry`.
 * Each shape is cut into a piece of triangles in model space; the pieces of a part are sorted,
 * grouped into slices along x and appended with colours and normals. Pieces that cast shadows are
 * built a second time for that purpose and appended after all the parts as one more run. A piece
 * points back to its shape, which must outlive the builder.
 */
#include "engine/render/mesh.h"

#include "engine/render/shapes.h"

#include <algorithm>
#include <map>

namespace quayvale::inline engine {
namespace {

constexpr float SliceWidth = 4;
/// Shapes this close to a model's floor, or this small, cast no shadow worth its triangles.
constexpr float LowestCaster = 0.15f;
constexpr float SmallestCaster = 0.3f;
/// Cosines between normals.
constexpr float FacesStraightDown = -0.99f;
constexpr float FacesUp = 0.6f;
constexpr float SameFace = 0.9995f;
constexpr float SoftestCrease = 0.42f;
/// Walls darken towards their foot, as if less of the sky reached there. It is what sets things on the ground.
constexpr float FootShade = 0.13f;
constexpr float FullFootShadeHeight = 1.2f;

/// A shape's triangles in the model's space.
struct Piece {
    const PlacedShape* style = nullptr;
    Surface surface;
    Bounds bounds;
};

// Straight down means within about 8 degrees; such faces go unless the shape keeps its bottom.
// Triangles without area always go, because their normals could not be normalized later.
Piece Cut(const PlacedShape& placed, Shape::Detail detail) {
    Surface surface = placed.shape->Build(detail);
    surface.Transform(placed.placement);
    std::erase_if(surface.triangles, [&](const Surface::Triangle& triangle) {
        const Vec3 cross = surface.Cross(triangle);
        return cross == Vec3(0) || (!placed.keepsBottom && cross.y < FacesStraightDown * glm::length(cross));
    });
    const Bounds bounds = surface.Extent();
    return {&placed, std::move(surface), bounds};
}

// It judges the piece at full detail. A wide slab from y = 0 to 0.1 casts nothing, while one from
// -0.2 to 0.1 does, since it reaches far enough below the floor.
bool CastsShadow(const Piece& piece) {
    const Vec3 size = piece.bounds.Size();
    return piece.style->castsShadow && !piece.style->shape->IsFlat() &&
           std::max({size.x, size.y, size.z}) >= SmallestCaster &&
           (piece.bounds.max.y >= LowestCaster || piece.bounds.min.y <= -LowestCaster);
}

Color32 ColorAt(const Piece& piece, const Vec3& position, const Vec3& faceNormal) {
    const PlacedShape& style = *piece.style;
    // Tops of smooth shapes go on to the shaded path, so that without a top colour of its own a
    // point has one colour on all its faces and `AddCorner` can join them.
    if (faceNormal.y > FacesUp && !style.smooth) {
        return Color32::From(style.topColor.value_or(style.color));
    }
    const Color color = faceNormal.y > FacesUp ? style.topColor.value_or(style.color) : style.color;
    const float depth = InverseLerp(piece.bounds.max.y, piece.bounds.min.y, position.y);
    // A wall 0.6 high without glow gets half the full shade: 0.13 * 1 * 0.5 darkens its foot by
    // 6.5 percent, and its top by nothing.
    const float shade = FootShade * depth * Clamp01(piece.bounds.Size().y / FullFootShadeHeight) * (1 - style.glow);
    return Color32::From((color * (1 - shade)).WithAlpha(color.a));
}

class GeometryBuilder {
public:
    // Called once for each part in order, so that `parts` lines up with the materials; a part
    // without shapes still gets its empty entry.
    void AddPart(const std::vector<PlacedShape>& shapes) {
        std::vector<Piece> pieces;
        for (const PlacedShape& placed : shapes) {
            const Piece& piece = pieces.emplace_back(Cut(placed, Shape::Detail::Full));
            _geometry.bounds.Include(piece.bounds);
            if (CastsShadow(piece)) {
                _casters.push_back(Cut(placed, Shape::Detail::Shadow));
            }
        }
        _geometry.parts.push_back(Slice(pieces, &GeometryBuilder::AddShaded));
    }

    MeshGeometry Finish() {
        _geometry.shadow = Slice(_casters, &GeometryBuilder::AddBare);
        return std::move(_geometry);
    }

private:
    MeshPart Slice(std::vector<Piece>& pieces, void (GeometryBuilder::*add)(const Piece&)) {
        // Seen from above, the highest shapes hide the others, whose pixels then need no shading.
        std::ranges::stable_sort(pieces, std::greater(), [](const Piece& piece) { return piece.bounds.max.y; });
        std::map<int, std::vector<const Piece*>> columns;
        for (const Piece& piece : pieces) {
            // A centre at x = 5 gives 1.25 and falls in column 1; one at x = 7 gives 1.75 and
            // falls in column 2. A piece is not split, so a slice's bounds can reach beyond its
            // column.
            columns[Saturate<int>(std::round(piece.bounds.Centre().x / SliceWidth))].push_back(&piece);
        }
        MeshPart part;
        for (const auto& [column, members] : columns) {
            MeshPart::Slice& slice = part.slices.emplace_back();
            slice.firstIndex = static_cast<std::uint32_t>(_geometry.indices.size());
            for (const Piece* piece : members) {
                (this->*add)(*piece);
                slice.bounds.Include(piece->bounds);
            }
            slice.endIndex = static_cast<std::uint32_t>(_geometry.indices.size());
        }
        return part;
    }

    void AddBare(const Piece& piece) {
        const auto first = static_cast<std::uint32_t>(_geometry.vertices.size());
        // Every point goes in, even one that no triangle uses any more, because the indices count
        // on the points keeping their order.
        for (const Vec3& point : piece.surface.points) {
            _geometry.vertices.push_back({point});
        }
        for (const Surface::Triangle& triangle : piece.surface.triangles) {
            for (const int point : triangle) {
                _geometry.indices.push_back(first + point);
            }
        }
    }

    void AddShaded(const Piece& piece) {
        const Surface& surface = piece.surface;
        // The crosses keep their full length, so that in `Blend` a large triangle weighs more than
        // a small one.
        std::vector<std::vector<Vec3>> facesAt(surface.points.size());
        if (piece.style->smooth) {
            for (const Surface::Triangle& triangle : surface.triangles) {
                for (const int point : triangle) {
                    facesAt[point].push_back(surface.Cross(triangle));
                }
            }
        }
        std::vector<std::vector<std::uint32_t>> verticesAt(surface.points.size());
        for (const Surface::Triangle& triangle : surface.triangles) {
            const Vec3 face = glm::normalize(surface.Cross(triangle));
            for (const int point : triangle) {
                const Vec3& position = surface.points[point];
                const Vec3 normal = piece.style->smooth ? Blend(face, facesAt[point]) : face;
                AddCorner({position, normal, piece.style->glow, ColorAt(piece, position, face)}, verticesAt[point]);
            }
        }
    }

    /// The mean of the faces that meet this one without a crease.
    static Vec3 Blend(const Vec3& face, const std::vector<Vec3>& neighbours) {
        Vec3 sum{};
        for (const Vec3& neighbour : neighbours) {
            // The face itself is among its neighbours, so the sum is never zero. The limit is
            // about 65 degrees: a right-angled edge has a cosine of 0 and stays sharp, while sides
            // 30 degrees apart have 0.87 and blend.
            if (glm::dot(glm::normalize(neighbour), face) > SoftestCrease) {
                sum += neighbour;
            }
        }
        return glm::normalize(sum);
    }

    // Joins corners only at the same point of the same piece, so position and glow are equal
    // already and need no test. The normals may differ by about 1.8 degrees.
    void AddCorner(const MeshVertex& vertex, std::vector<std::uint32_t>& atSamePoint) {
        const auto twin = std::ranges::find_if(atSamePoint, [&](std::uint32_t index) {
            const MeshVertex& other = _geometry.vertices[index];
            return other.color == vertex.color && glm::dot(other.normal, vertex.normal) > SameFace;
        });
        if (twin != atSamePoint.end()) {
            _geometry.indices.push_back(*twin);
            return;
        }
        _geometry.indices.push_back(atSamePoint.emplace_back(static_cast<std::uint32_t>(_geometry.vertices.size())));
        _geometry.vertices.push_back(vertex);
    }

    MeshGeometry _geometry;
    std::vector<Piece> _casters;
};

} // namespace

const MeshGeometry& Mesh::Geometry() const {
    if (!_geometry) {
        GeometryBuilder builder;
        for (const std::vector<PlacedShape>& part : _parts) {
            builder.AddPart(part);
        }
        _geometry = builder.Finish();
    }
    return *_geometry;
}

} // namespace quayvale::inline engine
