#pragma once

#include "engine/core/color.h"
#include "engine/render/bounds.h"

#include <memory>
#include <optional>
#include <vector>

namespace quayvale::inline engine {

class Shape;

/// A shape where it stands in a model, with everything that it took from the groups around it.
struct PlacedShape {
    std::shared_ptr<const Shape> shape;
    Mat4 placement{1};
    Color color;
    std::optional<Color> topColor;
    float glow = 0;
    bool smooth = false;
    bool castsShadow = true;
    bool keepsBottom = false;
};

struct MeshVertex {
    Vec3 position{};
    Vec3 normal{};
    float glow = 0;
    Color32 color;
};

/// A run of triangles, cut into slices along x so that a long model is drawn only as far as it is in sight.
struct MeshPart {
    struct Slice {
        Bounds bounds;
        std::uint32_t firstIndex = 0;
        std::uint32_t endIndex = 0;
    };

    std::vector<Slice> slices;
};

struct MeshGeometry {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    /// One for each material.
    std::vector<MeshPart> parts;
    /// Stands in for all the parts when shadows are cast.
    MeshPart shadow;
    Bounds bounds;
};

/// The shapes of a model. They become triangles when first asked for, so a game that draws nothing never pays for it.
class Mesh {
public:
    explicit Mesh(std::vector<std::vector<PlacedShape>> parts) : _parts(std::move(parts)) {}

    std::size_t PartCount() const { return _parts.size(); }
    const MeshGeometry& Geometry() const;

private:
    std::vector<std::vector<PlacedShape>> _parts;
    mutable std::optional<MeshGeometry> _geometry;
};

} // namespace quayvale::inline engine
