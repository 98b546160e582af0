#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "playfield/location/location_signals.h"
#include "playfield/teaser/teaser_view.h"
#include "shell/gui/view_registry.h"
#include "support/built_up_test.h"

namespace quayvale::playfield {
namespace {

using TeaserTest = test::BuiltUpTest;

TEST_F(TeaserTest, ItsButtonAndItsSiteEachOpenAScreen) {
    Boot();
    StartCentre();
    LookAt(*Get<ISegmentController>().GetSegmentByType(state::SegmentType::Teaser));

    Player().Press("Teaser button");
    Player().Wait(0.5);
    EXPECT_TRUE(Sees("Coming soon"));
    Player().Press("Ok");
    Player().Wait(0.5);
    EXPECT_FALSE(Sees("Coming soon"));

    // Shifted by 150 on the y axis, the tap misses the button and meets the site, which opens a
    // different screen.
    Player().Tap(Player().Locate("Teaser button").value() + Vec2(0, 150));
    Player().Wait(0.5);
    EXPECT_TRUE(Sees("Building site"));
}

/// A second site on the row, whose button the test can switch off.
class SecondSite final : public Component, public ITeaserView {
public:
    Vec3 IconPosition() const override { return Object().Position(); }
    bool ShowOverlay() const override { return showsButton; }

    bool showsButton = true;
};

TEST_F(TeaserTest, ASiteThatNoLongerShowsItsButtonTakesItAlong) {
    Boot();
    StartCentre();
    ITeaserView& first = *Get<shell::IViewRegistry>().GetViews<ITeaserView>().First();
    LookAt(*Get<ISegmentController>().GetSegmentByType(state::SegmentType::Teaser));
    const auto sites = [this] { return Get<shell::IViewRegistry>().GetViews<ITeaserView>().Count(); };
    const auto shownButtons = [] {
        return std::ranges::count_if(Scene::Current().FindAll<Button>(),
                                     [](const Button* button) { return button->Object().Name() == "Teaser button"; });
    };
    ASSERT_EQ(shownButtons(), 1);

    auto& second = SceneObject::Create("Second site").AddComponent<SecondSite>();
    second.Object().SetPosition(first.IconPosition() + Vec3(2, 0, 0));
    // The cast picks the interface base out of the two bases, so that the site is registered as
    // the type under which GetViews looks for it.
    Get<shell::IViewRegistry>().Register(static_cast<ITeaserView*>(&second));
    Get<SegmentsPositionsChangedSignal>().Dispatch({});
    Player().Wait(0.2);
    ASSERT_EQ(sites(), 2);
    EXPECT_EQ(shownButtons(), 2);

    // The site stays registered and merely stops asking for a button, so one button must go and
    // the other stay, without an error.
    second.showsButton = false;
    Get<SegmentsPositionsChangedSignal>().Dispatch({});
    Player().Wait(0.2);
    EXPECT_EQ(shownButtons(), 1);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

} // namespace
} // namespace quayvale::playfield
