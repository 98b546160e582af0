#pragma once

#include "engine/core/event.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"

namespace quayvale::inline engine {
class Application;
class VirtualHost;
} // namespace quayvale::inline engine

namespace quayvale::driver {

/// Something that was asked of the driver could not be done.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a run has cost and what went wrong in it.
struct Measures {
    int errors = 0;
    int exceptions = 0;
    /// Of the game's own work, since the measures were last taken.
    double meanFrameMilliseconds = 0;
    double slowFrameMilliseconds = 0;
    /// Of the pictures drawn since the measures were last taken: drawing and reading one back.
    double meanDrawMilliseconds = 0;
    /// Of the last picture.
    DrawStatistics drawing;
};

/// Plays the running application on a virtual clock at 60 frames a second. Its input takes the same road as a player's,
/// and it draws only when a picture is asked for. Screen points are the engine's: pixels from the bottom left.
class Driver final : public Trackable {
public:
    static constexpr int FramesPerSecond = 60;

    /// `before` carries the errors and exceptions of an earlier run of the game on, for a restart.
    Driver(Application& application, VirtualHost& host, const Measures& before = {});
    ~Driver() override;

    /// Frames stop for good once the game has asked to quit.
    void RunFrames(int count);
    void Wait(double seconds);
    /// Runs frames until the condition holds; false if the time runs out first.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);
    /// Moves the wall clock with no frames, as a suspension does.
    void Away(double seconds);
    /// Runs until a location is shown, and accepts the consent prompt on the way.
    void Boot();

    void Tap(const Vec2& point);
    void Drag(const Vec2& from, const Vec2& to, double seconds = 0.3);
    /// The steps of a drag, for one that stops on its way.
    void PointerDown(const Vec2& point);
    void PointerMove(const Vec2& to, double seconds);
    void PointerUp();
    void Key(KeyCode key, double heldSeconds = 0);
    void Type(const std::string& text);

    /// Where the interface element of this name can be seen, or else the scene object. A scene object may also be named
    /// by a path such as `Cargo/Drop`, whose names each lie somewhere below the one before.
    std::optional<Vec2> Locate(std::string_view name) const;
    /// Throws if there is none.
    Vec2 Require(std::string_view name) const;
    void Press(std::string_view name) { Tap(Require(name)); }

    Bitmap Shot();
    Measures TakeMeasures();
    /// The measures so far, without frame times, and without taking them.
    const Measures& Measured() const { return _measures; }

    VirtualHost& Host() const { return _host; }
    bool HasQuit() const;

private:
    struct Graphics;

    void PostPointer(PointerEvent::Kind kind, const Vec2& point);

    Application& _application;
    VirtualHost& _host;
    std::unique_ptr<Graphics> _graphics;
    std::vector<float> _frameMilliseconds;
    std::vector<float> _drawMilliseconds;
    Measures _measures;
    Vec2 _pointer{};
};

} // namespace quayvale::driver
