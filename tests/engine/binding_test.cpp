/*
 * Checks how template bindings read a context, follow its changes and report mistakes. Show builds
 * a small template and hands it the shared shop context; a test then changes the shop's properties
 * or lists and compares the texts, objects or errors that follow. Rows and paths lead on from the
 * shop to RowContext objects.
 */
#include "engine/assets/element.h"
#include "engine/binding/context_holder.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace quayvale::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Has no Level, so a row template that reads {Level} gets it from the shop around it, as in "b3".
struct RowContext : BindingContext {
    explicit RowContext(std::string name) { Name = std::move(name); }

    Property<std::string> Name{this, "Name"};
};

// The starting values matter: many expected texts rest on Level being 3, and Best starts out null.
struct ShopContext : BindingContext {
    void OnPick(int number) { picked.push_back(number); }

    Property<int> Level{this, "Level", 3};
    Property<float> Share{this, "Share", 0.25f};
    Property<std::string> Name{this, "Name", "Shop"};
    Property<std::shared_ptr<RowContext>> Best{this, "Best"};
    Collection<std::shared_ptr<RowContext>> Rows{this, "Rows"};
    Collection<int> Ranks{this, "Ranks"};
    Operation Pick{this, "Pick", &ShopContext::OnPick};
    std::vector<int> picked;
};

class BindingTest : public EngineTest {
protected:
    SceneObject& Show(std::string_view content) {
        SceneObject& root = Build(fmt::format("<Node><ContextHolder/>\n{}</Node>", content));
        root.RequireComponent<ContextHolder>().SetContext(shop);
        return root;
    }

    static std::vector<std::string> Texts(const SceneObject& root) {
        std::vector<std::string> texts;
        for (const Text* text : root.GetComponentsInChildren<Text>()) {
            texts.push_back(text->GetText());
        }
        return texts;
    }

    std::shared_ptr<ShopContext> shop = std::make_shared<ShopContext>();
};

TEST_F(BindingTest, ExpressionsGiveWhatTheySay) {
    shop->Ranks.Assign({7, 8});
    // With Level 3, division gives 1.5 and not 1, and division by zero gives 0. An index past the
    // end gives no text. The pick function counts from zero, so pick(1, 'a', 'b') is b and pick(3,
    // 'a') adds nothing. In the switch, the first match for 3 holds the null Best, so the next
    // match is taken.
    const std::pair<std::string, std::string> cases[] = {
        {"Level {Level} of {Level + 2 * 2}", "Level 3 of 7"},
        {"{Level / 2} {Level / 0} {-Level % 2}", "1.5 0 -1"},
        {"{Level >= 3 and not Best ? 'yes' : 'no'}", "yes"},
        {"{{Level} == 4 or Name != 'Shop'}", "false"},
        {"{Ranks[1]}/{Ranks[2]}/{count(Ranks)}", "8//2"},
        {"{format('{0:D2}: {1}', Level, Share)}", "03: 0.25"},
        {"{pick(Level - 2, 'a', 'b')}{pick(Level, 'a')}", "b"},
        {"{replace('abc', 'b', 'bb', 'c', '')}", "abbc"},
        {"{switch(Level, 1, 'one', 3, Best, 3, 'three')}", "three"},
    };
    for (const auto& [binding, shown] : cases) {
        EXPECT_THAT(Texts(Show(fmt::format("<Text text=\"{}\"/>", binding))), ElementsAre(shown)) << binding;
    }
}

TEST_F(BindingTest, APathFollowsEachOfItsStepsEvenWhileHidden) {
    SceneObject& root = Show("<Text text='{Best.Name}'/>");
    const auto first = std::make_shared<RowContext>("first");
    // Hidden before the changes, so the text is right only if bindings keep listening while
    // inactive.
    root.SetActive(false);
    shop->Best = first;
    first->Name = "renamed";
    EXPECT_THAT(Texts(root), ElementsAre("renamed"));

    shop->Best = std::make_shared<RowContext>("second");
    // The replaced row must no longer be heard, or this would overwrite "second".
    first->Name = "forgotten";
    EXPECT_THAT(Texts(root), ElementsAre("second"));
}

TEST_F(BindingTest, AReplacedContextIsNoLongerHeard) {
    SceneObject& root = Show("<Text text='{Level}'/>");
    // The new context has its own Level of 3, which must stay on screen when the old shop changes
    // to 9.
    root.RequireComponent<ContextHolder>().SetContext(std::make_shared<ShopContext>());
    shop->Level = 9;
    EXPECT_THAT(Texts(root), ElementsAre("3"));
}

TEST_F(BindingTest, AnEventThatLostItsWatchersIsWatchedAgainWhenNextRead) {
    SceneObject& root = Show("<Text text='{Name} {Level}'/>");
    shop->Level.Changed.Clear();
    // Clearing Changed cut the text off from Level. The change of Name makes the whole text be
    // read again, Level included, and that read restores the watch; without it the 5 would go
    // unnoticed.
    shop->Name = "Store";
    shop->Level = 5;
    EXPECT_THAT(Texts(root), ElementsAre("Store 5"));
}

TEST_F(BindingTest, CodeMayOverruleABindingUntilItsValueChanges) {
    SceneObject& lamp = Show("<Node visible='{Level > 1}'/>").Child(0);
    lamp.SetActive(false);
    // Level > 1 was true at 3 and is still true at 4, so the binding has no new value to apply and
    // the override stands. Going through 0 makes it false, then true again.
    shop->Level = 4;
    EXPECT_FALSE(lamp.IsActiveSelf());
    shop->Level = 0;
    shop->Level = 2;
    EXPECT_TRUE(lamp.IsActiveSelf());
}

TEST_F(BindingTest, AListKeepsTheObjectsOfTheEntriesThatStayAndBuildsNoneWhileHidden) {
    const auto a = std::make_shared<RowContext>("a");
    const auto b = std::make_shared<RowContext>("b");
    shop->Rows.Assign({a, b});
    SceneObject& root = Show("<Text text='head'/><ItemList items='{Rows}'><Text text='{Name}{Level}'/></ItemList>");
    // Child 0 is the head text, so a is child 1 and b child 2. The entries sit directly beside the
    // head, with no object for the list itself.
    const SceneObject* objectOfB = &root.Child(2);

    shop->Rows.Assign({b, std::make_shared<RowContext>("c")});
    EXPECT_THAT(Texts(root), ElementsAre("head", "b3", "c3"));
    EXPECT_EQ(&root.Child(1), objectOfB);

    // While hidden, the list keeps its old head, b and c, so the count stays 3. On showing, it
    // catches up in one go with d, b and a, still reusing the object of b.
    root.SetActive(false);
    shop->Rows.Assign({std::make_shared<RowContext>("d"), b});
    shop->Rows.Add(a);
    EXPECT_EQ(root.ChildCount(), 3);
    root.SetActive(true);
    EXPECT_THAT(Texts(root), ElementsAre("head", "d3", "b3", "a3"));
    EXPECT_EQ(&root.Child(2), objectOfB);
    shop->Rows.Clear();
    EXPECT_EQ(root.ChildCount(), 1);
}

TEST_F(BindingTest, PlainEntriesKnowTheirIndex) {
    SceneObject& root = Show("<ItemList items='{Ranks}'><Text text='{Index}={Item}'/></ItemList>");
    shop->Ranks.Add(5);
    // Inserting in front moves 5 from index 0 to 1, and its text has to follow.
    shop->Ranks.Insert(0, 4);
    EXPECT_THAT(Texts(root), ElementsAre("0=4", "1=5"));
}

TEST_F(BindingTest, AnOperationGetsItsArgumentAsItIsWhenCalled) {
    SceneObject& root = Show("<ContextCommand operation='Pick(Level + 1)'/>");
    // The argument is worked out on Invoke: 6 + 1 = 7, where the value at binding time would have
    // given 4.
    shop->Level = 6;
    root.RequireComponent<ContextCommand>().Invoke();
    EXPECT_THAT(shop->picked, ElementsAre(7));
}

TEST_F(BindingTest, AWrongNameOrValueIsReportedWithItsLine) {
    // Best must be set so that {Best.Wrong} gets as far as a row and fails on the name. In the
    // first element Level is 3, so Wrong is in the branch not chosen and must still be reported.
    shop->Best = std::make_shared<RowContext>("best");
    for (const std::string element : {"<Text text='{Level ? 1 : Wrong}'/>", "<Text text='{Best.Wrong}'/>",
                                      "<Button onClick='Wrong'/>", "<Image sprite='Wrong{Level}'/>"}) {
        Show(element);
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(".xml:2"), HasSubstr("Wrong")))) << element;
    }
}

// Unlike a wrong name, which is reported as an error while the template is still built, bad
// syntax, an unknown function or an unknown attribute throws. The last case throws although Rows
// is empty, so an item template is checked before any entry needs it.
TEST_F(BindingTest, AMalformedBindingRefusesTheTemplate) {
    for (const std::string element :
         {"<Text text='{Level'/>", "<Text text='{Level +}'/>", "<Text text='{wrong(1)}'/>", "<Button onClick='A B'/>",
          "<ItemList items='{Rows}'><Text wrong='1'/></ItemList>"}) {
        EXPECT_THROW(Show(element), TemplateError) << element;
    }
}

} // namespace
} // namespace quayvale::test
