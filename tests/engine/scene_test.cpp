#include "engine/core/random.h"
#include "engine/scene/running.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

#include <array>
#include <bit>
#include <cstdint>
#include <functional>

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

using Bits = std::array<std::uint32_t, 3>;

// A place is worked back into a parent's frame only when something has changed: after each kind of change above the
// child the answer must be the one a chain that never saw the old pose gives, to the bit.
TEST_F(SceneTest, APlaceAskedForAgainFollowsEveryChangeAboveIt) {
    const Vec3 world(1.5f, -2.25f, 0.75f);
    const std::pair<const char*, std::function<void(SceneObject&, SceneObject&, SceneObject&)>> changes[] = {
        {"nothing", [](SceneObject&, SceneObject&, SceneObject&) {}},
        {"the root moves",
         [](SceneObject& root, SceneObject&, SceneObject&) {
             root.SetLocalPosition({0, 3, 0});
         }},
        {"the root turns",
         [](SceneObject& root, SceneObject&, SceneObject&) {
             root.SetLocalEulerAngles({0, 30, 0});
         }},
        {"the root grows", [](SceneObject& root, SceneObject&, SceneObject&) { root.SetLocalScale(Vec3(3)); }},
        {"the parent moves",
         [](SceneObject&, SceneObject& parent, SceneObject&) {
             parent.SetPosition({2, 0, 7});
         }},
        {"the parent turns", [](SceneObject&, SceneObject& parent, SceneObject&) { parent.Rotate(RightAxis, 45); }},
        {"the child is placed by its own frame",
         [](SceneObject&, SceneObject&, SceneObject& child) {
             child.SetLocalPosition({9, 9, 9});
         }},
        {"the child changes parents",
         [](SceneObject& root, SceneObject&, SceneObject& child) { child.SetParent(&root, Keep::LocalPose); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        SceneObject& root = Build(
            R"(<Object position="1 0 2" rotation="0 40 0" scale="2"><Object position="0 1 1" rotation="10 0 0"/></Object>)");
        SceneObject& parent = root.Child(0);
        SceneObject& child = SceneObject::Create("Child", &parent);
        // Twice, as in two frames: the first works out the poses that the second may rely on.
        for (int frame = 0; frame < 2; ++frame) {
            child.SetPosition(world);
            static_cast<void>(child.Position());
            static_cast<void>(parent.InverseTransformPoint(world));
        }
        change(root, parent, child);
        child.SetPosition(world);
        const Vec3 inParent = parent.InverseTransformPoint(world);

        SceneObject& freshRoot = SceneObject::Create("Root");
        freshRoot.SetLocalPosition(root.LocalPosition());
        freshRoot.SetLocalRotation(root.LocalRotation());
        freshRoot.SetLocalScale(root.LocalScale());
        SceneObject& freshParent = SceneObject::Create("Parent", &freshRoot);
        freshParent.SetLocalPosition(parent.LocalPosition());
        freshParent.SetLocalRotation(parent.LocalRotation());
        freshParent.SetLocalScale(parent.LocalScale());
        SceneObject& freshChild = SceneObject::Create("Child", child.Parent() == &root ? &freshRoot : &freshParent);
        freshChild.SetPosition(world);
        EXPECT_EQ(std::bit_cast<Bits>(child.LocalPosition()), std::bit_cast<Bits>(freshChild.LocalPosition()));
        EXPECT_EQ(std::bit_cast<Bits>(inParent), std::bit_cast<Bits>(freshParent.InverseTransformPoint(world)));
        EXPECT_TRUE(NearlyEqual(child.Position(), world));
    }
}

// The pose in the world is kept without the bottom row of its matrix: it must still be the product of the full
// matrices, to the bit, zeros' signs included.
TEST_F(SceneTest, APoseInTheWorldIsTheProductOfTheFullMatricesToTheBit) {
    const auto local = [](const SceneObject& object) {
        const glm::mat3 axes = glm::mat3_cast(object.LocalRotation());
        const Vec3& scale = object.LocalScale();
        return Mat4(Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
                    Vec4(object.LocalPosition(), 1));
    };
    SceneObject& root = Build(R"(<Object position="1.5 -0.25 2" rotation="10 40 -5" scale="2 0.5 3">
                                   <Object position="-0 1 -3" rotation="0 -90 0" scale="-1 1 0.75">
                                     <Object position="0.1 0 -0" rotation="33 0 180" scale="1 -2 1"/>
                                   </Object>
                                 </Object>)");
    SceneObject& child = root.Child(0).Child(0);
    const Mat4 expected = local(root) * local(root.Child(0)) * local(child);
    using Matrix = std::array<std::uint32_t, 16>;
    EXPECT_EQ(std::bit_cast<Matrix>(child.WorldMatrix()), std::bit_cast<Matrix>(expected));
    EXPECT_EQ(std::bit_cast<Bits>(child.Position()), std::bit_cast<Bits>(Vec3(expected[3])));
    const Vec3 point(0.5f, -0.0f, 4);
    EXPECT_EQ(std::bit_cast<Bits>(child.TransformPoint(point)), std::bit_cast<Bits>(Vec3(expected * Vec4(point, 1))));
}

/// An interface that components of two classes have, standing first in one and last in the other.
struct ITestMark {
    virtual ~ITestMark() = default;
    int mark = 0;
};

struct MarkAfter final : Component, ITestMark {};
struct MarkBefore final : ITestMark, Component {};

// Components are told by their type, asked whether they are an interface element, or cast once for each class rather
// than each time: whichever way, a search finds what a cast would.
TEST_F(SceneTest, AComponentIsFoundByItsClassWhereverItStandsOnItsObject) {
    Probe& probe = Add("thing");
    SceneObject& thing = probe.Object();
    auto& text = thing.AddComponent<Text>();
    auto& image = thing.AddComponent<Image>();
    auto& canvas = SceneObject::Create("below", &thing).AddComponent<Canvas>();

    EXPECT_EQ(thing.GetComponent<Probe>(), &probe);
    EXPECT_EQ(thing.GetComponent<RectTransform>(), &text);
    EXPECT_EQ(thing.GetComponent<const RectTransform>(), &text);
    EXPECT_EQ(thing.GetComponent<Graphic>(), &text);
    EXPECT_EQ(thing.GetComponent<Image>(), &image);
    EXPECT_EQ(thing.GetComponent<const Text>(), &text);
    EXPECT_EQ(thing.GetComponent<Canvas>(), nullptr);
    EXPECT_EQ(probe.Object().Child(0).GetComponent<RectTransform>(), &canvas);
    EXPECT_EQ(canvas.Object().GetComponentInParents<Probe>(), &probe);
    EXPECT_THAT(thing.GetComponentsInChildren<RectTransform>(),
                ElementsAre(&text, &image, static_cast<RectTransform*>(&canvas)));
    EXPECT_THAT(thing.GetComponentsInChildren<Canvas>(), ElementsAre(&canvas));

    for (int round = 0; round < 2; ++round) {
        SceneObject& marked = SceneObject::Create("marked");
        auto& after = marked.AddComponent<MarkAfter>();
        auto& before = SceneObject::Create("below", &marked).AddComponent<MarkBefore>();
        EXPECT_THAT(marked.GetComponentsInChildren<ITestMark>(),
                    ElementsAre(static_cast<ITestMark*>(&after), static_cast<ITestMark*>(&before)));
        EXPECT_EQ(marked.GetComponent<const ITestMark>(), &after);
        EXPECT_EQ(thing.GetComponent<ITestMark>(), nullptr);
        EXPECT_EQ(thing.GetComponent<Graphic>(), &text);
        marked.DestroyImmediately();
    }
}

TEST_F(SceneTest, WhatStopsRunningLeavesTheOthersInTheOrderTheyStarted) {
    std::array<Probe*, 4> probes{&Add("a"), &Add("b"), &Add("c"), &Add("d")};
    for (Probe* probe : probes) {
        Running<Probe>::Add(probe);
    }
    Running<Probe>::Remove(probes[2]);
    Running<Probe>::Remove(probes[0]);
    Running<Probe>::Remove(probes[0]);
    EXPECT_THAT(Running<Probe>::All(), ElementsAre(probes[1], probes[3]));
    Running<Probe>::Remove(probes[3]);
    Running<Probe>::Add(probes[0]);
    EXPECT_THAT(Running<Probe>::All(), ElementsAre(probes[1], probes[0]));
}

/// Components that each write one step of a frame and leave the rest as the base class wrote them.
struct Steps {
    static inline Calls calls;
};

class Still final : public Component {};

class Starter final : public Component {
    void OnFirstFrame() override { Steps::calls.push_back(Object().Name() + " first"); }
};

class Latecomer final : public Component {
    void OnLateFrame() override { Steps::calls.push_back(Object().Name() + " late"); }
};

class Looker final : public Component {
    void OnAttach(bool lastChance) override {
        if (lastChance) {
            Steps::calls.push_back(Object().Name() + " last look");
        }
    }
};

// A class seen to do nothing in a frame's steps is not scheduled for them again, but one that does anything in one of
// them still gets it, for every component of its class, however many came before.
TEST_F(SceneTest, EveryComponentGetsTheStepsItsClassWritesHoweverManyOfItsClassCameBefore) {
    Steps::calls.clear();
    for (int round = 0; round < 3; ++round) {
        SceneObject& object = SceneObject::Create(fmt::format("o{}", round));
        object.AddComponent<Still>();
        object.AddComponent<Starter>();
        object.AddComponent<Latecomer>();
        object.AddComponent<Looker>();
        RunFrames(2);
        const std::string name = object.Name();
        EXPECT_THAT(std::exchange(Steps::calls, {}),
                    ElementsAre(name + " first", name + " last look", name + " late", name + " late"))
            << "round " << round;
        // Switched off and on again, it goes on where it was: its first frame was had.
        object.SetActive(false);
        object.SetActive(true);
        RunFrames();
        EXPECT_THAT(std::exchange(Steps::calls, {}), ElementsAre(name + " late")) << "round " << round;
        EXPECT_TRUE(object.RequireComponent<Still>().IsActiveAndEnabled());
        object.DestroyImmediately();
    }
}

/// Keeps its place in its list, as renderers do.
class PlacedProbe final : public Component {
    friend class Running<PlacedProbe>;

    RunningPlace _runningPlace;
};

// Those that leave leave gaps, which later changes sweep a few at a time: whatever the changes, the list walks as one
// that moves all behind each that leaves, and the last is the latest.
TEST_F(SceneTest, ThoseThatKeepTheirPlaceLeaveTheOthersInTheOrderTheyStarted) {
    SceneObject& holder = SceneObject::Create("holder");
    std::vector<PlacedProbe*> probes;
    for (int index = 0; index < 60; ++index) {
        probes.push_back(&holder.AddComponent<PlacedProbe>());
    }
    std::vector<PlacedProbe*> expected;
    Random random(5);
    for (int change = 0; change < 2'000; ++change) {
        PlacedProbe* probe = random.Pick(probes);
        // Mostly those that came last leave, and now and then whole runs of them, as a train's load does.
        if (std::ranges::find(expected, probe) == expected.end()) {
            Running<PlacedProbe>::Add(probe);
            expected.push_back(probe);
        } else if (random.Range(0, 10) == 0) {
            const std::size_t keep = static_cast<std::size_t>(random.Range(0, static_cast<int>(expected.size())));
            for (std::size_t at = expected.size(); at-- > keep;) {
                Running<PlacedProbe>::Remove(expected[at]);
            }
            expected.resize(keep);
        } else {
            Running<PlacedProbe>::Remove(probe);
            Unlist(expected, probe);
        }
        ASSERT_THAT(std::vector(Running<PlacedProbe>::All().begin(), Running<PlacedProbe>::All().end()),
                    testing::ElementsAreArray(expected))
            << "change " << change;
        ASSERT_EQ(Running<PlacedProbe>::Latest(), expected.empty() ? nullptr : expected.back());
    }
}

/// What the systems below do, in turn.
Calls systemCalls;

struct FirstAndLast : SceneSystem {
    void BeforeFrame() override;
    void AfterLateFrame() override { systemCalls.push_back("system after late"); }
};

/// Writes one step and takes the others from the class above.
struct Between final : FirstAndLast {
    void AfterFrame() override { systemCalls.push_back("between after frame"); }
};

struct Idle final : SceneSystem {};

void FirstAndLast::BeforeFrame() {
    systemCalls.push_back("system before");
    Scene::Current().System<Between>();
}

TEST_F(SceneTest, ASystemWorksInTheStepsItsClassWritesAndOneMadeInAStepJoinsIt) {
    systemCalls.clear();
    Scene::Current().System<Idle>();
    SceneObject::Create("a").AddComponent<Probe>(systemCalls);
    Scene::Current().System<FirstAndLast>();
    systemCalls.clear();
    RunFrames();
    EXPECT_THAT(systemCalls, ElementsAre("system before", "system before", "a first", "a frame", "between after frame",
                                         "a late", "system after late", "system after late"));
}

struct Tally final : SceneSystem {
    int count = 0;
};

TEST_F(SceneTest, AGameStartedAgainMakesItsSystemsAnew) {
    ++Scene::Current().System<Tally>().count;
    ++Scene::Current().System<Tally>().count;
    EXPECT_EQ(Scene::Current().System<Tally>().count, 2);
    Relaunch();
    EXPECT_EQ(Scene::Current().System<Tally>().count, 0);
}

// What is kept from the tree is told apart by the scene's own counts, so a game torn down and started again in the
// same process counts as the first one did.
TEST_F(SceneTest, AGameStartedAgainCountsItsChangesAsTheFirstDid) {
    const auto play = [this] {
        SceneObject& parent = Build(R"(<Object position="1 0 0"><Object position="0 0 1"/></Object>)");
        parent.Child(0).SetParent(nullptr);
        parent.SetLocalPosition({-0.0f, 0, 0});
        parent.SetLocalPosition({0, 0, 0});
        return std::pair(SceneObject::HierarchyVersion(), SceneObject::QuietPoseChanges());
    };
    const auto first = play();
    Relaunch();
    EXPECT_EQ(play(), first);
}

} // namespace
} // namespace quayvale::test
