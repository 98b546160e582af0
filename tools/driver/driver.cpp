/*
 * Turns requests such as taps, drags, keys and waits into input events and whole frames of the
 * application. A request posts its event to `Input::Current()` and then goes through `RunFrames`,
 * which moves the host's clock and runs the application frame by frame, so the game has seen the
 * input before the call returns. `_pointer` carries the last pointer position from one request to
 * the next. Names are looked up among interface elements first and then in the scene. Frame and
 * picture times gather in two lists until `TakeMeasures` empties them.
 */
#include "driver/driver.h"

#include "driver/game_probe.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/physics/physics.h"
#include "engine/platform/application.h"
#include "engine/platform/host.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen_context.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_queries.h"

#include <numeric>

namespace quayvale::driver {
namespace {

/// Rounded up, so that sixty frames are never short of a second.
constexpr Ticks FrameDuration = TicksPerSecond / Driver::FramesPerSecond + 1;
// Counted on the host's virtual clock, so a slow machine does not use it up sooner.
constexpr double LongestBootSeconds = 30;
constexpr double ConsentRetrySeconds = 0.5;
constexpr int FramesOfATap = 3;
/// A screen that a tap opens is laid out in the frame after.
constexpr int FramesAfterARelease = 2;
constexpr double SlowFrameRank = 0.99;

// Rounds to the nearest frame: 0.3 seconds are 18 frames, and 0.005 seconds are none. Callers that
// need at least one frame have to ask for it themselves.
int FramesIn(double seconds) {
    return Saturate<int>(std::round(seconds * Driver::FramesPerSecond));
}

/// Where a tap reaches this object: the middle of its collider if it has one.
std::optional<Vec2> ScreenPointOf(const SceneObject& object, const Camera& camera) {
    const BoxCollider* collider = object.GetComponent<BoxCollider>();
    const Vec3 seen =
        camera.WorldToViewportPoint(object.TransformPoint(collider != nullptr ? collider->Center() : Vec3(0)));
    // A point behind the camera can still project into the unit square, so its depth is tested as
    // well.
    if (seen.z <= 0 || !Rect{Vec2(0), Vec2(1)}.Contains(Vec2(seen))) {
        return std::nullopt;
    }
    return Vec2(camera.ViewportToScreenPoint(seen));
}

/// The first object on screen at the end of the path, whose names each lie somewhere below the one before.
std::optional<Vec2> FindInWorld(std::span<SceneObject* const> objects, std::span<const std::string_view> path,
                                const Camera& camera) {
    for (const SceneObject* object : objects) {
        // Skipping an object skips all that lies below it, so nothing under an inactive object or
        // an interface element is found here.
        if (!object->IsActiveSelf() || object->GetComponent<RectTransform>() != nullptr) {
            continue;
        }
        std::optional<Vec2> own;
        // For `Cargo/Drop`, an object called `Cargo` has its descendants searched for `Drop`. If
        // that finds nothing on screen, the search goes on below the same object with the whole
        // path, since another `Cargo` may lie deeper.
        if (object->Name() == path.front()) {
            own = path.size() == 1 ? ScreenPointOf(*object, camera)
                                   : FindInWorld(object->Children(), path.subspan(1), camera);
        }
        if (const std::optional<Vec2> point = own ? own : FindInWorld(object->Children(), path, camera)) {
            return point;
        }
    }
    return std::nullopt;
}

} // namespace

struct Driver::Graphics {
    // Declared before the renderer, so it is constructed first and destroyed last, and the
    // renderer has a context for its whole life.
    OffscreenContext context;
    Renderer renderer;
};

Driver::Driver(Application& application, VirtualHost& host, const Measures& before)
    : _application(application), _host(host) {
    // Frame and picture times are not carried over; they start afresh with the new driver.
    _measures.errors = before.errors;
    _measures.exceptions = before.exceptions;
    Log::MessageLogged().Subscribe(this, [this](const LogEntry& entry) {
        if (entry.level >= LogLevel::Error) {
            // An entry raises one of the two counts, so an exception is not counted as an error
            // too.
            ++(entry.level == LogLevel::Exception ? _measures.exceptions : _measures.errors);
        }
    });
}

// Defined here because the `unique_ptr` needs the complete `Graphics` to delete it, and the header
// just declares that type.
Driver::~Driver() = default;

void Driver::RunFrames(int count) {
    for (int frame = 0; frame < count && !HasQuit(); ++frame) {
        // The clock moves before the frame, so the frame sees the new time, and outside the
        // measured span. The span itself is real time, not virtual.
        _host.Advance(FrameDuration);
        const auto start = std::chrono::steady_clock::now();
        _application.RunFrame();
        const std::chrono::duration<float, std::milli> spent = std::chrono::steady_clock::now() - start;
        _frameMilliseconds.push_back(spent.count());
    }
}

void Driver::Wait(double seconds) {
    RunFrames(FramesIn(seconds));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before any frame is run, so one that already holds costs nothing,
    // and zero seconds test it once. Half a second allows 30 frames and 31 tests.
    for (int framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) {
            return false;
        }
        RunFrames(1);
    }
    return true;
}

void Driver::Away(double seconds) {
    _host.Advance(SecondsToTicks(seconds));
}

void Driver::Boot() {
    const Ticks deadline = _host.uptime + SecondsToTicks(LongestBootSeconds);
    while (!WaitUntil([] { return ShownLocation().has_value(); }, ConsentRetrySeconds)) {
        // The test for quitting is needed to leave the loop: after a quit no frames run, so the
        // uptime would never reach the deadline.
        if (_host.uptime >= deadline || HasQuit()) {
            throw DriverError(fmt::format("no location was shown within {} seconds", LongestBootSeconds));
        }
        // Looked for again in each round, as the prompt may appear late or a tap may come too
        // early to be taken.
        if (const std::optional<Vec2> button = ConsentButton()) {
            Tap(*button);
        }
    }
    RunFrames(FramesAfterARelease);
}

void Driver::Tap(const Vec2& point) {
    PointerDown(point);
    // `PointerDown` has already run one of the three frames, so two remain before the release.
    RunFrames(FramesOfATap - 1);
    PointerUp();
}

void Driver::Drag(const Vec2& from, const Vec2& to, double seconds) {
    PointerDown(from);
    PointerMove(to, seconds);
    PointerUp();
}

void Driver::PointerDown(const Vec2& point) {
    PostPointer(PointerEvent::Kind::Down, point);
    RunFrames(1);
}

void Driver::PointerMove(const Vec2& to, double seconds) {
    // A copy, because `PostPointer` overwrites `_pointer` at each step and the path would
    // otherwise bend as it goes.
    const Vec2 from = _pointer;
    // At least one step, so that a move of no duration still arrives. In 0.3 seconds there are 18
    // steps, and the last has the fraction 1, which is `to` itself.
    const int steps = std::max(FramesIn(seconds), 1);
    for (int step = 1; step <= steps; ++step) {
        PostPointer(PointerEvent::Kind::Move, Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        RunFrames(1);
    }
}

void Driver::PointerUp() {
    // Released where the pointer was last put, so a drag ends at the end of its move.
    PostPointer(PointerEvent::Kind::Up, _pointer);
    RunFrames(FramesAfterARelease);
}

void Driver::Key(KeyCode key, double heldSeconds) {
    Input::Current().Post(KeyEvent{key, true});
    // One frame at the least lies between press and release, so that they do not fall into the
    // same frame.
    RunFrames(std::max(FramesIn(heldSeconds), 1));
    Input::Current().Post(KeyEvent{key, false});
    RunFrames(FramesAfterARelease);
}

void Driver::Type(const std::string& text) {
    Input::Current().Post(TextEvent{text});
    RunFrames(1);
}

std::optional<Vec2> Driver::Locate(std::string_view name) const {
    // The interface gets the name whole, slashes included; just the scene search takes it as a
    // path.
    if (RectTransform* element = FindVisibleElement(name)) {
        return element->ScreenRect().Centre();
    }
    const Camera* camera = Camera::Main();
    const std::vector<std::string_view> path = Split(name, '/');
    return camera != nullptr ? FindInWorld(Scene::Current().Roots(), path, *camera) : std::nullopt;
}

Vec2 Driver::Require(std::string_view name) const {
    const std::optional<Vec2> point = Locate(name);
    if (!point) {
        throw DriverError(fmt::format("nothing called \"{}\" can be seen", name));
    }
    return *point;
}

Bitmap Driver::Shot() {
    if (!_graphics) {
        // Made for the first picture and kept, so a run without pictures needs no graphics
        // context. The clock below starts afterwards, which leaves the set-up out of the drawing
        // time.
        _graphics = std::make_unique<Graphics>();
    }
    const auto start = std::chrono::steady_clock::now();
    _measures.drawing = _graphics->renderer.Draw();
    Bitmap picture = _graphics->renderer.ReadPicture();
    const std::chrono::duration<float, std::milli> spent = std::chrono::steady_clock::now() - start;
    _drawMilliseconds.push_back(spent.count());
    return picture;
}

Measures Driver::TakeMeasures() {
    // A copy, so the times filled in below do not reach `_measures`. Errors, exceptions and the
    // last drawing statistics stay and go on counting.
    Measures measures = _measures;
    std::vector<float> frames = std::exchange(_frameMilliseconds, {});
    if (!frames.empty()) {
        const auto count = static_cast<double>(frames.size());
        measures.meanFrameMilliseconds = std::accumulate(frames.begin(), frames.end(), 0.0) / count;
        const auto slow = frames.begin() + Saturate<int>(count * SlowFrameRank);
        // Puts just the ranked element in its place, which is cheaper than a full sort. Of 1000
        // frames it is the one at index 990, the tenth slowest, so a few stray hitches do not
        // decide the figure.
        std::ranges::nth_element(frames, slow);
        measures.slowFrameMilliseconds = *slow;
    }
    const std::vector<float> pictures = std::exchange(_drawMilliseconds, {});
    if (!pictures.empty()) {
        measures.meanDrawMilliseconds =
            std::accumulate(pictures.begin(), pictures.end(), 0.0) / static_cast<double>(pictures.size());
    }
    return measures;
}

bool Driver::HasQuit() const {
    return _application.IsQuitRequested();
}

void Driver::PostPointer(PointerEvent::Kind kind, const Vec2& point) {
    _pointer = point;
    Input::Current().Post(PointerEvent{kind, point});
}

} // namespace quayvale::driver
