/*
 * Drives whole screens, built from small XML prefabs, with posted input and checks which of them
 * reacts. An event goes through the engine's input and one frame, is copied into a shared input
 * state, and is then offered to the open screens in turn. Buttons, fields and watchers report by
 * calling an operation on a probe, which collects the words in a list. The tests compare that list
 * and whether the shared state was consumed, so the order in which screens are opened matters.
 */
#include "engine/assets/registry.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "framework/canvas/canvas_factory.h"
#include "framework/input/input_state.h"
#include "support/engine_test.h"

namespace quayvale::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Stands at the root of each test screen and records what reaches it. Markup such as
// onClick="Note('first')" arrives through the operation, while a click that no element below has
// handled arrives through OnUiEvent and is noted as its click count. The two kinds of entry share
// one list, so their order is kept.
struct ProbeMV final : CanvasMV, IUiEventHandler {
    ProbeMV() { SetRequiresContext(false); }

    void Describe(Fields& fields) override { fields("keepsRunning", keepsRunning); }
    void ModelUpdate(float /*deltaTime*/) override { ++updates; }
    void Note(std::string word) { notes.push_back(std::move(word)); }
    bool Handles(UiEvent event) const override { return event == UiEvent::Click; }
    void OnUiEvent(UiEvent /*event*/, PointerEventData& pointer) override { Note(std::to_string(pointer.clickCount)); }

    // Decides what hiding switches off: the canvas alone, which leaves the object active, or the
    // whole scene object. The markup sets the field, so one probe type covers both ways.
    EnablingHandling GetEnablingHandling() const override {
        return keepsRunning ? EnablingHandling::EnablingCanvas : EnablingHandling::EnablingSceneObject;
    }

    Operation note{this, "Note", &ProbeMV::Note};
    std::vector<std::string> notes;
    bool keepsRunning = false;
    int updates = 0;
};

const ComponentType<ProbeMV> probeType;

constexpr Vec2 Middle{270, 480};

class CanvasTest : public EngineTest {
protected:
    // The number of screens so far makes the asset name, so several screens in a test don't
    // overwrite each other's prefab. The list keeps the screen alive, and the returned reference
    // stays good when the list grows.
    CanvasFacade<ProbeMV>& Open(std::string_view content, std::string_view fields = {}) {
        const std::string path = fmt::format("Probe{}", screens.size());
        WriteAsset("GUI/Canvas Prefabs/" + path + ".xml",
                   fmt::format("<Canvas><ProbeMV {}/>{}</Canvas>", fields, content));
        return *screens.emplace_back(CanvasFactory::BuildOverlay<ProbeMV>(nullptr, path));
    }

    /// Runs a frame in which the screens see the event in the order they were opened.
    void Send(InputEvent event, std::vector<InterpretedAction> actions = {}) {
        Input& input = Input::Current();
        input.Post(std::move(event));
        RunFrames();
        // Position and keys are read after the frame has run, since that is when the posted event
        // is taken in.
        const std::vector<KeyCode> keys(input.KeysDown().begin(), input.KeysDown().end());
        state.Set({.position = input.PointerPosition()}, 0, actions, 0, keys);
        // One state goes to all screens, so what an earlier one consumes is already marked when a
        // later one looks. The update gets a delta of 0, as the frame above has already moved the
        // time on.
        for (const auto& screen : screens) {
            screen->Update(0);
            screen->UpdateInput(state);
        }
    }

    void Down(Vec2 point) { Send(PointerEvent{PointerEvent::Kind::Down, point}); }
    void Move(Vec2 point) { Send(PointerEvent{PointerEvent::Kind::Move, point}); }
    void Up(Vec2 point) { Send(PointerEvent{PointerEvent::Kind::Up, point}); }

    void Tap(Vec2 point = Middle) {
        Down(point);
        Up(point);
    }

    // Press and release go in separate frames, so that the key is seen as held in between.
    void Key(KeyCode key) {
        Send(KeyEvent{key, true});
        Send(KeyEvent{key, false});
    }

    std::vector<std::shared_ptr<CanvasFacade<ProbeMV>>> screens;
    InputState state;
};

TEST_F(CanvasTest, TheFirstScreenThatIsHitKeepsTheTapFromTheOthers) {
    ProbeMV& first = Open("<Button size='100' onClick=\"Note('first')\"/>").CanvasMV();
    ProbeMV& second = Open("<Button size='300' onClick=\"Note('second')\"/>").CanvasMV();
    Tap();
    // This point lies 100 off the middle on both axes: outside the first button, which reaches 50
    // each way, but inside the second, which reaches 150. The tap at 5, 5 below misses both and so
    // stays unconsumed.
    Tap(Middle + 100.0f);
    EXPECT_THAT(first.notes, ElementsAre("first"));
    EXPECT_THAT(second.notes, ElementsAre("second"));
    EXPECT_TRUE(state.IsConsumed());
    Tap({5, 5});
    EXPECT_FALSE(state.IsConsumed());
}

TEST_F(CanvasTest, APressIsNoClickIfItLeavesTheButtonOrTheScreenIsHiddenMeanwhile) {
    auto& screen = Open("<Button size='100' onClick=\"Note('click')\"/>");
    Down(Middle);
    Up({5, 5});

    Down(Middle);
    // Hiding and showing again happens between the press and the release, so the screen must
    // forget the press although it is visible both times.
    screen.SetEnabled(false);
    screen.SetEnabled(true);
    Up(Middle);

    // A button that is switched off doesn't click, yet it still consumes the tap, so nothing
    // behind it is hit by accident.
    Found(screen.CanvasMV().Object().GetComponentInChildren<Button>(), "the button").SetInteractable(false);
    Tap();
    EXPECT_THAT(screen.CanvasMV().notes, IsEmpty());
    EXPECT_TRUE(state.IsConsumed());
}

TEST_F(CanvasTest, AFingerThatSetOutOnThePlayfieldKeepsToItOverAButtonUntilItLetsGo) {
    auto& screen = Open("<Button size='100' onClick=\"Note('click')\"/>");
    std::vector<bool> consumed;
    // Called after each event, because the next one overwrites the state.
    const auto note = [&] { consumed.push_back(state.IsConsumed()); };
    Down({5, 5});
    note();
    Move(Middle);
    note();
    Up(Middle);
    note();
    // Once it has let go, the button is the pointer's again, and a press on it its own.
    Move(Middle);
    note();
    Tap();
    note();
    EXPECT_THAT(consumed, ElementsAre(false, false, false, true, true));
    EXPECT_THAT(screen.CanvasMV().notes, ElementsAre("click"));
}

TEST_F(CanvasTest, QuickClicksAreCountedAndBubbleUp) {
    // The hit area has no click action of its own, so the click climbs to the probe, which notes
    // the count. The pause of 0.4 seconds is long enough for the count to start again at 1.
    ProbeMV& probe = Open("<HitArea/>").CanvasMV();
    Tap();
    Tap();
    RunSeconds(0.4);
    Tap();
    EXPECT_THAT(probe.notes, ElementsAre("1", "2", "1"));
}

TEST_F(CanvasTest, EscapeReachesAWatcherEvenWhileThePointerIsOverAnElement) {
    ProbeMV& probe =
        Open("<HitArea/><InputKeyEventWatcher keyDownCode='Escape' onKeyDown=\"Note('key')\"/>").CanvasMV();
    Move(Middle);
    // The action has to be handed over along with the key, as the helper doesn't derive actions
    // from keys.
    Send(KeyEvent{KeyCode::Escape}, {{InterpretedAction::Type::Escape}});
    EXPECT_THAT(probe.notes, ElementsAre("key"));
}

TEST_F(CanvasTest, DraggingAListScrollsItInPlaceOfClickingAndItComesToRestAtItsEnd) {
    ProbeMV& probe =
        Open("<ScrollView size='200'><Button height='300' onClick=\"Note('click')\"/></ScrollView>").CanvasMV();
    const RectTransform& content = Found(probe.Object().GetComponentInChildren<ScrollView>(), "the list").Content();
    Down(Middle);
    // The content is 300 high in a view of 200, so it can travel 100. The drag brings it to 60,
    // and the speed left at the release carries it on to the end at 100, where it must stop
    // exactly. The button lies under the finger all the while, but a drag cancels its click.
    Move(Middle + Vec2(0, 60));
    EXPECT_EQ(content.AnchoredPosition(), Vec2(0, 60));
    Up(Middle + Vec2(0, 60));
    RunSeconds(3);
    EXPECT_EQ(content.AnchoredPosition(), Vec2(0, 100));
    EXPECT_THAT(probe.notes, IsEmpty());

    Tap();
    EXPECT_THAT(probe.notes, ElementsAre("click"));
}

TEST_F(CanvasTest, AWindowWithoutTheFocusTakesNoInput) {
    ProbeMV& probe = Open("<HitArea/>").CanvasMV();
    application->SetFocused(false);
    Tap();
    EXPECT_THAT(probe.notes, IsEmpty());
}

TEST_F(CanvasTest, AFieldTakesTheKeyboardFromATapUntilReturn) {
    ProbeMV& probe = Open("<TextField size='200' onChange='Note'><Text/></TextField>").CanvasMV();
    Send(TextEvent{"early"});
    Tap();
    // The second letter takes two bytes in UTF-8, so backspace must remove a character and not a
    // byte. Text sent before the tap or after return causes no change and leaves no note.
    Send(TextEvent{"aж"});
    Key(KeyCode::Backspace);
    Key(KeyCode::Return);
    Send(TextEvent{"late"});
    EXPECT_THAT(probe.notes, ElementsAre("aж", "a"));
}

TEST_F(CanvasTest, ArrowsAndReturnWorkNavigableButtons) {
    ProbeMV& probe = Open("<Button size='50' navigable='true' onClick=\"Note('left')\"/>"
                          "<Button size='50' at='99 0' navigable='true' onClick=\"Note('right')\"/>")
                         .CanvasMV();
    // The tap clicks the left button and also selects it, which gives the arrow key a place to
    // start from. The right button begins 74 from the middle, so the tap can't reach it.
    Tap();
    Key(KeyCode::RightArrow);
    Key(KeyCode::Return);
    EXPECT_THAT(probe.notes, ElementsAre("left", "right"));
}

TEST_F(CanvasTest, AHiddenScreenIsNeitherDrawnNorUpdatedWhicheverWayItHides) {
    for (const bool keepsRunning : {false, true}) {
        auto& screen = Open("<HitArea/>", fmt::format("keepsRunning='{}'", keepsRunning));
        screen.SetEnabled(false);
        // The helper still updates a hidden screen and offers it input, so the screen itself has
        // to hold both back. The screen from the first round stays in the list, hidden, during the
        // second.
        Tap();
        EXPECT_EQ(screen.CanvasMV().Object().IsActiveInHierarchy(), keepsRunning);
        EXPECT_FALSE(screen.CanvasMV().Enabled());
        EXPECT_EQ(screen.CanvasMV().updates, 0);
        EXPECT_FALSE(state.IsConsumed());
        EXPECT_THAT(Canvas::Shown(), IsEmpty());
    }
}

TEST_F(CanvasTest, AScreenThatCannotBeBuiltLeavesNothingBehind) {
    WriteAsset("GUI/Canvas Prefabs/Bare.xml", "<Canvas/>");
    // The first build finds no prefab at all; the second loads one that lacks the probe and has to
    // remove the object it had already created.
    EXPECT_EQ(CanvasFactory::Build<ProbeMV>(nullptr, CanvasFactory::ScreenSpaceType::Camera), nullptr);
    EXPECT_EQ(CanvasFactory::BuildOverlay<ProbeMV>(nullptr, "Bare"), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("CanvasBuilder: Unable to load prefab for canvas type: ProbeMV",
                                          HasSubstr("Bare has no ProbeMV")));
    EXPECT_THAT(Scene::Current().Roots(), IsEmpty());
}

} // namespace
} // namespace quayvale::test
