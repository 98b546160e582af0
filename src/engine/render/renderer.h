#pragma once

#include "engine/render/bitmap.h"

namespace quayvale::inline engine {

/// What one picture took, over all passes.
struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the scene as the main camera sees it, and the canvases over it, into a picture of the screen's size.
/// An OpenGL ES 3 context must be current for as long as it lives. It outlasts a restart of the game.
class Renderer {
public:
    Renderer();
    ~Renderer();

    DrawStatistics Draw();
    /// Copies the last picture to the context's window.
    void Present() const;
    Bitmap ReadPicture() const;

private:
    class Passes;

    std::unique_ptr<Passes> _passes;
};

} // namespace quayvale::inline engine
