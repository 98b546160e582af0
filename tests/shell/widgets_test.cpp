#include "engine/binding/context_holder.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "shell/widgets/label_placement.h"
#include "shell/widgets/placement.h"
#include "support/engine_test.h"

namespace quayvale::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct WidgetContext : BindingContext {
    Property<float> Number{this, "Number"};
    Property<Handle<SceneObject>> Element{this, "Element"};
};

class WidgetsTest : public EngineTest {
protected:
    void Show(std::string_view content) {
        root = &Build(fmt::format("<Canvas><ContextHolder/>{}</Canvas>", content));
        root->RequireComponent<ContextHolder>().SetContext(context);
    }

    template <class T = RectTransform>
    T& Named(std::string_view name) const {
        return Found(root->FindDescendant(name), name).template RequireComponent<T>();
    }

    std::shared_ptr<WidgetContext> context = std::make_shared<WidgetContext>();
    SceneObject* root = nullptr;
};

TEST_F(WidgetsTest, ABarThatNeverShrinksReachesALowerValueByRunningThroughTheEnd) {
    context->Number = 0.3f;
    Show("<Image name='shrinks' fill='0.8'><ImageFillAmountSmoothSetterExtended value='{Number}'/></Image>"
         "<Image name='laps' fill='0.8'><ImageFillAmountSmoothSetterExtended value='{Number}' "
         "neverReduceFillAmount='true' highlightImage='#light' highlightChangeDuration='0.2'/></Image>"
         "<Image name='light' id='light'/>");
    RunSeconds(0.1);
    EXPECT_LT(Named<Image>("shrinks").FillAmount(), 0.8f);
    EXPECT_GT(Named<Image>("laps").FillAmount(), 0.8f);
    EXPECT_NEAR(Named<Image>("light").GetColor().a, 0.5f, 0.1f);

    context->Number = -1;
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("amount -1 for game object shrinks"), HasSubstr("laps")));
    RunSeconds(2);
    EXPECT_EQ(Named<Image>("shrinks").FillAmount(), 0.3f);
    EXPECT_EQ(Named<Image>("laps").FillAmount(), 0.3f);
    EXPECT_EQ(Named<Image>("light").GetColor().a, 0);
}

TEST_F(WidgetsTest, AShineSweepsAsOftenAsAskedAndAgainWhenShownAnew) {
    Show("<Image name='x'><ShinyEffect/><ShinyEffectAnimator loopCount='2' delay='0.2' shineSpeed='0.2' "
         "useStartDelay='true' restartOnEnable='true'/></Image>");
    const auto countSweeps = [&] {
        int sweeps = 0;
        for (int frame = 0; frame < 120; ++frame) {
            const float before = Named<ShinyEffect>("x").location;
            RunFrames();
            sweeps += before < 1 && Named<ShinyEffect>("x").location == 1 ? 1 : 0;
        }
        return sweeps;
    };
    EXPECT_EQ(countSweeps(), 2);
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(countSweeps(), 2);
}

TEST_F(WidgetsTest, AListScrollsToTheBoundElementButNotPastItsEnd) {
    Show("<ScrollView name='list' size='100'><ScrollToElementSetter value='{Element}'/><Column><Node height='80'/>"
         "<Node name='middle' height='80'/><Node name='last' height='80'/></Column></ScrollView>");
    for (const auto& [name, scrolled] : {std::pair("middle", 120.0f), {"last", 140.0f}}) {
        context->Element = root->FindDescendant(name);
        RunSeconds(1);
        EXPECT_NEAR(Named<ScrollView>("list").Content().AnchoredPosition().y, scrolled, 0.01f);
    }
}

// Asked in every frame, a list scrolls past its end as far as what it reveals asks, holds it there until the player
// drags it, and springs back once it is asked no more.
TEST_F(WidgetsTest, AListRevealsPastItsEndWhatItIsAskedForUntilTheFingerTakesIt) {
    Show("<ScrollView name='list' anchor='top-left' size='100 200'><Column><Node height='80'/><Node height='80'/>"
         "<Node name='last' height='80'/></Column></ScrollView>");
    auto& list = Named<ScrollView>("list");
    const auto revealFor = [&](double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            // The last row and 60 pixels below it: past the end, which lies 40 down.
            const Rect last = Named("last").ScreenRect();
            list.Reveal({last.min - Vec2(0, 60), last.max});
            RunFrames();
        }
    };
    const auto scrolled = [&] { return list.Content().AnchoredPosition().y; };
    revealFor(1);
    // Kept 8 from the view's edge.
    EXPECT_NEAR(scrolled(), 108, 0.5f);
    RunSeconds(1);
    EXPECT_NEAR(scrolled(), 40, 0.5f);

    // The player's finger takes the list, and flings it back up: the reveal does not pull it down again.
    revealFor(1);
    PointerEventData finger;
    list.OnUiEvent(UiEvent::InitializeDrag, finger);
    list.OnUiEvent(UiEvent::BeginDrag, finger);
    finger.delta = {0, -100};
    list.OnUiEvent(UiEvent::Drag, finger);
    list.OnUiEvent(UiEvent::EndDrag, finger);
    const float left = scrolled();
    EXPECT_LT(left, 100);
    revealFor(1);
    EXPECT_LE(scrolled(), left);
}

// In a list of rows, a reveal goes on to the next row where the view's top edge would cut one, however little, unless
// that would take what it reveals out of view.
TEST_F(WidgetsTest, AListOfRowsRevealsWithoutARowCutAtItsTopWhereItCan) {
    Show("<ScrollView name='list' anchor='top-left' size='100 100' rows='#rows'><Node><Column id='rows' gap='20'>"
         "<Node height='60'/><Node height='60'/><Node height='60'/><Node height='60'/></Column></Node></ScrollView>");
    auto& list = Named<ScrollView>("list");
    // How far down the content what is revealed lies, and how far the list scrolls for it.
    const std::tuple<float, float, float> cases[]{
        {200, 222, 160}, {130, 222, 122}, {170, 180, 160}, {88, 100, 80}, {60, 90, 0}};
    for (const auto& [top, foot, scrolled] : cases) {
        for (int frame = 0; frame < 120; ++frame) {
            const Rect content = list.Content().ScreenRect();
            list.Reveal({{content.min.x, content.max.y - foot}, {content.max.x, content.max.y - top}});
            RunFrames();
        }
        EXPECT_NEAR(list.Content().AnchoredPosition().y, scrolled, 0.5f) << top << " to " << foot;
    }
}

// Where the guide finds no place that covers nothing, because the list's cards fill the screen below a band too low for
// it, the list makes room above itself and the guide speaks from there; the room stays while the guide does, and goes
// with it.
TEST_F(WidgetsTest, AListMakesRoomAboveItselfForTheGuideThatFindsNoneAndGivesItBack) {
    std::string cards;
    for (int card = 0; card < 5; ++card) {
        cards += "<Node height='200'><KeepClear role='least'/></Node>";
    }
    Show(fmt::format("<ScrollView name='list' anchor='fill' margin='0 100 0 0'><Column>{}</Column><MakesRoom/>"
                     "</ScrollView>",
                     cards));
    shell::Standing guide(shell::Placed::Guide);
    const Rect screen{{0, 0}, {540, 960}};
    const shell::Standing::Wish wish{
        .query = {.element = {{70, 400}, {470, 550}}, .area = screen, .screen = screen, .gap = {0, 16}}};
    const auto speakFor = [&](double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            guide.StandAt(wish);
            RunFrames();
        }
    };
    speakFor(1.0 / 60);
    EXPECT_FALSE(guide.IsClear());
    speakFor(1);
    ASSERT_TRUE(guide.IsClear());
    // The guide's height and its gap on both sides.
    EXPECT_EQ(Named<ScrollView>("list").RoomAbove(), 182);
    const Rect list = Named("list").ScreenRect();
    EXPECT_NEAR(list.max.y, 960 - 100 - 182, 0.5f);
    EXPECT_GE(guide.Rest()->min.y, list.max.y + 16);
    speakFor(1);
    EXPECT_EQ(Named<ScrollView>("list").RoomAbove(), 182);

    guide.Leave();
    RunSeconds(1);
    EXPECT_EQ(Named<ScrollView>("list").RoomAbove(), 0);
    EXPECT_NEAR(Named("list").ScreenRect().max.y, 860, 0.5f);
}

// An element that stands where it would, covering nothing, finds that place again whatever moves around it, and moves
// off what comes over it as an element placed anew in that frame would: a price under a mark that moves up and down its
// way, and the guide beside the hand of its step, which moves around it. One whose point is out of sight has no place
// wherever the mark is, and finds one as soon as its point is back.
TEST_F(WidgetsTest, AnElementWhereItWouldStandMovesOnlyForWhatComesOverIt) {
    Show("<Node name='mark' anchor='bottom-left' size='100 60'><KeepClear/></Node>");
    const Rect screen{{0, 0}, {540, 960}};
    const Rect inSight{{130, 290}, {130, 290}};
    const Rect away{{600, 290}, {600, 290}};
    shell::Standing kept(shell::Placed::Labels);
    // The foot of the mark: above the price, then over it twice, then above again; and so with the point out of sight.
    const std::pair<float, Rect> frames[]{{340, inSight}, {360, inSight}, {325, inSight}, {310, inSight},
                                          {290, inSight}, {330, inSight}, {400, inSight}, {400, away},
                                          {310, away},    {330, away},    {310, inSight}};
    for (const auto& [foot, point] : frames) {
        Named("mark").SetAnchoredPosition({110, foot});
        RunFrames();
        const shell::PlaceQuery price{
            .element = {{100, 300}, {160, 320}}, .area = screen, .owner = point, .screen = screen, .gap = Vec2(4)};
        const shell::Standing::Place place = kept.StandAt({.query = price});
        shell::Standing anew(shell::Placed::Labels);
        const shell::Standing::Place placedAnew = anew.StandAt({.query = price});
        EXPECT_EQ(place.shift, placedAnew.shift) << foot;
        EXPECT_EQ(place.isShown, placedAnew.isShown) << foot;
        EXPECT_EQ(place.isShown, point == inSight) << foot;
        EXPECT_TRUE(!place.isShown || (place.shift == Vec2(0)) == (foot - 4 >= 320 || foot + 60 + 4 <= 300)) << foot;
    }

    Named("mark").Object().SetActive(false);
    const shell::PlaceQuery guide{.element = {{70, 500}, {470, 650}}, .area = screen, .screen = screen, .gap = {0, 16}};
    shell::Standing speaks(shell::Placed::Guide);
    const Rect hands[]{{{100, 700}, {140, 740}},
                       {{200, 720}, {240, 760}},
                       {{300, 420}, {340, 460}},
                       {{200, 640}, {240, 680}},
                       {{200, 760}, {240, 800}}};
    for (const Rect& hand : hands) {
        const shell::Obstacle also[]{{hand, shell::ClearRole::Least}};
        // Long enough to glide to where it rests, and to rest there.
        for (int frame = 0; frame < 30; ++frame) {
            speaks.StandAt({.query = guide, .also = also});
            const std::optional<Vec2> found = shell::FindPlace(guide, also);
            ASSERT_TRUE(found && speaks.Rest());
            EXPECT_EQ(*speaks.Rest(), guide.element.Moved(*found)) << hand.min.x << " " << hand.min.y;
            RunFrames();
        }
        EXPECT_EQ(speaks.Now().shift, speaks.Rest()->min - guide.element.min);
    }
}

TEST_F(WidgetsTest, APlaceIsCopiedAfterTheGivenFrames) {
    Show("<Node name='model' anchor='top' size='30 40' at='5 6'/>"
         "<Node name='copy'><DelayedRectCopySetter value='{Element}' frameCount='2' invertY='true'/></Node>");
    RunFrames(3);
    context->Element = root->FindDescendant("model");
    RunFrames();
    EXPECT_EQ(Named("copy").Size(), Vec2(540, 960));
    RunFrames();
    EXPECT_EQ(Named("copy").Size(), Vec2(30, 40));
    EXPECT_EQ(Named("copy").AnchoredPosition(), Vec2(5, -6));
}

// Below the counters and within its margins, a notice stands lower only while what is marked is in its way, unless the
// mark lets notices stand over it.
TEST_F(WidgetsTest, ANoticeStandsBelowWhatIsMarkedAndNeverAboveItsPlace) {
    Show("<Node name='notice' anchor='fill-top' margin='18 150 92 0' height='88'><NoticePlacement/></Node>"
         "<Node name='button' anchor='top-left' margin='100 200 0 0' size='60'><KeepClear/></Node>"
         "<Node anchor='top-left' margin='300 140 0 0' size='60'><KeepClear except='notices'/></Node>");
    RunFrames(2);
    // 960 high, y up: the button's foot lies 260 from the top, and the notice keeps 8 below it.
    EXPECT_EQ(Named("notice").ScreenRect(), (Rect{{18, 960 - 268 - 88}, {448, 960 - 268}}));
    Named("button").Object().SetActive(false);
    RunFrames(2);
    EXPECT_EQ(Named("notice").ScreenRect(), (Rect{{18, 960 - 150 - 88}, {448, 960 - 150}}));
}

// What a page or the dim of a dialog lies over is neither read nor tapped: a notice shown in front of it stands where
// it would, over a mark behind it, and below the mark again once the page has closed. An element behind the page still
// keeps clear of what is behind it too, so that it stands where it should when the page closes.
TEST_F(WidgetsTest, WhatAScreenCoversIsKeptClearOfOnlyBehindThatScreen) {
    Show("<Node name='button' anchor='top-left' margin='100 200 0 0' size='60'><KeepClear/></Node>"
         "<Node name='price' anchor='top-left' margin='110 230 0 0' size='40 20'><LabelPlacement/></Node>");
    SceneObject& page = Build("<Canvas order='1'><Node anchor='fill' color='#FFFFFF' blocks='true'/></Canvas>");
    SceneObject& front = Build("<Canvas order='2'><Node name='notice' anchor='fill-top' margin='18 150 92 0' "
                               "height='88'><NoticePlacement/></Node></Canvas>");
    auto& notice = Found(front.FindDescendant("notice"), "the notice").RequireComponent<RectTransform>();
    RunFrames(3);
    EXPECT_EQ(notice.ScreenRect(), (Rect{{18, 960 - 150 - 88}, {448, 960 - 150}}));
    const Rect price = Named("price").ScreenRect();
    EXPECT_FALSE(Covers(price, Named("button").ScreenRect())) << price.min.y << " to " << price.max.y;

    page.SetActive(false);
    RunFrames(3);
    EXPECT_EQ(notice.ScreenRect(), (Rect{{18, 960 - 268 - 88}, {448, 960 - 268}}));
}

// What is seen through the dim of a dialog is read: a notice in front of the dim, which may tell of it, keeps clear of
// it as of what stands beside it.
TEST_F(WidgetsTest, ANoticeInFrontOfADimKeepsClearOfWhatIsSeenThroughIt) {
    Show("<Node name='button' anchor='top-left' margin='100 200 0 0' size='60'><KeepClear/></Node>");
    Build("<Canvas order='1'><Node anchor='fill' color='#111B3AA6' blocks='true'/></Canvas>");
    SceneObject& front = Build("<Canvas order='2'><Node name='notice' anchor='fill-top' margin='18 150 92 0' "
                               "height='88'><NoticePlacement/></Node></Canvas>");
    RunFrames(3);
    EXPECT_EQ(front.FindDescendant("notice")->RequireComponent<RectTransform>().ScreenRect(),
              (Rect{{18, 960 - 268 - 88}, {448, 960 - 268}}));
}

// A price gives way to a notice, which is placed over the playfield before it, with no mark on either: it stands off
// the notice while that is shown, and back where it hangs once it has gone.
TEST_F(WidgetsTest, APriceGivesWayToANoticeWithoutAMark) {
    Show("<Node name='notice' anchor='fill-top' margin='18 150 92 0' height='88'><NoticePlacement/></Node>"
         "<Node name='price' anchor='top-left' margin='200 180 0 0' size='60 20'><LabelPlacement/></Node>");
    RunFrames(3);
    const Rect notice = Named("notice").ScreenRect();
    EXPECT_EQ(notice, (Rect{{18, 960 - 150 - 88}, {448, 960 - 150}}));
    ASSERT_TRUE(Named<shell::LabelPlacement>("price").IsShown());
    const Rect price = Named("price").ScreenRect();
    EXPECT_FALSE(Covers(price, notice)) << price.min.y << " to " << price.max.y << " beside a notice from "
                                        << notice.min.y << " to " << notice.max.y;
    Named("notice").Object().SetActive(false);
    RunFrames(2);
    EXPECT_EQ(Named("price").ScreenRect(), (Rect{{200, 960 - 180 - 20}, {260, 960 - 180}}));
}

// A gauge hung over the same point in every frame is left where it stands while nothing around it changes. Whatever
// does change, it stands to the bit where a twin stands, which was hung elsewhere first and so worked out its place
// anew.
TEST_F(WidgetsTest, AGaugeHungOverTheSamePointFollowsEveryChangeAroundIt) {
    const auto gauge = [](std::string_view name) {
        return fmt::format("<Node name='{0}' anchor='center' size='78 20'><LabelPlacement fit='#{0}Bar #{0}Tag'/>"
                           "<Node id='{0}Bar' name='{0}Bar'/>"
                           "<Node id='{0}Tag' name='{0}Tag' anchor='0.5 1' at='0 12' size='80 28'/></Node>",
                           name);
    };
    const auto hang = [&](std::string_view name, const Vec2& point) {
        Named<shell::LabelPlacement>(name).HangOver(point);
    };
    // Over the mark, so that the gauge stands beside it and not where it hangs.
    const Vec2 point(250.3f, 415.7f);
    // The twin is hung elsewhere and kept there before anything changes, as in the frame before. Kept anew before the
    // gauge in every frame, it looks for what both keep clear of then, as other elements do in the game.
    const auto play = [&](const std::function<void()>& change) {
        hang("twin", point + Vec2(30, 0));
        Named<shell::LabelPlacement>("twin").Keep();
        EXPECT_NE(Named("twin").AnchoredPosition().x, Named("cached").AnchoredPosition().x) << "hung elsewhere";
        change();
        hang("cached", point);
        hang("twin", point);
        RunFrames();
    };
    const auto stands = [&](std::string_view name) {
        return std::pair(Named(name).Object().LocalPosition(), Named<shell::LabelPlacement>(name).IsShown());
    };
    struct Change {
        std::string name;
        /// Whether the gauge then stands elsewhere than before. Hung again over the same point, one that other code put
        /// elsewhere comes back to where it stood; a taller screen moves the middle that it is anchored to, and it
        /// stands where the twin does.
        bool moves;
        std::function<void()> apply;
    };
    const std::vector<Change> changes = {
        {"a part grows", true,
         [&] {
             Named("cachedBar").SetSizeDelta({0, 100});
             Named("twinBar").SetSizeDelta({0, 100});
         }},
        {"a part moves", true,
         [&] {
             Named("cachedTag").SetAnchoredPosition({0, 30});
             Named("twinTag").SetAnchoredPosition({0, 30});
         }},
        {"a part is hidden", true,
         [&] {
             Named("cachedTag").Object().SetActive(false);
             Named("twinTag").Object().SetActive(false);
         }},
        {"the gauge is turned", true,
         [&] {
             Named("cached").Object().SetLocalEulerAngles({0, 0, 30});
             Named("twin").Object().SetLocalEulerAngles({0, 0, 30});
         }},
        {"the gauge grows", true,
         [&] {
             Named("cached").Object().SetLocalScale(Vec3(1.5f));
             Named("twin").Object().SetLocalScale(Vec3(1.5f));
         }},
        {"what it keeps clear of moves", true,
         [&] {
             Named("mark").SetAnchoredPosition({0, 25});
         }},
        {"the screen changes its shape", true,
         [&] {
             host.screenSize = {540, 1400};
         }},
        {"other code puts it elsewhere", false,
         [&] {
             Named("cached").SetAnchoredPosition({10, 10});
             Named("twin").SetAnchoredPosition({10, 10});
         }},
    };
    for (const auto& [name, moves, change] : changes) {
        Show("<Node name='mark' anchor='bottom-left' margin='200 0 0 300' size='120 300'><KeepClear/>"
             "</Node>" +
             gauge("twin") + gauge("cached"));
        host.screenSize = {540, 960};
        for (int frame = 0; frame < 3; ++frame) {
            play([] {});
        }
        // Left where it stands, it has not moved, nor anything in it.
        const std::uint64_t pose = Named("cachedTag").Object().PoseVersion();
        play([] {});
        EXPECT_EQ(Named("cachedTag").Object().PoseVersion(), pose) << name;
        const auto before = stands("cached");
        ASSERT_NE(before.first, Named("cached").Object().Parent()->InverseTransformPoint(Vec3(point, 0))) << name;
        play(change);
        const auto after = stands("cached");
        const auto twin = stands("twin");
        EXPECT_TRUE(SameBits(after.first, twin.first))
            << name << ": " << after.first.x << " " << after.first.y << " where the twin is at " << twin.first.x << " "
            << twin.first.y;
        EXPECT_EQ(after.second, twin.second) << name;
        EXPECT_EQ(after != before, moves) << name;
        // What the player sees: a gauge that is shown lies whole on screen and off the mark.
        const Rect screen{Vec2(0), Vec2(host.screenSize)};
        for (const char* shown : {"cached", "twin"}) {
            if (!Named<shell::LabelPlacement>(shown).IsShown()) {
                continue;
            }
            for (const std::string& part : {fmt::format("{}Bar", shown), fmt::format("{}Tag", shown)}) {
                if (!Named(part).Object().IsActiveInHierarchy()) {
                    continue;
                }
                const Rect rect = Named(part).ScreenRect();
                EXPECT_TRUE(screen.Contains(rect.min) && screen.Contains(rect.max)) << name << ": " << part;
                const Vec2 overlap = glm::min(rect.max, Named("mark").ScreenRect().max) -
                                     glm::max(rect.min, Named("mark").ScreenRect().min);
                EXPECT_FALSE(overlap.x > 0.5f && overlap.y > 0.5f) << name << ": " << part << " covers the mark";
            }
        }
        root->Destroy();
        RunFrames();
    }
}

// An element that no code places anew stands beside what it keeps clear of, and is left there while nothing changes;
// once that moves, it stands where one made then would.
TEST_F(WidgetsTest, AnElementThatNothingPlacesAnewIsLeftBesideWhatItKeepsClearOfUntilThatMoves) {
    // What moves in every frame, as something in the game always does, looks for what is kept clear of first.
    const std::string content =
        "<Node name='mover' anchor='top-left' margin='20 20 0 0' size='40'><LabelPlacement/></Node>"
        "<Node name='mark' anchor='bottom-left' margin='200 0 0 300' size='120 300'><KeepClear/></Node>"
        "<Node name='still' anchor='bottom-left' margin='230 0 0 400' size='60 20'><LabelPlacement/></Node>";
    const auto play = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Named("mover").SetAnchoredPosition({static_cast<float>(frame % 2), 0});
            RunFrames();
        }
    };
    Show(content);
    play(3);
    const Vec3 kept = Named("still").Object().LocalPosition();
    const std::uint64_t pose = Named("still").Object().PoseVersion();
    play(2);
    EXPECT_EQ(Named("still").Object().PoseVersion(), pose);
    Named("mark").SetAnchoredPosition({0, 40});
    play(1);
    const Vec3 moved = Named("still").Object().LocalPosition();
    EXPECT_NE(moved, kept);
    // Put away, it is back where the layout put it; shown again, it stands beside the mark once more.
    Named("still").Object().SetActive(false);
    RunFrames();
    EXPECT_NE(Named("still").Object().LocalPosition(), moved);
    Named("still").Object().SetActive(true);
    play(2);
    EXPECT_EQ(Named("still").Object().LocalPosition(), moved);
    root->Destroy();
    RunFrames();
    Show(content);
    Named("mark").SetAnchoredPosition({0, 40});
    play(3);
    EXPECT_EQ(Named("still").Object().LocalPosition(), moved);
}

// What moves beside a label's way, up and down, leaves it where it stands; what moves into its way from the side, or
// out of it, moves it as a label made then would stand.
TEST_F(WidgetsTest, ALabelFollowsWhatMovesIntoAndOutOfItsWayFromTheSide) {
    const std::string content =
        "<Node name='mark' anchor='bottom-left' margin='400 0 0 300' size='100 100'><KeepClear/></Node>"
        "<Node name='price' anchor='bottom-left' margin='100 0 0 330' size='60 20'><LabelPlacement/></Node>";
    const auto priceAfter = [&](const std::vector<Vec2>& marks) {
        Show(content);
        for (const Vec2& mark : marks) {
            Named("mark").SetAnchoredPosition(mark);
            RunFrames();
        }
        const Rect price = Named("price").ScreenRect();
        root->Destroy();
        RunFrames();
        return price;
    };
    const Rect alone = priceAfter({{0, 0}});
    EXPECT_EQ(alone, (Rect{{100, 330}, {160, 350}}));
    // Beside its way, the mark changes nothing; slid over it, it moves the price off; slid away again, the price is
    // back where it hangs.
    EXPECT_EQ(priceAfter({{0, 0}, {0, 40}, {0, -40}}), alone);
    const Rect pushed = priceAfter({{0, 0}, {0, 40}, {-300, 0}});
    EXPECT_FALSE(Covers(pushed, Rect{{100, 300}, {200, 400}})) << pushed.min.y << " to " << pushed.max.y;
    EXPECT_EQ(priceAfter({{-300, 0}}), pushed);
    EXPECT_EQ(priceAfter({{0, 0}, {-300, 0}, {0, 0}}), alone);
}

TEST_F(WidgetsTest, OneSideCanFollowAnother) {
    Show("<Node id='a' name='a'><RectSideSetter rectSide='Top' value='{Number}'/></Node>"
         "<Node name='b'><RectSideProvider target='#a' rectSide='Top'/><RectSideSetter value='{Side}'/></Node>");
    context->Number = 60;
    RunFrames(2);
    EXPECT_EQ(Named("a").ScreenRect(), (Rect{{0, 0}, {540, 900}}));
    EXPECT_EQ(Named("b").ScreenRect(), (Rect{{60, 0}, {540, 960}}));
}

TEST_F(WidgetsTest, ASwitchShowsOnlyTheObjectOfItsValue) {
    Show("<SceneObjectIdPairSwitch value='{Number}'><Pair value='1' object='#a'/><Pair value='2' object='#b'/>"
         "</SceneObjectIdPairSwitch><Node id='a'/><Node id='b'/>");
    EXPECT_FALSE(root->Child(0).IsActiveSelf() || root->Child(1).IsActiveSelf());
    context->Number = 2;
    EXPECT_FALSE(root->Child(0).IsActiveSelf());
    EXPECT_TRUE(root->Child(1).IsActiveSelf());
}

} // namespace
} // namespace quayvale::test
