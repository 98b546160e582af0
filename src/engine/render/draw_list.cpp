/*
 * Gathers quads in painting order, each with a copy of the clip in force when it was added, so
 * later pushes and pops do not affect it. The painting event lives in a system of the current
 * scene.
 */
#include "engine/render/draw_list.h"

#include "engine/scene/scene.h"

namespace quayvale::inline engine {
namespace {

struct PaintingSystem final : SceneSystem {
    Event<DrawList&> painting;
};

} // namespace

Event<DrawList&>& DrawList::Painting() {
    return Scene::Current().System<PaintingSystem>().painting;
}

void DrawList::AddQuad(const std::array<ScreenVertex, 4>& corners, SharedBitmap bitmap) {
    // A bitmap without pixels draws nothing, unlike a null one, which means plain colour.
    if (bitmap && bitmap->pixels.empty()) {
        return;
    }
    _quads.push_back({corners, std::move(bitmap), _clips.empty() ? std::optional<Rect>() : _clips.back()});
}

void DrawList::AddRect(const Rect& area, const Color& color, SharedBitmap bitmap, const Rect& uv) {
    AddQuad({{{area.min, uv.min, color},
              {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color},
              {area.max, uv.max, color},
              {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color}}},
            std::move(bitmap));
}

void DrawList::PushClip(const Rect& area) {
    Rect clip = area;
    if (!_clips.empty()) {
        clip.min = glm::max(clip.min, _clips.back().min);
        clip.max = glm::min(clip.max, _clips.back().max);
    }
    // Areas that do not overlap would give an inverted clip: 0 to 10 within 20 to 30 has minimum
    // 20 and maximum 10. Raising the maximum to 20 makes it empty.
    clip.max = glm::max(clip.max, clip.min);
    _clips.push_back(clip);
}

void DrawList::PopClip() {
    // Needs a matching `PushClip` since the last `Clear`.
    _clips.pop_back();
}

void DrawList::Clear() {
    _quads.clear();
    _clips.clear();
}

} // namespace quayvale::inline engine
