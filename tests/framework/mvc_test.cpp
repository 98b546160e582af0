/*
 * Checks how contexts, bindings, signals, commands and views work together, with the fixture's one
 * diary as the record. Test commands and views add lines to it through injection, so comparing its
 * lines proves both what ran and in which order. The fixture makes two contexts and starts only
 * the first, whose diary binding reaches across to the second. Tests that need the second one
 * started do that themselves.
 */
#include "engine/assets/registry.h"
#include "framework/mvc/binding_registry.h"
#include "framework/mvc/context.h"
#include "framework/mvc/view.h"
#include "support/engine_test.h"

namespace quayvale::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A command that retains itself leaves a handle in `waiting`, through which a test releases it and
// later sees that it is gone.
struct Diary {
    std::vector<std::string> lines;
    Handle<Command> waiting;
};

struct BellSignal : Signal<int> {};
struct SirenSignal : SharedSignal<> {};

struct Gull;

struct Pier : Injectable {
    Inject<Gull> gull{this};
};

// Needs a Pier, which needs a Gull: the pair forms the smallest cycle through two types.
struct Gull : Injectable {
    Inject<Pier> pier{this};
};

struct Harbourmaster : Injectable {
    Inject<Diary> diary{this};
    // Must stay the second member, for the missing-binding test expects "injected member 2" in the
    // message.
    Inject<Gull> gull{this};
};

// Notes its letter and the signal's number, so `NoteCommand<'a'>` run by `Dispatch(1)` writes
// "a1". With `Waits` it stays unfinished after `Execute` until someone releases it.
template <char Letter, bool Waits = false>
class NoteCommand final : public Command {
public:
    void Execute() override {
        _diary->lines.push_back(fmt::format("{}{}", Letter, Payload<int>()));
        if (Waits) {
            Retain();
            _diary->waiting = this;
        }
    }

private:
    Inject<Diary> _diary{this};
};

class NotingView final : public View {
public:
    void PostConstruct() override { _diary->lines.push_back(Object().Name()); }

private:
    Inject<Diary> _diary{this};
};

const ComponentType<NotingView> notingViewType;

class MvcTest : public EngineTest {
protected:
    MvcTest() {
        root.Binder().Bind<Diary>().ToValue(&diary).CrossContext();
        root.Start();
    }

    Diary diary;
    MVCSSContext& root = ContextFactory::Create<MVCSSContext>();
    MVCSSContext& other = ContextFactory::Create<MVCSSContext>();
    // Initialized after `root`, which it needs, but before the constructor's body, so the signal
    // is fetched before the context starts.
    BellSignal& bell = root.Binder().GetInstance<BellSignal>();
};

TEST_F(MvcTest, ContextsShareSomeBindingsAndCanHideThem) {
    EXPECT_EQ(other.GetComponent<Diary>(), &diary);
    EXPECT_EQ(other.GetComponent<SirenSignal>(), root.GetComponent<SirenSignal>());
    EXPECT_NE(other.GetComponent<BellSignal>(), &bell);

    // The lookups above have already resolved both types through the root, yet a later local
    // binding still takes over, and the root keeps its own.
    other.Binder().Bind<Diary>().ToSingleton();
    other.Binder().Bind<SirenSignal>().ToSingleton();
    EXPECT_NE(other.GetComponent<Diary>(), &diary);
    EXPECT_NE(other.GetComponent<SirenSignal>(), root.GetComponent<SirenSignal>());
    EXPECT_EQ(root.GetComponent<Diary>(), &diary);
}

TEST_F(MvcTest, AWeakBindingGivesWayButTwoStrongOnesConflict) {
    other.Binder().Bind<Diary>().ToSingleton().Weak().ToName("a");
    other.Binder().Bind<Diary>().ToValue(&diary).ToName("a").ToName("b");
    EXPECT_EQ(other.GetComponent<Diary>("a"), &diary);
    EXPECT_EQ(other.GetComponent<Diary>("b"), &diary);

    // A second strong claim to "b". It is accepted here and comes to light at the next lookup,
    // even one for an unrelated type.
    other.Binder().Bind<Diary>().ToSingleton().ToName("b");
    EXPECT_THROW(other.GetComponent<Pier>(), BinderException);
}

TEST_F(MvcTest, SingletonsMayNeedEachOtherButPerRequestObjectsMayNot) {
    root.Binder().Bind<Pier>().ToSingleton();
    root.Binder().Bind<Gull>().ToSingleton();
    const Pier& pier = root.Binder().GetInstance<Pier>();
    EXPECT_EQ(pier.gull->pier.Get(), &pier);

    // Without `ToSingleton` each request makes a new object, so a Pier would need a new Gull,
    // which would need another new Pier, without end.
    other.Binder().Bind<Pier>();
    other.Binder().Bind<Gull>();
    EXPECT_THAT([&] { other.Binder().CreateInstance<Pier>(); },
                testing::ThrowsMessage<InjectionException>(HasSubstr("circular")));
}

TEST_F(MvcTest, AMissingBindingNamesTheClassTheMemberAndWhatItAskedFor) {
    root.Binder().Bind<Diary>().ToValue(&diary);
    EXPECT_THAT(
        [&] { root.Binder().Make<Harbourmaster>(); },
        testing::ThrowsMessage<InjectionException>(testing::AllOf(
            HasSubstr("target property: injected member 2\n"), HasSubstr("target: Harbourmaster"), HasSubstr("Gull"))));
}

TEST_F(MvcTest, ASequenceWaitsForARetainedCommandAndCanRunOnlyOnce) {
    root.Commands()
        .Bind<BellSignal>()
        .To<NoteCommand<'a'>>()
        .To<NoteCommand<'b', true>>()
        .To<NoteCommand<'c'>>()
        .InSequence()
        .Once();
    bell.Dispatch(1);
    EXPECT_THAT(diary.lines, ElementsAre("a1", "b1"));
    // Lets the sequence go on to its third command, which still gets the first dispatch's number
    // and writes "c1". The second dispatch adds nothing, as the binding was for one run.
    diary.waiting->Release();
    bell.Dispatch(2);
    EXPECT_THAT(diary.lines, ElementsAre("a1", "b1", "c1"));
    RunFrames();
    EXPECT_FALSE(diary.waiting);
}

TEST_F(MvcTest, ListenersComeFirstThenOneTimeListenersThenCommands) {
    // Not in sequence, so the retained first command does not hold up the second.
    root.Commands().Bind<BellSignal>().To<NoteCommand<'a', true>>().To<NoteCommand<'b'>>();
    // Added before the lasting listener on purpose: the expected order shows that the kind of
    // listener decides, not the time it was added.
    bell.AddOnce(this, [this] { diary.lines.emplace_back("once"); });
    bell.AddListener(this, [this] { diary.lines.emplace_back("always"); });
    bell.Dispatch(1);
    bell.Dispatch(2);
    EXPECT_THAT(diary.lines, ElementsAre("always", "once", "a1", "b1", "always", "a2", "b2"));
}

TEST_F(MvcTest, AListenerThatEndsDuringADispatchIsNotCalled) {
    auto first = std::make_unique<Trackable>();
    auto second = std::make_unique<Trackable>();
    bell.AddListener(first.get(), [&] {
        // Ends the owner of the very listener that is running, and then that of the one still to
        // come.
        first.reset();
        second.reset();
    });
    bell.AddListener(second.get(), [] { FAIL(); });
    bell.Dispatch(1);
    EXPECT_FALSE(first);
}

TEST_F(MvcTest, ADestroyedContextStopsRunningItsCommands) {
    // Binds the root's signal object itself, since the type alone would give the other context a
    // BellSignal of its own.
    other.Commands().Bind(bell).To<NoteCommand<'a'>>();
    bell.Dispatch(1);
    other.GetContextView().Destroy();
    RunFrames();
    bell.Dispatch(2);
    EXPECT_THAT(diary.lines, ElementsAre("a1"));
}

TEST_F(MvcTest, ViewsAreInjectedOnceChildrenFirstAndNotBeforeTheirContextStarts) {
    SceneObject& parent = Build(R"(<Object name="parent"><NotingView/>
        <Object name="hidden" active="false"><NotingView/></Object>
        <Object name="off"><NotingView enabled="false"/></Object></Object>)",
                                &other.GetContextView());
    EXPECT_THAT(diary.lines, ElementsAre());
    other.Start();
    parent.Child(0).SetActive(true);
    Build(R"(<Object name="stray"><NotingView/></Object>)");
    // "hidden" is noted although it was inactive when the context started, and activating it adds
    // no second line. The disabled view of "off" is never noted, and "stray" has to wait for the
    // frames below.
    EXPECT_THAT(diary.lines, ElementsAre("hidden", "parent"));
    RunFrames(2);
    EXPECT_THAT(diary.lines, ElementsAre("hidden", "parent", "stray"));
}

} // namespace
} // namespace quayvale::test
