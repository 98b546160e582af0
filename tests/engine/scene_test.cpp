#include "support/engine_test.h"

namespace quayvale::test {
namespace {

using testing::ElementsAre;
using Calls = std::vector<std::string>;

class Probe final : public Component {
public:
    explicit Probe(Calls& calls) : _calls(calls) {}

    std::function<void()> duringFrame;

private:
    void Note(std::string_view callback) { _calls.push_back(fmt::format("{} {}", Object().Name(), callback)); }
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnFirstFrame() override { Note("first"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }

    void OnFrame() override {
        Note("frame");
        if (const auto action = std::exchange(duringFrame, nullptr)) {
            action();
        }
    }

    Calls& _calls;
};

class SceneTest : public EngineTest {
protected:
    ~SceneTest() override { application.reset(); }

    Probe& Add(std::string name, SceneObject* parent = nullptr) {
        return SceneObject::Create(std::move(name), parent).AddComponent<Probe>(_calls);
    }

    Calls TakeCalls() { return std::exchange(_calls, {}); }

private:
    Calls _calls;
};

TEST_F(SceneTest, AComponentWaitsForItsAncestorsAndStopsWithThem) {
    SceneObject& root = SceneObject::Create("root");
    root.SetActive(false);
    Add("b", &Add("a", &root).Object());
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre());

    root.SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("a created", "a enabled", "b created", "b enabled"));
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("a first", "b first", "a frame", "b frame", "a late", "b late"));

    root.SetActive(false);
    RunFrames();
    root.SetActive(true);
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("a disabled", "b disabled", "a enabled", "b enabled", "a frame", "b frame",
                                         "a late", "b late"));
}

TEST_F(SceneTest, WhatAFrameCreatesJoinsTheNextAndWhatItDestroysLastsToItsEnd) {
    const Handle<Probe> old = &Add("old");
    old->duringFrame = [&] {
        old->Object().Destroy();
        Add("new");
    };
    TakeCalls();
    RunFrames(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("old first", "old frame", "new created", "new enabled", "old late",
                                         "old disabled", "old destroyed", "new first", "new frame", "new late"));
    EXPECT_FALSE(old);
    EXPECT_EQ(Scene::Current().ObjectCount(), 1);
}

TEST_F(SceneTest, AComponentMayEndItselfOrThrowWithoutHarmingTheFrame) {
    Probe& doomed = Add("doomed");
    doomed.duringFrame = [&] {
        doomed.Object().DestroyImmediately();
        SceneObject::Create("orphan", &doomed.Object());
        throw std::runtime_error("mishap");
    };
    Add("other");
    RunFrames();
    EXPECT_THAT(TakeCalls(), testing::Contains("other late"));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("mishap")));
    EXPECT_EQ(Scene::Current().ObjectCount(), 1);
}

TEST_F(SceneTest, ARoutineStepsOnceAFrameUntilItsObjectIsHidden) {
    Probe& probe = Add("a");
    int steps = 0;
    probe.duringFrame = [&] { probe.StartRoutine([&] { return ++steps > 0; }); };
    RunFrames(3);
    probe.Object().SetActive(false);
    probe.Object().SetActive(true);
    RunFrames(3);
    EXPECT_EQ(steps, 3);
}

TEST_F(SceneTest, AChildFollowsItsParentAndCanKeepItsPlaceWhenItMoves) {
    SceneObject& parent =
        Build(R"(<Object position="1 0 0" rotation="0 90 0" scale="2"><Object position="0 0 1"/></Object>)");
    SceneObject& child = parent.Child(0);
    EXPECT_TRUE(NearlyEqual(child.Position(), {3, 0, 0}));
    parent.SetPosition({0, 5, 0});
    child.SetParent(nullptr, Keep::WorldPose);
    EXPECT_TRUE(NearlyEqual(child.LocalPosition(), {2, 5, 0}));
    EXPECT_TRUE(NearlyEqual(child.Forward(), RightAxis));
    child.SetParent(&parent, Keep::WorldPose);
    EXPECT_TRUE(NearlyEqual(child.LocalPosition(), {0, 0, 1}));
    EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);
}

} // namespace
} // namespace quayvale::test
