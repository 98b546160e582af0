/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's events into the game's input.
 * PumpEvents drains the queue through Handle, which posts pointer, key, wheel and text events to
 * the current Input and notes closing and focus. Positions are posted in drawable pixels with y
 * counted from the bottom, scaled by the size that Measure last stored. SDL's video must be
 * running before a window is created, and any failure on the way throws with SDL's own reason.
 */
#include "engine/platform/desktop/window.h"

#include "engine/input/input.h"

#include <SDL.h>
#include <fmt/format.h>

namespace quayvale::inline engine {
namespace {

constexpr int SmallestSide = 240;

// Call it straight after the SDL call that failed, since a later one may replace the error text.
[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

KeyCode ToKeyCode(SDL_Keycode key) {
    switch (key) {
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_AC_BACK: return KeyCode::Escape;
    // SDL numbers keys up to Delete (127) by their ASCII codes, and these pass through unchanged:
    // the A key stays 97. Anything else not listed above, such as a function key, becomes Other.
    default: return key > 0 && key <= SDLK_DELETE ? static_cast<KeyCode>(key) : KeyCode::Other;
    }
}

PointerEvent::Kind PointerKind(Uint32 eventType) {
    switch (eventType) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_FINGERDOWN: return PointerEvent::Kind::Down;
    case SDL_MOUSEBUTTONUP:
    case SDL_FINGERUP: return PointerEvent::Kind::Up;
    default: return PointerEvent::Kind::Move;
    }
}

/// Pointer 0 is the mouse.
int PointerOf(SDL_FingerID finger) {
    // The result lies between 1 and 65536, so no finger is ever taken for the mouse: id 0 gives
    // pointer 1.
    return static_cast<int>(finger & 0xFFFF) + 1;
}

} // namespace

Window::Video::Video() {
    // Without a display the library would settle for a window that nobody can see.
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") != nullptr) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland");
    } else {
        // Also chosen when neither variable is set, so that SDL_Init fails and the player hears of
        // it. The driver must be named before SDL_Init, which picks it.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    // Otherwise SDL would report each touch a second time as a mouse event, and Handle would post
    // it twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        Fail("there is no display to open a window on");
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const std::string& title, const Vec2& size) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    const glm::ivec2 pixels(size);
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, pixels.x, pixels.y,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        Fail("cannot open a window");
    }
    // Owned from here on, so the window is destroyed if creating the context fails below.
    _window.reset(window, SDL_DestroyWindow);
    // The minimum never exceeds the size asked for: 200x960 gets a minimum of 200x240.
    SDL_SetWindowMinimumSize(window, std::min(pixels.x, SmallestSide), std::min(pixels.y, SmallestSide));

    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        Fail("cannot draw with OpenGL ES 3");
    }
    _context.reset(context, SDL_GL_DeleteContext);
    SDL_GL_SetSwapInterval(1);
    Measure();
}

void Window::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        Handle(event);
    }
    // Measured after the whole queue, so a resize in it counts for the frame that follows.
    Measure();
}

void Window::Swap() {
    SDL_GL_SwapWindow(_window.get());
}

bool Window::IsMinimised() const {
    return (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::Measure() {
    glm::ivec2 pixels{};
    SDL_GL_GetDrawableSize(_window.get(), &pixels.x, &pixels.y);
    // At least 1 by 1, even if SDL reports an empty drawable.
    _size = glm::max(Vec2(pixels), 1.0f);
}

void Window::Handle(const SDL_Event& event) {
    Input& input = Input::Current();
    switch (event.type) {
    // SDL also raises this when the process gets an interrupt or terminate signal, not just when
    // the window is closed.
    case SDL_QUIT: _closed = true; break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            SetFocused(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        }
        break;
    case SDL_MOUSEMOTION: input.Post(PointerEvent{.position = MouseToPixels(event.motion.x, event.motion.y)}); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            input.Post(PointerEvent{PointerKind(event.type), MouseToPixels(event.button.x, event.button.y)});
        } else if (event.button.button == SDL_BUTTON_RIGHT) {
            // The right button is posted as a key, not as a pointer.
            input.Post(KeyEvent{KeyCode::Mouse1, event.type == SDL_MOUSEBUTTONDOWN});
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        // SDL gives touches as fractions of the window from the top left. In a height of 960, y =
        // 0.25 becomes 0.75 * 960 = 720 from the bottom.
        input.Post(PointerEvent{PointerKind(event.type), Vec2(event.tfinger.x, 1 - event.tfinger.y) * _size,
                                PointerOf(event.tfinger.fingerId)});
        break;
    case SDL_MOUSEWHEEL: input.Post(WheelEvent{event.wheel.preciseY}); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: input.Post(KeyEvent{ToKeyCode(event.key.keysym.sym), event.type == SDL_KEYDOWN}); break;
    case SDL_TEXTINPUT: input.Post(TextEvent{event.text.text}); break;
    default: break;
    }
}

void Window::SetFocused(bool focused) {
    _focused = focused;
    if (!focused) {
        // Releases that happen while another window has the focus may not arrive here, and a key
        // would seem held down.
        Input::Current().PostReleaseOfAll();
    }
}

Vec2 Window::MouseToPixels(int x, int y) const {
    glm::ivec2 points{};
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    // Mouse positions come in window points, which a high-density screen makes larger than pixels.
    // With 540x960 points on 1080x1920 pixels, (100, 60) becomes (100, 900) from the bottom and
    // then (200, 1800).
    return Vec2(x, points.y - y) * _size / glm::max(Vec2(points), 1.0f);
}

} // namespace quayvale::inline engine
