/*
 * Tests the way from raw pointer, key and wheel events to touches and interpreted actions, for the
 * mouse and for fingers. Events are posted, one frame runs, and the model under test reads the
 * outcome as a single input state. Because phases and clicks depend on what came before, the
 * frames within a test build on each other and can't be reordered. Further tests pass the state on
 * to a key watcher and to the interpreter that raises events.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "framework/input/input_interpreter.h"
#include "framework/input/input_key_event_watcher.h"
#include "framework/input/input_models.h"
#include "support/engine_test.h"

namespace quayvale::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = PointerEvent::Kind;
using Type = InterpretedAction::Type;

// Shares the helpers between the two input models; the aliases below give each its own suite.
template <class Model>
class InputTest : public EngineTest {
protected:
    // Reads one quiet frame first, so a test's first events never meet a model that has not been
    // read before.
    InputTest() { Frame(); }

    IInputState& Frame(std::initializer_list<InputEvent> events = {}) {
        for (const InputEvent& event : events) {
            Input::Current().Post(event);
        }
        RunFrames();
        return model.ReadInput(0.016f);
    }

    std::vector<InterpretedAction> Actions(std::initializer_list<InputEvent> events = {}) {
        // The actions are copied out, since the span belongs to a state that the model refreshes
        // on the next read.
        const std::span<const InterpretedAction> actions = Frame(events).InterpretedActions();
        return {actions.begin(), actions.end()};
    }

    /// What the release of a press comes to.
    std::vector<InterpretedAction> Press(int milliseconds, float pixelsMoved) {
        Frame({PointerEvent{Kind::Down, {100, 100}}});
        // The frame that carries the release adds a sixtieth of a second itself, so that much is
        // taken off here. A press of 499 then lasts 499 milliseconds, which matters for tests
        // right at the limit.
        host.Advance(milliseconds * TicksPerMillisecond - TicksPerSecond / 60);
        return Actions({PointerEvent{Kind::Up, {100 + pixelsMoved, 100}}});
    }

    Model model;
};

constexpr InterpretedAction Click{Type::Click, 1};
constexpr InterpretedAction DoubleClick{Type::DoubleClick, 1};

using MouseTest = InputTest<ConsoleInputModel>;
using FingerTest = InputTest<TouchInputModule>;

TEST_F(MouseTest, TheMousePassesForAFingerThatIsCancelledWhileItHovers) {
    // A mouse without a pressed button has no touch to report, so hovering shows as cancelled, but
    // with its position kept up to date.
    EXPECT_EQ(Frame({PointerEvent{Kind::Move, {5, 6}}}).Touch().phase, TouchPhase::Canceled);
    EXPECT_EQ(model.GetLastInputState().Touch().position, Vec2(5, 6));
    EXPECT_EQ(Frame({PointerEvent{Kind::Down, {5, 6}}}).Touch().phase, TouchPhase::Began);
    EXPECT_EQ(Frame().Touch().phase, TouchPhase::Stationary);
    EXPECT_EQ(Frame({PointerEvent{Kind::Move, {50, 6}}}).Touch().phase, TouchPhase::Moved);
    EXPECT_EQ(Frame({PointerEvent{Kind::Up, {50, 6}}}).Touch().phase, TouchPhase::Ended);
    EXPECT_EQ(Frame().Touch().phase, TouchPhase::Canceled);
}

TEST_F(MouseTest, AReleaseIsNeverLost) {
    // Down, up and down again arrive within one frame. The model hands out one change per read:
    // the first press at 1, 1, then its release with the click, then the second press.
    const Touch pressed =
        Frame({PointerEvent{Kind::Down, {1, 1}}, PointerEvent{Kind::Up, {2, 2}}, PointerEvent{Kind::Down, {9, 9}}})
            .Touch();
    EXPECT_EQ(pressed.phase, TouchPhase::Began);
    EXPECT_EQ(pressed.position, Vec2(1, 1));
    EXPECT_THAT(Actions(), ElementsAre(Click));
    EXPECT_EQ(Frame().Touch().phase, TouchPhase::Began);

    // The second press is still held, so releasing everything has to end it like an ordinary
    // release.
    Input::Current().PostReleaseOfAll();
    EXPECT_EQ(Frame().Touch().phase, TouchPhase::Ended);
}

TEST_F(MouseTest, AShortStillPressIsAClickAndALongOneADoubleClick) {
    // Below 500 milliseconds the press must be nearly still: 4 pixels pass and 6 don't. From 500
    // on it is a double click, even after moving 80.
    EXPECT_THAT(Press(499, 4), ElementsAre(Click));
    EXPECT_THAT(Press(499, 6), IsEmpty());
    EXPECT_THAT(Press(500, 80), ElementsAre(DoubleClick));
}

TEST_F(MouseTest, HeldKeysActEveryFrameButGoDownOnlyOnce) {
    const InterpretedAction escape{Type::Escape, 1};
    // Q and E are held together and Q wins with 170; once it is released, E takes over with -170.
    // Pan and zoom are gone in the second frame, with F up and the wheel at rest, while escape
    // goes on acting because it is still held.
    EXPECT_THAT(Actions({KeyEvent{KeyCode::F}, KeyEvent{KeyCode::Q}, KeyEvent{KeyCode::E}, KeyEvent{KeyCode::Escape},
                         KeyEvent{KeyCode::Mouse1}, WheelEvent{2}}),
                ElementsAre(InterpretedAction{Type::Rotation, 170}, escape, InterpretedAction{Type::Pan, -100},
                            InterpretedAction{Type::Zoom, -0.3f}));
    // The keys come in a fixed order and not in the order pressed, and the mouse button isn't
    // among them.
    EXPECT_TRUE(std::ranges::equal(model.GetLastInputState().KeysDown(),
                                   std::array{KeyCode::Escape, KeyCode::E, KeyCode::F, KeyCode::Q}));

    EXPECT_THAT(Actions({KeyEvent{KeyCode::Q, false}, KeyEvent{KeyCode::F, false}}),
                ElementsAre(InterpretedAction{Type::Rotation, -170}, escape));
    EXPECT_TRUE(model.GetLastInputState().KeysDown().empty());
}

TEST_F(MouseTest, AKeyWatcherFiresOncePerPressAndKeepsTheKeyFromTheNext) {
    int fired = 0;
    auto& watcher =
        Build("<Object><InputKeyEventWatcher keyDownCode='Escape'/></Object>").RequireComponent<InputKeyEventWatcher>();
    watcher.OnKeyDown.Subscribe(this, [&] { ++fired; });

    IInputState& state = Frame({KeyEvent{KeyCode::Escape}});
    watcher.UpdateInput(state);
    // The second call stands for another watcher on the same key: the state is consumed by now, so
    // nothing fires.
    watcher.UpdateInput(state);
    EXPECT_TRUE(state.IsConsumed());

    // The key is still held but did not go down in this frame. The reference from before shows the
    // refreshed state, so consumption doesn't carry over.
    watcher.UpdateInput(Frame());
    EXPECT_FALSE(state.IsConsumed());
    EXPECT_EQ(fired, 1);
}

TEST_F(MouseTest, TheInterpreterTellsClicksFromDrags) {
    InputInterpreter interpreter(SceneObject::Create("Camera").AddComponent<Camera>());
    std::string heard;
    interpreter.InputBegan.Subscribe(this, [&] { heard += "began "; });
    interpreter.InputClick.Subscribe(this, [&] { heard += "click "; });
    interpreter.InputDoubleClick.Subscribe(this, [&] { heard += "double "; });
    interpreter.InputDrag.Subscribe(this, [&] { heard += "drag "; });
    interpreter.InputEnded.Subscribe(this, [&] { heard += "ended"; });
    // Plays a press, a move, a release and one idle frame, then returns what was heard and empties
    // it for the next stroke.
    const auto stroke = [&](float pixels) {
        interpreter.ProcessInput(Frame({PointerEvent{Kind::Down, {100, 100}}}));
        interpreter.ProcessInput(Frame({PointerEvent{Kind::Move, {100 + pixels, 100}}}));
        interpreter.ProcessInput(Frame({PointerEvent{Kind::Up, {100 + pixels, 100}}}));
        interpreter.ProcessInput(Frame());
        return std::exchange(heard, {});
    };
    RunSeconds(1);

    EXPECT_EQ(stroke(0), "began click ended");
    // The second click soon after the first makes a double. That uses the pair up, so the third
    // stroke is a plain click again.
    EXPECT_EQ(stroke(0), "began click double ended");
    EXPECT_EQ(stroke(0), "began click ended");
    EXPECT_EQ(stroke(60), "began drag ended");
}

TEST_F(FingerTest, WithoutAFingerTheTouchHasEndedFarOffScreen) {
    const Touch touch = Frame({PointerEvent{Kind::Move, {5, 6}}}).Touch();
    EXPECT_EQ(touch.phase, TouchPhase::Ended);
    // The position lies far outside the screen, so nothing there can count as touched, and the
    // hovering mouse isn't taken for a finger.
    EXPECT_EQ(touch.position, Vec2(-1000));
}

TEST_F(FingerTest, ATapIsReportedOnceWithTheTouchThatEndsIt) {
    // A finger may slip further than the mouse: 20 pixels still make a tap, while 100 don't. A
    // quick second tap gives a click as well as the double click.
    EXPECT_THAT(Press(100, 20), ElementsAre(Click));
    EXPECT_EQ(model.GetLastInputState().Touch().position, Vec2(120, 100));
    EXPECT_THAT(Actions(), IsEmpty());
    EXPECT_THAT(Press(100, 0), ElementsAre(Click, DoubleClick));
    EXPECT_THAT(Press(600, 0), IsEmpty());
    EXPECT_THAT(Press(100, 100), IsEmpty());
}

TEST_F(FingerTest, TwoFingersPanPinchAndTurnButNeverTap) {
    const auto move = [this](Vec2 first, Vec2 second) {
        return Actions({PointerEvent{Kind::Move, first, 1}, PointerEvent{Kind::Move, second, 2}});
    };
    Frame({PointerEvent{Kind::Down, {100, 100}, 1}, PointerEvent{Kind::Down, {200, 100}, 2}});
    // The first 10 pixels are too little to count as a gesture; the next 40 pan.
    EXPECT_THAT(move({100, 110}, {200, 110}), IsEmpty());
    EXPECT_THAT(move({100, 150}, {200, 150}), ElementsAre(InterpretedAction{Type::Pan, -400}));
    // The fingers spread from 100 to 200 apart around an unmoved centre, hence a zoom together
    // with a pan of 0.
    EXPECT_THAT(move({50, 150}, {250, 150}),
                ElementsAre(InterpretedAction{Type::Zoom, -0.75f}, InterpretedAction{Type::Pan, 0}));

    // The fingers go a quarter turn around the same centre and stay 200 apart, so the turn is 90
    // degrees with no pinch. While they turn, no pan is reported.
    const std::vector<InterpretedAction> turn = move({150, 50}, {150, 250});
    EXPECT_EQ(turn.at(0).type, Type::Rotation);
    EXPECT_NEAR(turn.at(0).value, 90 * -70, 1);
    EXPECT_FALSE(model.GetLastInputState().HasAction(Type::Pan));

    EXPECT_THAT(Actions({PointerEvent{Kind::Up, {150, 250}, 2}}), IsEmpty());
    // This finger lifts exactly where it came down, which alone would look like a tap, but it has
    // been part of a gesture.
    EXPECT_THAT(Actions({PointerEvent{Kind::Up, {100, 100}, 1}}), IsEmpty());
}

} // namespace
} // namespace quayvale::test
