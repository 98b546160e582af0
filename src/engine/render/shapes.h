#pragma once

#include "engine/render/surface.h"

#include <memory>
#include <string_view>

namespace quayvale::inline engine {

class Fields;

/// One word of the vocabulary that models are written in: a box, a cylinder, an extrusion. docs/models.md has them all.
class Shape {
public:
    /// A shadow does not show bevels, so it is cast by a plainer solid that fits inside the real one.
    enum class Detail { Full, Shadow };

    /// Nothing if no shape has that name.
    static std::unique_ptr<Shape> Make(std::string_view tag);

    virtual ~Shape() = default;

    virtual void Describe(Fields& fields) = 0;
    virtual Surface Build(Detail detail) const = 0;
    /// How far below its origin a centred shape reaches; 0 for one that lies where its points say.
    virtual float DepthBelowOrigin() const { return 0; }
    virtual bool IsFlat() const { return false; }
};

} // namespace quayvale::inline engine
