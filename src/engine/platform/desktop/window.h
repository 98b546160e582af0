#pragma once

#include "engine/core/math.h"

#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace quayvale::inline engine {

/// The desktop's window, with an OpenGL ES 3 context that is current for as long as it lives.
class Window {
public:
    /// Throws if there is no display, or no driver that can draw on it.
    Window(const std::string& title, const Vec2& size);

    /// Posts what mouse, fingers and keys did to the scene's `Input`.
    void PumpEvents();
    void Swap();

    /// In pixels, as of the last `PumpEvents`.
    const Vec2& Size() const { return _size; }
    bool IsFocused() const { return _focused; }
    bool IsMinimised() const;
    /// Also after SIGINT or SIGTERM.
    bool IsClosed() const { return _closed; }

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    void Measure();
    void Handle(const SDL_Event& event);
    void SetFocused(bool focused);
    Vec2 MouseToPixels(int x, int y) const;

    Video _video;
    std::shared_ptr<SDL_Window> _window;
    std::shared_ptr<void> _context;
    Vec2 _size{};
    bool _focused = true;
    bool _closed = false;
};

} // namespace quayvale::inline engine
