/*
 * Boots the game on small hand-written screens and checks how menus, popups and overlays open,
 * give way to one another and take taps, then how views are listed and icons looked up. The
 * fixture's screens carry a Middle button bound to Tap and a text with the context's label in
 * brackets, so a test knows a screen by its text and learns who got a press from the taps counted.
 * Screens are asked for by dispatching signals; OpenMenu and QueuePopup return the context, which
 * a test needs to close the screen or read its taps.
 */
#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "engine/core/random.h"
#include "shell/gui/gui_controllers.h"
#include "shell/gui/gui_parameters.h"
#include "shell/gui/popups.h"
#include "shell/gui/shared_contexts.h"
#include "shell/gui/view_registry.h"
#include "shell/icons/icon_provider.h"
#include "state/config/entity_lists.h"
#include "support/game_test.h"

namespace quayvale::shell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A screen with one button that counts its taps, in the middle of the window.
template <class Base>
struct Labelled : Base {
    // Assigned in the body because Label is a member bound to this object and exists only once the
    // base has been built.
    explicit Labelled(std::string label) { Label = std::move(label); }

    Property<std::string> Label{this, "Label"};
    // The lambda holds this object's address, so the object has to stay where it was made; the
    // tests build it in a shared_ptr and pass that around.
    Operation Tap{this, "Tap", [this] { ++taps; }};
    int taps = 0;
};

struct IMarked {
    virtual ~IMarked() = default;
};

// IMarked is the second base, so a pointer to it may differ from the Marker's own address, and a
// lookup by interface has to yield the converted pointer.
struct Marker final : Trackable, IMarked {
    using Interfaces = ViewInterfaces<IMarked>;
};

class GuiTest : public test::GameTest {
protected:
    void SetUp() override {
        WriteScreen("Menu", "<DefaultMenuMV/>");
        WriteScreen("OtherMenu", "<DefaultMenuMV/>");
        WriteScreen("Overlay", "<OverlayMV/>");
        WriteScreen("Popup", "<PopupClosableMV/><Button name='Done' anchor='top' size='80' onClick='Close'/>");
        WriteScreen("Notice", "<PopupSelfClosingMV secondsToClose='5'/>");
        SkipTutorial();
        Boot();
    }

    void WriteScreen(const std::string& name, std::string_view content) {
        // Doubled braces come out of fmt as single ones, so the text reads [{Label}] and is bound
        // to the property of that name, while the lone {} takes the content.
        WriteAsset("GUI/Canvas Prefabs/" + name + ".xml",
                   fmt::format("<Canvas><ContextHolder/>{}<Button name='Middle' size='80' onClick='Tap'/>"
                               "<Text text='[{{Label}}]'/></Canvas>",
                               content));
    }

    // Runs no frames: the tests expect a menu on screen as soon as the signal returns, whereas
    // QueuePopup gives a popup two frames to come up.
    auto OpenMenu(std::string label, std::string path = "Menu") {
        auto context = std::make_shared<Labelled<BindingContext>>(std::move(label));
        Get<CreateMenuSignal>().Dispatch(MakeMenu<DefaultMenuMV>(context, std::move(path)));
        return context;
    }

    auto QueuePopup(std::string label, bool single = false, std::string path = "Popup",
                    std::function<bool()> holdWhile = {}) {
        auto context = std::make_shared<Labelled<PopupClosableContext>>(std::move(label));
        const PopupRequest request = MakePopup<PopupClosableMV>(context, std::move(path), 1, single);
        // An empty std::function has nothing to call, so the condition is set only when one was
        // given, and before the request is dispatched.
        if (holdWhile) {
            request->HoldWhile(std::move(holdWhile));
        }
        Get<CreatePopupSignal>().Dispatch(request);
        RunFrames(2);
        return context;
    }

    // The context type is the point of the choice: the same notice closes with a
    // PopupDefaultContext and stays with a plain BindingContext.
    template <class Context>
    void QueueNotice() {
        Get<CreatePopupSignal>().Dispatch(
            MakePrompt<PopupSelfClosingMV>(std::make_shared<Labelled<Context>>("notice"), "Notice"));
        RunFrames(2);
    }

    int OpenMenus() const { return Get<IViewRegistry>().GetViews<MenuMV>().Count(); }
};

TEST_F(GuiTest, AMenuReplacesTheOpenOneAndClosesOnlyForItsOwnContext) {
    const auto first = OpenMenu("first");
    const auto second = OpenMenu("second", "OtherMenu");
    // The first menu has already been replaced, so closing by its context must leave the second
    // one standing.
    Get<CloseMenuSignal>().Dispatch(first);
    EXPECT_FALSE(Sees("[first]"));
    EXPECT_TRUE(Sees("[second]"));
    EXPECT_EQ(OpenMenus(), 1);
    // The open menu is counted under MenuMV but not under DefaultMenuMV, so code that looks for
    // menus has to ask for the former.
    EXPECT_TRUE(Get<IViewRegistry>().GetViews<DefaultMenuMV>().IsEmpty());

    Get<CloseMenuSignal>().Dispatch(second);
    EXPECT_FALSE(Get<IMenuGuiController>().HasActiveMenu());
    EXPECT_EQ(OpenMenus(), 0);
}

TEST_F(GuiTest, AMenuIsBuiltOnceAndShowsTheContextOfEachRequest) {
    const auto early = std::make_shared<Labelled<BindingContext>>("early");
    Get<PreInitializeMenuSignal>().Dispatch(MakeMenu<DefaultMenuMV>(early, "Menu"), early);
    EXPECT_FALSE(Sees("[early]"));

    // Counted after the menu was built ahead of time, so an equal count below proves that the
    // second request reused those objects and only changed the context.
    const std::size_t objects = Scene::Current().ObjectCount();
    OpenMenu("late");
    EXPECT_TRUE(Sees("[late]"));
    EXPECT_EQ(Scene::Current().ObjectCount(), objects);

    Get<IMenuGuiController>().ActiveMenu()->CanvasMV().InvokeClosed();
    EXPECT_FALSE(Sees("[late]"));
}

TEST_F(GuiTest, PopupsTakeTurnsInTheLocationThatIsShownAndASingleOneIsDropped) {
    QueuePopup("first");
    // Asked for as single while "first" is up, so it is discarded and not queued; the last lines
    // of the test would find it otherwise.
    QueuePopup("dropped", true);
    QueuePopup("missing", false, "Nowhere");
    QueuePopup("second");
    EXPECT_TRUE(Sees("[first]"));
    EXPECT_FALSE(Sees("[second]"));

    Player().Press("Done");
    EXPECT_TRUE(Sees("[second]"));
    // The request with no screen behind it costs one logged error and does not hold up "second",
    // which was queued after it.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
    Player().Press("Done");
    Get<ForcePopupSignal>().Dispatch();
    EXPECT_EQ(Get<IPopupGuiController>(0).ActivePopup(), nullptr);
    EXPECT_EQ(Get<IPopupGuiController>(1).ActivePopup(), nullptr);
}

TEST_F(GuiTest, APopupThatIsHeldLetsThoseBehindItGoFirstAndComesOnOnceItIsFree) {
    bool held = true;
    // The condition reads the local by reference, so changing it further down frees the popup
    // without another signal.
    QueuePopup("held", false, "Popup", [&held] { return held; });
    QueuePopup("behind");
    EXPECT_TRUE(Sees("[behind]"));
    Player().Press("Done");
    // With nobody else waiting the held popup still does not come up: the condition outweighs an
    // empty queue.
    EXPECT_EQ(Get<IPopupGuiController>().ActivePopup(), nullptr);

    held = false;
    RunFrames(1);
    EXPECT_TRUE(Sees("[held]"));
}

TEST_F(GuiTest, ATapGoesToThePopupThenTheMenuThenTheOverlay) {
    const auto overlay = std::make_shared<Labelled<BindingContext>>("overlay");
    const Handle<OverlayMV> view =
        RequestOverlay<OverlayMV>(Get<CreateOverlaySignal>(), Get<OverlayCreatedSignal>(), overlay, "Overlay");
    const auto menu = OpenMenu("menu");
    const auto popup = QueuePopup("popup");
    // The three Middle buttons share one size and place, so a press could land on any of them; the
    // counters, in the order popup, menu, overlay, tell which one took it.
    const auto tap = [&] {
        Player().Press("Middle");
        return std::array{popup->taps, menu->taps, overlay->taps};
    };

    EXPECT_THAT(tap(), ElementsAre(1, 0, 0));
    popup->Close();
    EXPECT_THAT(tap(), ElementsAre(1, 1, 0));
    Get<CloseMenuSignal>().Dispatch(menu);
    EXPECT_THAT(tap(), ElementsAre(1, 1, 1));
    view->SetEnabled(false);
    EXPECT_FALSE(Sees("[overlay]"));
}

TEST_F(GuiTest, ANoticeGoesByItselfOrASecondAfterTheSecondTap) {
    QueueNotice<PopupDefaultContext>();
    Player().Press("Middle");
    // The screen sets 5 seconds. One tap does not shorten that: the notice is still there after 4
    // and gone after 5.1.
    RunSeconds(4);
    EXPECT_TRUE(Sees("[notice]"));
    RunSeconds(1.1);
    EXPECT_FALSE(Sees("[notice]"));

    QueueNotice<PopupDefaultContext>();
    Player().Press("Middle");
    Player().Press("Middle");
    // The second tap starts a short wait and does not close at once, so the notice still counts
    // here and is gone 1.1 seconds later.
    EXPECT_EQ(Get<IViewRegistry>().GetViews<PopupSelfClosingMV>().Count(), 1);
    RunSeconds(1.1);
    EXPECT_TRUE(Get<IViewRegistry>().GetViews<PopupSelfClosingMV>().IsEmpty());

    // With this context neither the two taps nor the 5 seconds end the notice, so it is still seen
    // after 6.
    QueueNotice<BindingContext>();
    Player().Press("Middle");
    Player().Press("Middle");
    RunSeconds(6);
    EXPECT_TRUE(Sees("[notice]"));
}

TEST_F(GuiTest, APromptOpensItsLinksAndEndsOnAnAnswer) {
    // The escaped brackets become a link tag only after the XML is parsed, so the tag reaches the
    // text as its content and not as an element of the screen.
    WriteAsset("GUI/Canvas Prefabs/Prompt.xml",
               "<Canvas><ContextHolder/><PopupPromptMV text='#text'/><HitArea/>"
               "<Text id='text' name='Link' text='&lt;link=https://example.test>terms&lt;/link>'/>"
               "<Button name='No' anchor='top' size='80' onClick='Decline'/></Canvas>");
    Get<CreatePopupSignal>().Dispatch(MakePrompt<PopupPromptMV>(std::make_shared<PopupPromptContext>(), "Prompt"));
    Get<ForcePopupSignal>().Dispatch();
    Player().Press("Link");
    EXPECT_THAT(host.openedAddresses, ElementsAre("https://example.test"));
    Player().Press("No");
    EXPECT_EQ(Get<IPopupGuiController>().ActivePopup(), nullptr);
}

TEST_F(GuiTest, TheRegistryFindsAViewUnderItsInterfacesForAsLongAsItLives) {
    IViewRegistry& registry = Get<IViewRegistry>();
    // No list exists until something is registered under the interface; later the list stays and
    // is merely empty.
    EXPECT_FALSE(registry.GetViewsList<IMarked>());

    auto marker = std::make_unique<Marker>();
    // Given twice in one call, the marker is listed twice, and one removal takes out one entry
    // only.
    registry.Register(std::vector{marker.get(), marker.get()});
    registry.RemoveFromRegistry(marker.get());
    EXPECT_THAT(registry.GetViews<IMarked>().ToVector(), ElementsAre(marker.get()));
    marker.reset();
    EXPECT_TRUE(registry.GetViewsList<IMarked>()->IsEmpty());

    // Views destroyed without leaving are passed over, however many, and those that live still leave.
    std::vector<std::unique_ptr<Marker>> markers;
    for (int index = 0; index < 100; ++index) {
        registry.Register(markers.emplace_back(std::make_unique<Marker>()).get());
        // Markers 0, 10 and so on up to 90 live on. The other 90 die still registered, and their
        // addresses may be handed to markers made later.
        if (index % 10 != 0) {
            markers.back().reset();
        }
    }
    // Leaves nine of the ten. Marker 50 stays owned, so the loop below removes it a second time,
    // which must do no harm.
    registry.RemoveFromRegistry(markers[50].get());
    std::erase(markers, nullptr);
    EXPECT_EQ(registry.GetViews<IMarked>().Count(), 9);
    for (const auto& each : markers) {
        registry.RemoveFromRegistry(each.get());
    }
    EXPECT_TRUE(registry.GetViews<Marker>().IsEmpty());
    EXPECT_TRUE(registry.GetViews<IMarked>().IsEmpty());
}

/// Listed under its own class alone, and never twice, as a cargo view is.
struct Crate final : Trackable {};

// A view that leaves is found by its address and leaves a gap, and the gaps are swept out now and then: whatever comes
// and goes, and whatever goes without leaving, the list walks in the order the views came.
TEST_F(GuiTest, TheRegistryKeepsItsOrderAsViewsComeLeaveAndGoWithoutLeaving) {
    IViewRegistry& registry = Get<IViewRegistry>();
    std::vector<std::unique_ptr<Crate>> crates;
    std::vector<Crate*> expected;
    // A fixed seed repeats the same run, so the change number printed on failure leads back to the
    // same step.
    Random random(3);
    for (int change = 0; change < 1'500; ++change) {
        // A roll under 5 adds a crate, as does any roll when none is left; 9 destroys one without
        // telling the registry, and the rest take one out properly.
        const int roll = random.Range(0, 10);
        if (roll < 5 || expected.empty()) {
            registry.Register(crates.emplace_back(std::make_unique<Crate>()).get());
            expected.push_back(crates.back().get());
        } else {
            Crate* crate = random.Pick(expected);
            std::erase(expected, crate);
            if (roll == 9) {
                // Destroyed without leaving: another may come to stand at its address.
                std::erase_if(crates, [crate](const auto& each) { return each.get() == crate; });
            } else {
                // The crate stays in crates, alive but unlisted, so its address cannot be reused;
                // only the destroyed ones free theirs.
                registry.RemoveFromRegistry(crate);
            }
        }
        ASSERT_EQ(registry.GetViews<Crate>().ToVector(), expected) << "change " << change;
    }
}

TEST_F(GuiTest, EveryIconIsFoundOrAnsweredWithTheFirstOfItsKind) {
    const auto icons = Location().Binder().CreateInstance<IIconProvider>();
    EXPECT_EQ(icons->LoadCurrencySprite("sc")->Name(), "Icon_SC");
    EXPECT_EQ(icons->LoadCurrencySprite("HC", true)->Name(), "Icon_HC_Boosted");
    EXPECT_EQ(icons->LoadEntitySprite("Ship")->Name(), "Ship");
    EXPECT_EQ(icons->LoadItemSprite("Speed")->Sprite->Name(), "Speed");
    EXPECT_EQ(icons->LoadLockedItemSprite("Trains_Segment")->Name(), "Icon_Train");

    // Entity ids are matched by case, unlike "sc" above: "ship" is not found and gets the first
    // sprite, which is the Truck's. Just one error is logged, so the lookup of "Truck" itself
    // succeeded.
    EXPECT_EQ(icons->LoadEntitySprite("ship"), icons->LoadEntitySprite("Truck"));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("IconProvider: Can't find sprite with ship entity id, load first as default"));
    EXPECT_EQ(icons->LoadCurrencySprite("XX"), Resources::LoadSprites("GUI/Icons").front());
}

} // namespace
} // namespace quayvale::shell
