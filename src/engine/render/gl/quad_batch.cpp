/*
 * Gathers textured quads and draws them in the order they were added, with one draw call for each
 * stretch that shares a texture and a clip. Begin sets the program and the blending, Add places
 * bitmaps in an atlas and appends vertices, and End draws what is left. A full atlas can force a
 * Flush in the middle, so the program from Begin must stay in use until End.
 */
#include "engine/render/gl/quad_batch.h"

namespace quayvale::inline engine::gl {
namespace {

// The tint is multiplied by its alpha here, so the blending has to expect premultiplied colour.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 glowAndGrey;
uniform mat4 projection;
out vec2 point;
out vec4 tint;
out vec2 effects;

void main() {
    gl_Position = projection * vec4(position, 1.0);
    point = uv;
    tint = vec4(color.rgb, 1.0) * clamp(color.a, 0.0, 1.0);
    effects = glowAndGrey;
})";

// Grey comes before glow. Glow moves towards pixel.aaa, which is white already multiplied by
// alpha, so a glowing picture keeps its outline: at alpha 0.5 a full glow gives 0.5 in all four
// channels.
constexpr std::string_view FragmentShader = R"(
uniform sampler2D bitmap;
in vec2 point;
in vec4 tint;
in vec2 effects;
out vec4 pixel;

void main() {
    pixel = texture(bitmap, point) * tint;
    pixel.rgb = mix(pixel.rgb, vec3(dot(pixel.rgb, vec3(0.3, 0.59, 0.11))), effects.y);
    pixel.rgb = mix(pixel.rgb, pixel.aaa, effects.x);
})";

void ClipTo(const std::optional<Rect>& clip) {
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const auto pixel = [](float coordinate) { return int{Saturate<std::int16_t>(std::round(coordinate))}; };
    glEnable(GL_SCISSOR_TEST);
    // The size comes from the rounded edges, so neighbouring clips meet without a gap: 10.4 to
    // 20.6 becomes 10 to 21, a width of 11. A clip's max must not lie below its min, as OpenGL
    // rejects negative sizes.
    glScissor(pixel(clip->min.x), pixel(clip->min.y), pixel(clip->max.x) - pixel(clip->min.x),
              pixel(clip->max.y) - pixel(clip->min.y));
}

} // namespace

QuadBatch::QuadBatch(DrawStatistics& statistics)
    : _statistics(statistics), _program(VertexShader, FragmentShader),
      _white(std::make_shared<Bitmap>(Bitmap{1, 1, {255, 255, 255, 255}})) {
    // The vertex array remembers these attributes and their buffer, so Flush has no need to set
    // them again.
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    SetAttribute(0, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, position));
    SetAttribute(1, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, uv));
    SetAttribute(2, 4, GL_FLOAT, sizeof(Corner), offsetof(Corner, color));
    // Two floats from glow on; the one that follows it in Corner is the grey.
    SetAttribute(3, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, glow));
}

void QuadBatch::Begin(const Mat4& projection) {
    _program.Use();
    _program.Set("projection", projection);
    // Quads may show either side, and they leave no depth behind that would hide later ones.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
}

void QuadBatch::Add(const std::array<Corner, 4>& corners, const SharedBitmap& bitmap, const std::optional<Rect>& clip) {
    // Has to come before the runs are looked at, because it may flush and empty them. A null
    // bitmap becomes the white pixel, which shows the plain colour.
    const Atlas::Place place = PlaceOf(bitmap ? bitmap : _white);
    if (_runs.empty() || _runs.back().texture != place.texture || _runs.back().clip != clip) {
        _runs.push_back({place.texture, clip});
    }
    for (const int index : {0, 1, 2, 0, 2, 3}) {
        Corner& corner = _vertices.emplace_back(corners[index]);
        // Maps the quad's own 0 to 1 onto its place in the atlas: between 0.25 and 0.5, a uv of
        // 0.5 becomes 0.375.
        corner.uv = place.uvFrom + (place.uvTo - place.uvFrom) * corner.uv;
        ++_runs.back().vertexCount;
    }
}

void QuadBatch::End() {
    // Comes before the sweep, as the waiting quads still refer to places in the atlas.
    Flush();
    _atlas.Sweep();
}

Atlas::Place QuadBatch::PlaceOf(const SharedBitmap& bitmap) {
    if (const std::optional<Atlas::Place> place = _atlas.Find(bitmap)) {
        return *place;
    }
    // Quads already queued point into the atlas as it is, so they are drawn before it is cleared.
    // If the bitmap finds no place even then, value() throws.
    Flush();
    _atlas.Clear();
    return _atlas.Find(bitmap).value();
}

void QuadBatch::Flush() {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(_vertices) * GLsizeiptr{sizeof(Corner)}, _vertices.data(), GL_STREAM_DRAW);
    int first = 0;
    for (const Run& run : _runs) {
        glBindTexture(GL_TEXTURE_2D, run.texture);
        ClipTo(run.clip);
        // Runs lie one after another in the buffer: with 12 and 6 vertices they start at 0 and 12.
        glDrawArrays(GL_TRIANGLES, std::exchange(first, first + run.vertexCount), run.vertexCount);
        ++_statistics.drawCalls;
        _statistics.triangles += run.vertexCount / 3;
    }
    // Otherwise the last clip would also cut whatever is drawn or cleared next.
    ClipTo(std::nullopt);
    _vertices.clear();
    _runs.clear();
}

} // namespace quayvale::inline engine::gl
