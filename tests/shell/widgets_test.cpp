#include "engine/binding/context_holder.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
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
        return root->FindDescendant(name)->RequireComponent<T>();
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

// Below the counters and within its margins, a notice stands lower only while what is marked for notices is in its way.
TEST_F(WidgetsTest, ANoticeStandsBelowWhatIsMarkedForNoticesAndNeverAboveItsPlace) {
    Show("<Node name='notice' anchor='fill-top' margin='18 150 92 0' height='88'><NoticeStand/></Node>"
         "<Node name='button' anchor='top-left' margin='100 200 0 0' size='60'><KeepClear for='notices'/></Node>"
         "<Node anchor='top-left' margin='300 140 0 0' size='60'><KeepClear for='guide'/></Node>");
    RunFrames(2);
    // 960 high, y up: the button's foot lies 260 from the top, and the notice keeps 8 below it.
    EXPECT_EQ(Named("notice").ScreenRect(), (Rect{{18, 960 - 268 - 88}, {448, 960 - 268}}));
    Named("button").Object().SetActive(false);
    RunFrames(2);
    EXPECT_EQ(Named("notice").ScreenRect(), (Rect{{18, 960 - 150 - 88}, {448, 960 - 150}}));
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
