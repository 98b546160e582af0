/*
 * Runs a script of driver commands, one a line. `RunScript` trims each line, skips blank ones and
 * those that begin with `#`, and gives the rest to an `Interpreter`, which looks up the first word
 * in a table and lets the member function found there take its own words from the same
 * `Arguments`. Failures travel as exceptions up to `RunScript`, which adds the line's number and
 * text and so ends the script at the first one. The interpreter lives as long as the script, so
 * the ledger, the mark and the random sequence carry over from one command to the next.
 */
#include "driver/script.h"

#include "driver/arguments.h"
#include "driver/autoplay/autoplayer.h"
#include "driver/builder.h"
#include "driver/driver.h"
#include "driver/expectation.h"
#include "driver/ledger.h"
#include "driver/monkey.h"
#include "driver/stage.h"
#include "driver/status.h"
#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/host.h"

#include <istream>
#include <ostream>

namespace quayvale::driver {
namespace {

class Interpreter {
public:
    // The seed is taken once, so a second `monkey` goes on with the random sequence where the
    // first stopped.
    Interpreter(Driver& driver, std::ostream& output, Relaunch relaunch)
        : _driver(&driver), _output(output), _relaunch(std::move(relaunch)),
          _random(Application::Current().Options().seed) {}

    void Execute(Arguments arguments) {
        // Built on the first call and then shared. A new command needs an entry here and a member
        // function of this signature.
        static const std::map<std::string_view, void (Interpreter::*)(Arguments&)> commands{
            {"activate", &Interpreter::Activate}, {"autoplay", &Interpreter::Autoplay},
            {"away", &Interpreter::Away},         {"bench", &Interpreter::Bench},
            {"boot", &Interpreter::Boot},         {"build", &Interpreter::Build},
            {"clear", &Interpreter::Clear},       {"deactivate", &Interpreter::Deactivate},
            {"down", &Interpreter::Down},         {"drag", &Interpreter::Drag},
            {"expect", &Interpreter::Expect},     {"key", &Interpreter::Key},
            {"ledger", &Interpreter::OpenLedger}, {"mark", &Interpreter::Mark},
            {"monkey", &Interpreter::Monkey},     {"move", &Interpreter::Move},
            {"press", &Interpreter::Press},       {"resize", &Interpreter::Resize},
            {"restart", &Interpreter::Restart},   {"shot", &Interpreter::Shot},
            {"show", &Interpreter::Show},         {"status", &Interpreter::Status},
            {"tap", &Interpreter::Tap},           {"tree", &Interpreter::Tree},
            {"type", &Interpreter::Type},         {"up", &Interpreter::Up},
            {"view", &Interpreter::View},         {"wait", &Interpreter::Wait},
            {"where", &Interpreter::Where},
        };
        const std::string name = arguments.Word();
        const auto command = commands.find(name);
        if (command == commands.end()) {
            throw DriverError(fmt::format("there is no command \"{}\"", name));
        }
        (this->*command->second)(arguments);
        // Checked only after the command has run, so a surplus word fails the script although the
        // command has already taken effect.
        arguments.RejectLeftovers();
    }

    /// The driver of the game that runs now, which a restart replaces.
    Driver& Current() const { return *_driver; }

private:
    static constexpr double DragSeconds = 0.3;

    void Boot(Arguments&) { _driver->Boot(); }
    void Away(Arguments& arguments) { _driver->Away(arguments.Number()); }
    void Tap(Arguments& arguments) { _driver->Tap(Point(arguments)); }
    void Down(Arguments& arguments) { _driver->PointerDown(Point(arguments)); }
    void Move(Arguments& arguments) { _driver->PointerMove(Point(arguments), DragSeconds); }
    void Up(Arguments&) { _driver->PointerUp(); }
    void Press(Arguments& arguments) { _driver->Press(arguments.Rest()); }
    void Type(Arguments& arguments) { _driver->Type(arguments.Rest()); }
    void Monkey(Arguments& arguments) { PlayMonkey(*_driver, _random, Saturate<int>(arguments.Number())); }
    void Shot(Arguments& arguments) { WritePng(_driver->Shot(), arguments.Rest()); }
    void Status(Arguments&) { _output << StatusLine(*_driver) << std::endl; }
    // Later conditions are given this snapshot beside the present status. A second mark replaces
    // it; a restart does not, so the status from before a restart can still be compared with the
    // one after it.
    void Mark(Arguments&) { _marked = Seen(); }

    // Any earlier ledger is destroyed before the new one is made. From here on `Seen` includes the
    // new one's totals.
    void OpenLedger(Arguments& arguments) {
        _ledger.reset();
        _ledger.emplace(arguments.OptionalWord().value_or(""));
    }

    // `wait` and `autoplay` share their grammar and their failure through `PlayFor`. They differ
    // only in who plays on: the driver alone here, the autoplayer there.
    void Wait(Arguments& arguments) {
        PlayFor(arguments,
                [this](const Condition& until, double seconds) { return _driver->WaitUntil(until, seconds); });
    }

    void Autoplay(Arguments& arguments) {
        PlayFor(arguments,
                [this](const Condition& until, double seconds) { return _autoplayer->PlayUntil(until, seconds); });
    }

    // Judges the present moment once and runs no frames; `wait S until CONDITION` is the form that
    // gives a condition time.
    void Expect(Arguments& arguments) {
        const Expectation expectation(arguments);
        if (const std::optional<std::string> failure = expectation.Failure(Seen(), Marked())) {
            throw DriverError(fmt::format("the expectation failed: {}", *failure));
        }
    }

    /// Quits as closing the window does, and starts again on the same profile, S seconds later.
    void Restart(Arguments& arguments) {
        if (!_relaunch) {
            throw DriverError("this driver cannot restart the game");
        }
        const double secondsAway = arguments.OptionalNumber().value_or(0);
        // Both go while the old driver is still there, since the autoplayer was built on it. The
        // order below matters as well: `_driver` must point to the new driver before the new
        // autoplayer is built from it. No ledger is opened again, so its totals are absent from
        // `Seen` until the script says `ledger`.
        _ledger.reset();
        _autoplayer.reset();
        _driver = &_relaunch(secondsAway);
        _autoplayer.emplace(*_driver);
        // The script needs no `boot` of its own after a restart.
        _driver->Boot();
    }

    /// The status, with the ledger's totals while there is one.
    Expectation::Json Seen() const {
        // Uses `Measured`, where `StatusLine` uses `TakeMeasures`, so that checking a condition
        // does not begin a new span of frame times. The namespace is spelled out because the
        // member function `Status` hides the free one.
        Expectation::Json seen = driver::Status(_driver->Measured());
        if (_ledger) {
            // Where both have a key of the same name, the ledger's value wins.
            seen.update(_ledger->Totals());
        }
        return seen;
    }

    // Null until the first `mark`. The pointer leads into `_marked`, so it should not be kept past
    // the call it is made for.
    const Expectation::Json* Marked() const { return _marked ? &*_marked : nullptr; }

    using Condition = std::function<bool()>;

    /// Reads `S [until CONDITION]` and plays for S seconds, or until the condition holds; then fails if it never did.
    /// `play` answers whether the condition came to hold in time.
    void PlayFor(Arguments& arguments, const std::function<bool(const Condition&, double)>& play) {
        const double seconds = arguments.Number();
        if (!arguments.Skip("until")) {
            // A condition that never holds makes `play` use up the whole time. Its answer is then
            // bound to be no, and is ignored.
            play([] { return false; }, seconds);
            return;
        }
        const Expectation until(arguments);
        // The status is gathered anew at each check, as the condition has to see the game as it is
        // by then.
        if (!play([&] { return until.Holds(Seen(), Marked()); }, seconds)) {
            throw DriverError(
                fmt::format("{} seconds passed, and still {}", seconds, *until.Failure(Seen(), Marked())));
        }
    }

    void Clear(Arguments&) { Stage::Current().Clear(); }
    void Activate(Arguments& arguments) { SetActive(arguments.Rest(), true); }
    void Deactivate(Arguments& arguments) { SetActive(arguments.Rest(), false); }

    void Build(Arguments& arguments) {
        // Without a number the limit is the largest `int`.
        BuildEverything(*_driver, Saturate<int>(arguments.OptionalNumber().value_or(std::numeric_limits<int>::max())));
    }

    void Drag(Arguments& arguments) {
        // Each place takes as many words as it needs, so these reads must stay in this order.
        // `drag 100 200 Shop 1` goes from the point 100 200 to wherever `Shop` is seen, in one
        // second.
        const Vec2 from = Place(arguments);
        const Vec2 to = Place(arguments);
        _driver->Drag(from, to, arguments.OptionalNumber().value_or(DragSeconds));
    }

    void Key(Arguments& arguments) {
        const std::string name = arguments.Word();
        // The name is tried as written first, then as an arrow, then as a digit of the top row:
        // `left` is found as `LeftArrow` on the second try. Letter case does not matter.
        for (const std::string& spelling : {name, name + "Arrow", "Alpha" + name}) {
            if (const std::optional<KeyCode> key = ParseEnum<KeyCode>(spelling, LetterCase::Ignored)) {
                _driver->Key(*key, arguments.OptionalNumber().value_or(0));
                return;
            }
        }
        throw DriverError(fmt::format("there is no key \"{}\"", name));
    }

    void Resize(Arguments& arguments) {
        // Whole pixels, and at least one each way, so that no size is zero or negative: `resize 0
        // 480.4` gives 1 by 480. Braces evaluate from left to right, so the width is read first.
        _driver->Host().screenSize = glm::max(glm::round(Vec2{arguments.Number(), arguments.Number()}), 1.0f);
        _driver->RunFrames(1);
        // A window that changes its shape is drawn anew at once, as the game's own is, so that what is placed by what
        // was drawn last stands where it would in the game.
        _driver->Shot();
    }

    void Bench(Arguments& arguments) {
        // At least one frame, since the time is divided by this number below.
        const int frames = std::max(Saturate<int>(arguments.Number()), 1);
        // The first picture also compiles the shaders and builds the meshes.
        _driver->Shot();
        // The clock starts after that first picture and covers both the game's frame and its
        // drawing. 50 frames in 400 ms are logged as 8.0.
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < frames; ++frame) {
            _driver->RunFrames(1);
            _driver->Shot();
        }
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        Log::Info("Driver: {:.1f} ms a drawn frame", spent.count() / frames);
    }

    void Show(Arguments& arguments) {
        const std::string path = arguments.Word();
        Vec3 position{};
        // Coordinates left out are 0, so a path followed by just `4` stands at 4 0 0.
        for (int axis = 0; axis < 3; ++axis) {
            position[axis] = static_cast<float>(arguments.OptionalNumber().value_or(0));
        }
        Stage::Current().Show(path, position, arguments.Settings());
        _driver->RunFrames(1);
    }

    void View(Arguments& arguments) {
        Element settings{
            .tag = "view", .attributes = arguments.Settings(), .file = std::make_shared<std::string>("view")};
        // Lets a vector be written without blanks: a target of `1,0,3` becomes `1 0 3`.
        for (Element::Attribute& setting : settings.attributes) {
            std::ranges::replace(setting.value, ',', ' ');
        }
        // A bare `view` returns to the default viewpoint. With settings, those not named keep
        // their present values, so a distance or target once given stays fixed until a bare
        // `view`.
        Stage::Viewpoint viewpoint =
            settings.attributes.empty() ? Stage::Viewpoint{} : Stage::Current().CurrentViewpoint();
        Fields fields(settings);
        fields("yaw", viewpoint.yaw);
        fields("pitch", viewpoint.pitch);
        fields("fov", viewpoint.fieldOfView);
        fields("distance", viewpoint.distance);
        fields("target", viewpoint.target);
        // A setting that no field took fails here, before the stage's view is changed.
        fields.RejectLeftovers();
        Stage::Current().View(viewpoint);
    }

    void Where(Arguments& arguments) {
        const std::string name = arguments.Rest();
        const Vec2 point = _driver->Require(name);
        // Turns y back to counting from the top, so that the logged point can be given to `tap`.
        Log::Info("Driver: {} is at {:.0f} {:.0f}", name, point.x, _driver->Host().screenSize.y - point.y);
    }

    void Tree(Arguments&) { LogTree(Scene::Current().Roots(), 0); }

    static void LogTree(std::span<SceneObject* const> objects, int depth) {
        for (const SceneObject* object : objects) {
            // The empty string is padded to twice the depth, which makes the indent: four blanks
            // at depth 2. What lies below an inactive object is not logged.
            Log::Info("{:{}}{}{}", "", 2 * depth, object->Name(), object->IsActiveSelf() ? "" : " (inactive)");
            if (object->IsActiveSelf()) {
                LogTree(object->Children(), depth + 1);
            }
        }
    }

    // Lists an object before its descendants. Unlike `LogTree` it also looks below inactive
    // objects, so `activate` can reach what the tree leaves out.
    static std::vector<Handle<SceneObject>> FindAll(std::span<SceneObject* const> objects, std::string_view name) {
        std::vector<Handle<SceneObject>> found;
        for (SceneObject* object : objects) {
            if (object->Name() == name) {
                found.emplace_back(object);
            }
            std::ranges::copy(FindAll(object->Children(), name), std::back_inserter(found));
        }
        return found;
    }

    void SetActive(std::string_view name, bool active) {
        const std::vector<Handle<SceneObject>> objects = FindAll(Scene::Current().Roots(), name);
        if (objects.empty()) {
            throw DriverError(fmt::format("there is no object \"{}\"", name));
        }
        // The list was complete before the first change, so switching objects cannot disturb the
        // walk through the tree. All objects of that name are switched.
        for (const Handle<SceneObject>& object : objects) {
            object->SetActive(active);
        }
        _driver->RunFrames(1);
    }

    /// Scripts count from the top left, as a picture does.
    Vec2 Point(Arguments& arguments) const {
        // The driver counts y from the bottom. On a screen 720 high, `tap 100 20` reaches it as
        // 100 700.
        const Vec2 point{arguments.Number(), arguments.Number()};
        return {point.x, _driver->Host().screenSize.y - point.y};
    }

    /// A point, or the name of what is seen there.
    Vec2 Place(Arguments& arguments) const {
        // A word that is not a number is left in place, and is then read as a name.
        if (const std::optional<double> x = arguments.OptionalNumber()) {
            return {*x, _driver->Host().screenSize.y - arguments.Number()};
        }
        return _driver->Require(arguments.Word());
    }

    // A pointer, as `Restart` has to redirect it. It must stay declared before `_autoplayer`,
    // whose initializer follows it, because members are initialized in the order of their
    // declaration.
    Driver* _driver;
    std::ostream& _output;
    Relaunch _relaunch;
    Random _random;
    std::optional<Autoplayer> _autoplayer{std::in_place, *_driver};
    std::optional<Ledger> _ledger;
    std::optional<Expectation::Json> _marked;
};

} // namespace

void RunScript(Driver& driver, std::istream& script, std::ostream& output, const Relaunch& relaunch) {
    Interpreter interpreter(driver, output, relaunch);
    int number = 0;
    // Asks the interpreter for the driver each time, since after a restart `driver` is no longer
    // the one in use. Having quit is checked first, so no further line is read.
    for (std::string line; !interpreter.Current().HasQuit() && std::getline(script, line);) {
        // Blank lines and remarks count too, so the number in an error matches the script as an
        // editor shows it.
        ++number;
        const std::string_view command = Trim(line);
        try {
            if (!command.empty() && !command.starts_with('#')) {
                interpreter.Execute(Arguments(command));
            }
        } catch (const std::exception& error) {
            throw DriverError(fmt::format("line {} ({}): {}", number, command, error.what()));
        }
    }
}

} // namespace quayvale::driver
