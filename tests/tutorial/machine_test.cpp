#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_queries.h"
#include "state/model/game_state.h"
#include "support/game_test.h"
#include "tutorial/core/tutorial.h"
#include "tutorial/core/tutorial_configuration.h"
#include "tutorial/module_b/character_message.h"

namespace quayvale::test {
namespace {

using Step = state::TutorialState;
using namespace tutorial::module_b;

class TutorialTest : public GameTest {
protected:
    Step CurrentStep() const { return Get<tutorial::ITutorialController>().TutorialState(); }

    void ResumeAt(Step step) {
        Saved().TutorialPersistentState.TutorialState = step;
        Boot();
    }

    Message Request(std::string key, std::optional<Ticks> duration) {
        auto message = std::make_shared<CharacterMessageParameters>(
            CharacterMessageParameters{std::move(key), {CharacterType::Male}, CharacterFace::Happy, duration});
        Get<DisplayCharacterMessageSignal>().Dispatch(message);
        return message;
    }
};

TEST(TutorialOrder, AStepOutsideTheOrderIsFollowedLikeTheNearestLowerOne) {
    tutorial::ITutorialConfiguration configuration;
    configuration.TutorialStateOrder = {Step::LanePurchase, Step::LoadingTrain, Step::ConveyorUpgrade};
    EXPECT_EQ(configuration.NextState(Step::None), Step::LanePurchase);
    EXPECT_EQ(configuration.NextState(Step::TruckUpgrade), Step::LoadingTrain);
    EXPECT_EQ(configuration.NextState(Step::LoadingTrain), Step::ConveyorUpgrade);
    EXPECT_EQ(configuration.NextState(Step::CranePurchase), Step::Completed);
}

TEST_F(TutorialTest, ASavedStepWithoutARuleMovesOnToOneThatHasOne) {
    Boot();
    EXPECT_EQ(CurrentStep(), Step::CargoDrag);
    for (const auto& [saved, resumed] : {std::pair(Step::LogisticUpgrade, Step::TrainUnlock),
                                         {Step::SpecialTruckBonus, Step::ProfitBooster},
                                         {Step::TypeCount, Step::Completed}}) {
        ResumeAt(saved);
        EXPECT_EQ(CurrentStep(), resumed);
        EXPECT_THAT(Saved().TutorialPersistentState.PassedTutorialStates, testing::ElementsAre(Step::None));
    }
}

TEST_F(TutorialTest, AFaultyOrderNeitherLoopsNorRestartsAFinishedTutorial) {
    SetColumn("Tutorial_Config", "TutorialStageOrder",
              {"DronePurchase", "DronePurchase", "SwitchLocation", "CargoDrag"});
    Boot();
    EXPECT_EQ(CurrentStep(), Step::SwitchLocation);
    ResumeAt(Step::Completed);
    EXPECT_EQ(CurrentStep(), Step::Completed);
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("Repeated")));
}

TEST_F(TutorialTest, ASuspendedMessageGivesWayAndOnlyATimedOneCanBeSkipped) {
    SkipTutorial();
    Boot();
    const Message instruction = Request("Tutorial_Message_CargoDrag", std::nullopt);
    const Message remark = Request("Tutorial_Message_CargoDrag_Outro", TicksPerHour);
    Player().Wait(2);
    Player().Press("SkipMessage");
    EXPECT_TRUE(instruction->IsBiengDisplayed);
    EXPECT_TRUE(Sees("Drag a crate"));

    instruction->IsSuspended = true;
    Player().Wait(2);
    EXPECT_TRUE(remark->IsBiengDisplayed);
    Player().Press("SkipMessage");
    Player().Wait(0.5);
    EXPECT_TRUE(remark->Completed);
    EXPECT_FALSE(instruction->Completed);
}

TEST_F(TutorialTest, NeitherTheGuideNorAnInstructionTakesTheTouchesItsStepAsksFor) {
    SkipTutorial();
    Boot();
    Request("Tutorial_Message_CargoDrag", std::nullopt);
    Player().Wait(2);
    for (const char* name : {"Portrait", "SkipMessage"}) {
        RectTransform* shown = FindVisibleElement(name);
        ASSERT_NE(shown, nullptr) << name;
        const RectTransform* hit = ElementAt(shown->ScreenRect().Centre());
        const auto* canvas = shown->Object().GetComponentInParents<Canvas>();
        EXPECT_TRUE(hit == nullptr || hit->Object().GetComponentInParents<Canvas>() != canvas) << name;
    }
}

} // namespace
} // namespace quayvale::test
