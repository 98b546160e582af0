/*
 * Draws a frame into an offscreen picture, which can then be copied to the window or read back.
 * Passes holds the OpenGL objects and does the work: it fits the targets to the screen, draws the
 * world with several samples to a pixel, resolves that into the picture and paints the canvases on
 * top. Present and ReadPicture use the picture that Draw left, so Draw must have run once; before
 * that, `value()` throws.
 */
#include "engine/render/renderer.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/mesh_passes.h"
#include "engine/render/gl/picture_pass.h"

#include <glm/gtc/matrix_transform.hpp>

namespace quayvale::inline engine {
namespace {

constexpr int SamplesPerPixel = 4;
constexpr int SmallShadowMap = 1024;
constexpr int LargeShadowMap = 2048;
// Compared with the longer side: 1280 by 720 still gets the small map, 1920 by 1080 the large one.
constexpr int LargestScreenForSmallShadowMap = 1280;
constexpr Color BackgroundWithoutCamera{0.11f, 0.17f, 0.31f, 1};

/// The world is drawn with several samples to a pixel, for smooth edges. They are then blended into the picture, on
/// which the canvases are drawn with one.
struct Targets {
    explicit Targets(const glm::ivec2& pixels) : size(pixels) {
        // Attach works on whichever framebuffer is bound, so each is bound before its buffers are
        // attached.
        glBindFramebuffer(GL_FRAMEBUFFER, world);
        Attach(GL_COLOR_ATTACHMENT0, worldColors, GL_RGBA8, SamplesPerPixel);
        Attach(GL_DEPTH_ATTACHMENT, worldDepths, GL_DEPTH_COMPONENT24, SamplesPerPixel);
        gl::RequireCompleteFramebuffer();
        glBindFramebuffer(GL_FRAMEBUFFER, picture);
        // Zero samples means plain storage. The colour format must match that of the world, or
        // OpenGL ES refuses to resolve one into the other. The canvases need no depth.
        Attach(GL_COLOR_ATTACHMENT0, pictureColors, GL_RGBA8, 0);
        gl::RequireCompleteFramebuffer();
    }

    void Attach(GLenum attachment, const gl::Renderbuffer& buffer, GLenum format, int samples) const {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    }

    void Bind(GLuint framebuffer) const {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, size.x, size.y);
    }

    // Leaves different framebuffers bound for reading and for drawing, so whoever draws or reads
    // next must bind its own.
    void Copy(GLuint from, GLuint to) const {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }

    glm::ivec2 size;
    gl::Renderbuffer worldColors;
    gl::Renderbuffer worldDepths;
    gl::Renderbuffer pictureColors;
    gl::Framebuffer world;
    gl::Framebuffer picture;
};

// The alpha of the given colour is ignored; the picture starts opaque.
void ClearTo(const Color& color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

} // namespace

class Renderer::Passes {
public:
    DrawStatistics Draw() {
        // At least one pixel each way, because a framebuffer with an empty attachment is
        // incomplete.
        const glm::ivec2 size(glm::max(Application::Current().ScreenSize(), Vec2(1)));
        if (!targets || targets->size != size) {
            targets.emplace(size);
        }
        // Reset in place, since the passes were given this very object when they were built.
        _statistics = {};
        // Expects colours that are already multiplied by their alpha.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        if (const Camera* camera = Camera::Main()) {
            DrawWorld(*camera);
        } else {
            targets->Bind(targets->picture);
            ClearTo(BackgroundWithoutCamera);
        }
        DrawCanvases();
        return _statistics;
    }

    std::optional<Targets> targets;

private:
    void DrawWorld(const Camera& camera) {
        const bool isLarge = std::max(targets->size.x, targets->size.y) > LargestScreenForSmallShadowMap;
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        // Clearing depth obeys this mask, so it must be on before ClearTo, whatever the last frame
        // left.
        glDepthMask(GL_TRUE);
        _meshes.Prepare(camera, isLarge ? LargeShadowMap : SmallShadowMap);

        // Bound after Prepare, so it does not matter which target that leaves bound.
        targets->Bind(targets->world);
        ClearTo(camera.backgroundColor);
        // Opaque meshes go first, so that what is blended afterwards has the finished background
        // and its depths behind it.
        _meshes.DrawOpaque();
        _meshes.DrawTransparent();
        _pictures.Draw(camera, _quads);
        _meshes.DrawFading();
        targets->Copy(targets->world, targets->picture);
    }

    void DrawCanvases() {
        RunGuarded([this] { DrawList::Painting().Raise(_drawList); });
        targets->Bind(targets->picture);
        // With no depth test, a later quad covers an earlier one: the order of painting decides.
        glDisable(GL_DEPTH_TEST);
        const Vec2 size(targets->size);
        // One unit is one pixel, with the origin at the bottom left and y upwards.
        _quads.Begin(glm::ortho(0.0f, size.x, 0.0f, size.y));
        for (const DrawList::Quad& quad : _drawList.Quads()) {
            std::array<gl::QuadBatch::Corner, 4> corners;
            std::ranges::transform(quad.corners, corners.begin(), [](const ScreenVertex& corner) {
                return gl::QuadBatch::Corner{{corner.position, 0}, corner.uv, corner.color, corner.glow, corner.grey};
            });
            _quads.Add(corners, quad.bitmap, quad.clip);
        }
        _quads.End();
        // Emptied here, or the next frame would draw these quads again.
        _drawList.Clear();
    }

    // Must stay above the members below that are built from it, as members are constructed in the
    // order of declaration.
    DrawStatistics _statistics;
    gl::MeshPasses _meshes{_statistics};
    gl::QuadBatch _quads{_statistics};
    gl::PicturePass _pictures;
    DrawList _drawList;
};

Renderer::Renderer() : _passes(std::make_unique<Passes>()) {}

// Defined here, where Passes is complete, because the unique_ptr has to delete it.
Renderer::~Renderer() = default;

DrawStatistics Renderer::Draw() {
    return _passes->Draw();
}

void Renderer::Present() const {
    const Targets& targets = _passes->targets.value();
    targets.Copy(targets.picture, 0);
}

Bitmap Renderer::ReadPicture() const {
    const Targets& targets = _passes->targets.value();
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{targets.size.x} * 4;
    Bitmap bitmap{targets.size.x, targets.size.y, std::vector<std::uint8_t>(rowBytes * targets.size.y)};
    targets.Bind(targets.picture);
    for (int y = 0; y < bitmap.height; ++y) {
        // OpenGL counts rows from the bottom and the bitmap from the top. In a picture three rows
        // high, row 0 of the bitmap is read from row 2.
        glReadPixels(0, bitmap.height - 1 - y, bitmap.width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     &bitmap.pixels[y * rowBytes]);
    }
    return bitmap;
}

} // namespace quayvale::inline engine
