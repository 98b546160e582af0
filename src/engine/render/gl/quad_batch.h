#pragma once

#include "engine/render/gl/atlas.h"
#include "engine/render/renderer.h"

#include <array>

namespace quayvale::inline engine::gl {

/// Draws flat, blended pictures in the order they are added, in as few calls as their textures and clips allow.
class QuadBatch {
public:
    /// As `ScreenVertex`, but anywhere in space.
    struct Corner {
        Vec3 position{};
        Vec2 uv{};
        Color color;
        float glow = 0;
        float grey = 0;
    };

    explicit QuadBatch(DrawStatistics& statistics);

    void Begin(const Mat4& projection);
    /// Without a bitmap it is plain colour. The clip is in pixels.
    void Add(const std::array<Corner, 4>& corners, const SharedBitmap& bitmap, const std::optional<Rect>& clip = {});
    void End();

private:
    struct Run {
        GLuint texture = 0;
        std::optional<Rect> clip;
        int vertexCount = 0;
    };

    Atlas::Place PlaceOf(const SharedBitmap& bitmap);
    void Flush();

    DrawStatistics& _statistics;
    Program _program;
    Buffer _buffer;
    VertexArray _layout;
    Atlas _atlas;
    SharedBitmap _white;
    std::vector<Corner> _vertices;
    std::vector<Run> _runs;
};

} // namespace quayvale::inline engine::gl
