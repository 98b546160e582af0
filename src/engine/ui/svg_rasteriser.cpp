#include "engine/ui/svg_rasteriser.h"

#include "engine/assets/sprite.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/cairo_surface.h"

#include <librsvg/rsvg.h>

namespace quayvale::inline engine {
namespace {

/// Dragging the window's edge asks for ever new sizes, so the oldest make way.
constexpr std::size_t SizesKept = 12;

struct Drawing {
    struct Rendering {
        glm::ivec2 size;
        SharedBitmap bitmap;
    };

    Referenced<RsvgHandle> handle;
    Vec2 size{1};
    std::vector<Rendering> renderings;
};

Vec2 SizeOf(RsvgHandle* handle) {
    double width = 0;
    double height = 0;
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) == FALSE) {
        gboolean hasViewBox = FALSE;
        RsvgRectangle viewBox{};
        rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
        width = viewBox.width;
        height = viewBox.height;
    }
    return glm::max(Vec2(width, height), 1.0f);
}

class Drawings final : public SceneSystem {
public:
    static Drawing& Of(const Sprite& sprite) {
        const auto [entry, isNew] = Scene::Current().System<Drawings>()._drawings.try_emplace(&sprite);
        if (isNew) {
            Load(sprite, entry->second);
        }
        return entry->second;
    }

private:
    static void Load(const Sprite& sprite, Drawing& drawing) {
        GError* error = nullptr;
        drawing.handle.reset(rsvg_handle_new_from_file(sprite.File().c_str(), &error));
        if (drawing.handle) {
            drawing.size = SizeOf(drawing.handle.get());
        } else {
            Log::Error("SvgRasteriser: {}: {}", sprite.File().string(), error->message);
            g_error_free(error);
        }
    }

    std::unordered_map<const Sprite*, Drawing> _drawings;
};

} // namespace

Vec2 SpriteSize(const Sprite& sprite) {
    return Drawings::Of(sprite).size;
}

void DrawSprite(cairo_t* pen, const Sprite& sprite, const Rect& area) {
    const Drawing& drawing = Drawings::Of(sprite);
    if (!drawing.handle) {
        return;
    }
    const RsvgRectangle viewport{0, 0, drawing.size.x, drawing.size.y};
    cairo_save(pen);
    cairo_translate(pen, area.min.x, area.min.y);
    cairo_scale(pen, area.Size().x / drawing.size.x, area.Size().y / drawing.size.y);
    rsvg_handle_render_document(drawing.handle.get(), pen, &viewport, nullptr);
    cairo_restore(pen);
}

SharedBitmap RasteriseSprite(const Sprite& sprite, int width, int height) {
    std::vector<Drawing::Rendering>& renderings = Drawings::Of(sprite).renderings;
    const glm::ivec2 size(width, height);
    if (const auto kept = std::ranges::find(renderings, size, &Drawing::Rendering::size); kept != renderings.end()) {
        return kept->bitmap;
    }
    if (renderings.size() >= SizesKept) {
        renderings.erase(renderings.begin());
    }
    const CairoSurface surface(width, height);
    DrawSprite(surface.Pen(), sprite, {{}, surface.Size()});
    renderings.push_back({size, surface.ToBitmap()});
    return renderings.back().bitmap;
}

} // namespace quayvale::inline engine
