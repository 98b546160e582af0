#include "driver/autoplay/autoplayer.h"
#include "driver/game_probe.h"
#include "playfield/segments/segment_controller.h"
#include "state/model/game_state.h"
#include "state/offers/offer.h"
#include "state/offers/offer_signals.h"
#include "support/game_test.h"
#include "tutorial/presentation/stage.h"

namespace quayvale::test {
namespace {

using Step = state::TutorialState;

constexpr double LongestStepSeconds = 3600;
constexpr std::int64_t Fortune = 1'000'000;

/// The automatic player does what the tutorial's hand shows and nothing that it has yet to show, so these runs also
/// fail for a hand in the wrong place. With QUAYVALE_PICTURES set to a folder, they leave a picture of every hint
/// there.
class PlaythroughTest : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    PlaythroughTest() {
        SetColumn("Tutorial_Config", "TutorialModuleName", {GetParam()});
        Launch();
        Player().WaitUntil([] { return driver::ConsentButton().has_value(); }, 30);
        driver::Autoplayer(Player()).PlayUntil([] { return driver::ShownLocation().has_value(); }, 30);
    }

    Step CurrentStep() const { return Saved().TutorialPersistentState.TutorialState; }

    /// Whether a sign hangs over a special truck's building site.
    static bool SignStands() { return Scene::Current().Find("Construction sign") != nullptr; }

    void PlayToTheEnd(const std::function<void()>& atEachStep = [] {}) {
        while (CurrentStep() != Step::Completed) {
            const Step step = CurrentStep();
            atEachStep();
            KeepFirstPicture(fmt::format("{}-start", NameOfStep()));
            const auto isOver = [&] {
                KeepPictureOfHint();
                return CurrentStep() != step;
            };
            ASSERT_TRUE(driver::Autoplayer(Player()).PlayUntil(isOver, LongestStepSeconds))
                << "Stuck in " << EnumName(step);
            // The special trucks' step, or a special truck bought ahead of it, takes down every sign for good.
            EXPECT_FALSE(CurrentStep() >= Step::SpecialTrucks && SignStands()) << EnumName(CurrentStep());
        }
        EXPECT_EQ(driver::ShownLocation(), 1);
    }

    /// Spares a run the saving up, and at last the many trains that open the second location.
    void Sponsor() {
        Give(Fortune);
        if (CurrentStep() == Step::SwitchLocation) {
            for (const char* company : {"CA", "CB", "CC", "CD"}) {
                Give(Fortune, company);
            }
        }
    }

private:
    std::string NameOfStep() const { return fmt::format("{}{:02}", GetParam(), static_cast<int>(CurrentStep())); }

    void KeepPictureOfHint() {
        const tutorial::Stage& stage = Get<tutorial::Stage>();
        const tutorial::TutorialCircleOverlayMV& circle = stage.Circle();
        if (circle.Enabled() && circle.OverlayEnabled && Rect{{}, host.screenSize}.Contains(circle.ScreenPosition())) {
            KeepFirstPicture(fmt::format("{}-{}{}", NameOfStep(), stage.Hand().Enabled() ? "hand" : "circle",
                                         Get<tutorial::Targets>().IsAnyMenuActive() ? "-menu" : ""));
        }
    }

    /// Once the screen has settled, and only the first time that a picture is of this name.
    void KeepFirstPicture(const std::string& name) {
        if (KeepsPictures() && _pictures.insert(name).second) {
            Player().Wait(1.5);
            KeepPicture(name);
        }
    }

    std::set<std::string> _pictures;
};

TEST_P(PlaythroughTest, ANewPlayerIsLedToTheSecondLocation) {
    PlayToTheEnd([this] { EXPECT_EQ(SignStands(), CurrentStep() < Step::SpecialTrucks) << EnumName(CurrentStep()); });
}

TEST_P(PlaythroughTest, QuittingInAnyStepResumesIt) {
    PlayToTheEnd([this] {
        const Step step = CurrentStep();
        Sponsor();
        Boot();
        EXPECT_GE(CurrentStep(), step);
    });
}

TEST_P(PlaythroughTest, AMenuOrTheMapInAnyStepStrandsNobody) {
    PlayToTheEnd([this] {
        Sponsor();
        for (const char* button : {"Settings", "WorldMap"}) {
            // A step may open a screen of its own at any moment, and one asked for meanwhile waits behind it.
            Player().Wait(0.5);
            while (Player().Locate("Close")) {
                Player().Press("Close");
                Player().Wait(0.5);
            }
            Player().Press(button);
            Player().Wait(1);
            Player().Press("Close");
        }
    });
}

TEST_P(PlaythroughTest, BuyingAheadStrandsNobody) {
    PlayToTheEnd([this] {
        Sponsor();
        // One buys whatever is on offer, several times over, since each purchase brings the next.
        for (int round = 0; round < 3; ++round) {
            for (const auto& offer : Get<playfield::ISegmentController>().Offers()) {
                if (offer->IsActual() && offer->InnerRequirements() && offer->IsAffordable()) {
                    Get<state::PurchaseOfferSignal>().Dispatch(offer);
                }
            }
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Module, PlaythroughTest, testing::Values("A", "B"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace quayvale::test
