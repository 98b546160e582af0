/*
 * Measures SVG pictures and renders them to bitmaps, keeping the results for each sprite in a
 * system of the current scene. Measuring tries the cheap way first, reading the root element's
 * attributes, and falls back on librsvg. Drawing makes sure that librsvg has parsed the file, then
 * stretches the picture over the area asked for. Bitmaps are kept by their exact pixel size, a
 * limited number for each sprite.
 */
#include "engine/ui/svg_rasteriser.h"

#include "engine/assets/sprite.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "engine/ui/cairo_surface.h"

#include <librsvg/rsvg.h>
#include <pugixml.hpp>

namespace quayvale::inline engine {
namespace {

/// Dragging the window's edge asks for ever new sizes, so the oldest make way.
constexpr std::size_t SizesKept = 12;

struct Drawing {
    struct Rendering {
        glm::ivec2 size;
        SharedBitmap bitmap;
    };

    /// Parsed when the picture is first drawn, or measured where its outermost element does not tell its size.
    Referenced<RsvgHandle> handle;
    // Tells a file not yet tried from one that failed: once this is true, an empty handle means
    // that there is nothing to draw.
    bool isParsed = false;
    Vec2 size{1};
    std::vector<Rendering> renderings;
};

/// A length in pixels: a number, with or without "px".
std::optional<double> ReadPixels(std::string_view text) {
    return ParseReal(text.ends_with("px") ? text.substr(0, text.size() - 2) : text);
}

/// The width and height of a view box, "x y width height", its numbers parted by blanks or commas.
std::optional<Vec2> ReadViewBoxSize(std::string_view text) {
    // With commas turned into blanks, "0,0,24 32" splits into four words and gives 24 by 32. The
    // first two numbers are the box's origin, which has no bearing on the size.
    const std::string parted = ReplaceAll(text, ",", " ");
    std::vector<double> numbers;
    for (const std::string_view word : SplitWords(parted)) {
        const std::optional<double> number = ParseReal(word);
        if (!number) {
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    return numbers.size() == 4 ? std::optional(Vec2(numbers[2], numbers[3])) : std::nullopt;
}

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
    // Without a view box the rectangle is left at zero, and this makes it 1 by 1. DrawSprite
    // divides by the size, so neither side may be 0.
    return glm::max(Vec2(width, height), 1.0f);
}

class Drawings final : public SceneSystem {
public:
    /// The picture, measured.
    static Drawing& Of(const Sprite& sprite) {
        const auto [entry, isNew] = Scene::Current().System<Drawings>()._drawings.try_emplace(&sprite);
        Drawing& drawing = entry->second;
        if (isNew) {
            const std::optional<std::string> document = ReadFile(sprite.File());
            // An unreadable file also ends up in Parse, whose attempt to open it reports the
            // reason.
            if (const std::optional<Vec2> size = document ? ReadSvgSize(*document) : std::nullopt) {
                drawing.size = glm::max(*size, 1.0f);
            } else {
                Parse(sprite, drawing);
            }
        }
        return drawing;
    }

    /// The picture, ready to be drawn.
    static const Drawing& Parsed(const Sprite& sprite) {
        Drawing& drawing = Of(sprite);
        if (!drawing.isParsed) {
            Parse(sprite, drawing);
        }
        return drawing;
    }

private:
    static void Parse(const Sprite& sprite, Drawing& drawing) {
        // Set before the attempt, so that a file that fails is not opened and logged again at
        // every drawing.
        drawing.isParsed = true;
        GError* error = nullptr;
        drawing.handle.reset(rsvg_handle_new_from_file(sprite.File().c_str(), &error));
        if (drawing.handle) {
            // Replaces a size read from the attributes, so that drawing scales by librsvg's own
            // measure.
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

std::optional<Vec2> ReadSvgSize(std::string_view document) {
    pugi::xml_document parsed;
    if (!parsed.load_buffer(document.data(), document.size())) {
        return std::nullopt;
    }
    const pugi::xml_node root = parsed.document_element();
    if (std::string_view(root.name()) != "svg") {
        return std::nullopt;
    }
    const pugi::xml_attribute width = root.attribute("width");
    const pugi::xml_attribute height = root.attribute("height");
    if (width && height) {
        const std::optional<double> x = ReadPixels(width.value());
        const std::optional<double> y = ReadPixels(height.value());
        // Once both attributes are there, the view box is not consulted: a width of "100%" gives
        // no size here, and the caller has to ask librsvg.
        return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
    }
    // A missing width or height stands for the whole of what the picture is shown in, which the view box sizes.
    const pugi::xml_attribute viewBox = root.attribute("viewBox");
    return viewBox ? ReadViewBoxSize(viewBox.value()) : std::nullopt;
}

void DrawSprite(cairo_t* pen, const Sprite& sprite, const Rect& area) {
    const Drawing& drawing = Drawings::Parsed(sprite);
    if (!drawing.handle) {
        return;
    }
    // The viewport keeps the picture's own size and the pen does the stretching: 24 by 24 drawn
    // into 48 by 96 is scaled by 2 and 4. Given the area as its viewport, librsvg would by default
    // keep the proportions and leave part of it blank.
    const RsvgRectangle viewport{0, 0, drawing.size.x, drawing.size.y};
    cairo_save(pen);
    cairo_translate(pen, area.min.x, area.min.y);
    cairo_scale(pen, area.Size().x / drawing.size.x, area.Size().y / drawing.size.y);
    rsvg_handle_render_document(drawing.handle.get(), pen, &viewport, nullptr);
    cairo_restore(pen);
}

SharedBitmap RasteriseSprite(const Sprite& sprite, int width, int height) {
    // This reference holds while DrawSprite looks the same sprite up again: its entry exists by
    // then, and an unordered_map does not move its elements.
    std::vector<Drawing::Rendering>& renderings = Drawings::Of(sprite).renderings;
    const glm::ivec2 size(width, height);
    if (const auto kept = std::ranges::find(renderings, size, &Drawing::Rendering::size); kept != renderings.end()) {
        return kept->bitmap;
    }
    if (renderings.size() >= SizesKept) {
        // The front is the size rendered longest ago, not the one least used, since finding a kept
        // bitmap does not change the order.
        renderings.erase(renderings.begin());
    }
    const CairoSurface surface(width, height);
    DrawSprite(surface.Pen(), sprite, {{}, surface.Size()});
    renderings.push_back({size, surface.ToBitmap()});
    return renderings.back().bitmap;
}

} // namespace quayvale::inline engine
