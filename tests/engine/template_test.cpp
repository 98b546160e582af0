/*
 * Tests how templates written in XML become scene objects, from expanding includes, repeats and
 * expressions to the pool that builds copies ahead and takes them back. Small components defined
 * here count in static variables how often they are read, woken or destroyed, and the tests run
 * frames in small steps and compare these counts with the work a frame may do. The counts last as
 * long as the process, so a test resets them or compares them with a value stored earlier. A
 * copy's state is also written out as text, which lets a reused copy be compared with a newly
 * built one.
 */
#include "engine/animation/curve.h"
#include "engine/assets/expander.h"
#include "engine/assets/registry.h"
#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/assets/xml_reader.h"
#include "support/engine_test.h"

namespace quayvale::test {
namespace {

// Carries a text, a number and references, so that tests can see what became of the attributes in
// a template.
class TestSign final : public Component {
public:
    // Binds each attribute name to its member. Counting the calls tells the tests how many of
    // these components had their fields read.
    void Describe(Fields& fields) override {
        ++read;
        fields("text", text);
        fields("size", size);
        fields("targets", targets);
    }

    static inline int read = 0;
    std::string text;
    int size = 0;
    std::vector<Handle<SceneObject>> targets;
};

// No code refers to this object; constructing it at start-up is what lets a template name the
// component.
const ComponentType<TestSign> testSignType;

/// Counts how often a copy is built and how often one wakes.
class TestLife final : public Component {
public:
    void Describe(Fields& fields) override {
        ++built;
        fields("size", size);
    }

    static inline int built = 0;
    static inline int woken = 0;
    int size = 0;

private:
    // Runs when a copy comes into use and not when it is built ahead, so the two counts differ
    // while a copy lies ready.
    void OnCreated() override { ++woken; }
};

const ComponentType<TestLife> testLifeType;

using TemplateTest = EngineTest;

TEST_F(TemplateTest, IncludesTakeParametersSlotsAndReferences) {
    WriteAsset("Test/Lamp.xml", R"(<Template>
        <Param name="height" default="6"/><Param name="target"/>
        <Object name="Lamp" id="post">
          <Object id="bulb" position="0 ${height} 0"><Slot/></Object>
          <TestSign targets="${target} #bulb #post"/>
        </Object></Template>)");
    // The template is asked for as test\lamp although it was written as Test/Lamp, so neither case
    // nor the kind of slash matters. The path #lamp0/bulb reaches an id inside an include, and
    // #door is passed in from outside and still means the door of the street.
    SceneObject& street = Build(R"(<Object>
        <TestSign targets="#lamp1 #lamp0/bulb"/>
        <Object id="door"/>
        <Repeat count="2" as="i">
          <Include template="test\lamp" id="lamp${i}" height="${2 + i}" target="#door" position="${10 * i} 0 0">
            <If test="${i == 1}"><Object name="Moth"/></If>
          </Include>
        </Repeat></Object>)");

    // Child 0 is the door, child 1 the lamp made with i = 0 and child 2 the one made with i = 1.
    SceneObject& lamp = street.Child(2);
    EXPECT_THAT(street.RequireComponent<TestSign>().targets, testing::ElementsAre(&lamp, &street.Child(1).Child(0)));
    EXPECT_THAT(lamp.RequireComponent<TestSign>().targets,
                testing::ElementsAre(&street.Child(0), &lamp.Child(0), &lamp));
    // For i = 1 the lamp stands at x = 10 and its height is 2 + 1 = 3, which places the bulb at y
    // = 3. The moth goes into the slot below the bulb and so ends up at (10, 3, 0).
    EXPECT_EQ(Found(street.FindDescendant("Moth"), "the moth").Position(), Vec3(10, 3, 0));
}

// Some results differ from C++: -1 % 4 is 3, cos takes degrees, and pick wraps its index, so 4
// among three choices gives the one at 4 - 3 = 1, "b". The branch of a condition that is not
// chosen may hold nonsense such as 'no' * 2. Shading by 0.5 halves each colour part, 80 to 40 in
// hexadecimal, and a dollar sign without a brace stays as it is.
TEST_F(TemplateTest, ExpressionsFollowTheUsualRules) {
    const std::pair<const char*, const char*> cases[] = {
        {"${1 + 2 * 3} ${(1 + 2) * -3} ${0.1 * 30}", "7 -9 3"},
        {"${-1 % 4} ${cos(90)} ${max(1, 5, 2)}", "3 0 5"},
        {"${'Lane' + 2} ${pick(4, 'a', 'b', 'c')}", "Lane2 b"},
        {"${2 > 1 and not (1 >= 2) ? 'yes' : 'no' * 2}", "yes"},
        {"${shade(#804020, 0.5)} costs $5", "#402010 costs $5"},
    };
    for (const auto& [expression, expected] : cases) {
        const auto& sign = Build(fmt::format(R"(<Object><TestSign text="{}"/></Object>)", expression));
        EXPECT_EQ(sign.RequireComponent<TestSign>().text, expected);
    }
}

TEST_F(TemplateTest, AMistakeNamesItsFileAndLineAndLeavesNothingBehind) {
    WriteAsset("Test/Ring.xml", "\n<Object><Include template='Test/Ring'/></Object>");
    const std::pair<const char*, const char*> cases[] = {
        {"<Unheard/>", "no known component"},
        {"<TestSign colour='red'/>", "no field \"colour\""},
        {"<TestSign size='big'/>", "no valid value"},
        {"<TestSign targets='#nobody'/>", "refers to no object"},
        {"<TestSign text='${width}'/>", "not defined"},
        {"<TestSign text='${1 +'/>", "missing"},
        {"<Object id='a'/><Object id='a'/>", "used twice"},
        {"<Include template='Nowhere'/>", "no template"},
        {"<Include template='Test/Ring'/>", "too deeply"},
        {"<Repeat count='99999999999'/>", "too large"},
        {"<Object>", "mismatch"},
    };
    for (const auto& [mistake, message] : cases) {
        EXPECT_THAT([&] { Build(fmt::format("<Object>\n{}</Object>", mistake)); },
                    testing::ThrowsMessage<TemplateError>(
                        testing::AllOf(testing::HasSubstr(".xml:2: "), testing::HasSubstr(message))))
            << mistake;
    }
    // Some mistakes show up only after objects have been made, and these must be gone once the
    // exception has left.
    EXPECT_EQ(Scene::Current().ObjectCount(), 0);
}

// Looking a template up gives a pointer even though its content is wrong. The error comes when a
// copy is asked for, and names the template's own file.
TEST_F(TemplateTest, ATemplateThatIsOnlyLookedUpIsNotExpanded) {
    WriteAsset("Test/Broken.xml", "<Object><TestSign size='big'/></Object>");
    const Template* broken = Resources::LoadTemplate("Test/Broken");
    ASSERT_NE(broken, nullptr);
    EXPECT_THAT([&] { broken->Instantiate(); },
                testing::ThrowsMessage<TemplateError>(testing::HasSubstr("Broken.xml:1: ")));
}

TEST_F(TemplateTest, ATakenCopyWasBuiltAheadAndIsAsFreshAsANewOne) {
    WriteAsset("Test/Crate.xml", R"(<Object name="Crate" position="1 2 3"><TestLife size="4"/>
        <Object name="Lid" active="false"/></Object>)");
    const Template& crate = Resources::RequireTemplate("Test/Crate");
    SceneObject& yard = SceneObject::Create("Yard");
    // Reset after the template is looked up and before the first take, so the counts below start
    // from this test's own copies.
    TestLife::built = TestLife::woken = 0;

    // The first one is built at once, and one is built ahead in the next frame.
    SceneObject& first = crate.Take(&yard);
    first.RequireComponent<TestLife>().size = 9;
    first.Child(0).SetActive(true);
    first.SetName("Used");
    const Handle<SceneObject> gone = &first;
    // Destroyed and not given back, so the next take cannot get this object again. It gets the one
    // built ahead, which explains two built but only one woken.
    first.Destroy();
    RunFrames();
    EXPECT_FALSE(gone);
    EXPECT_EQ(TestLife::built, 2);
    EXPECT_EQ(TestLife::woken, 1);

    SceneObject& second = crate.Take(&yard, Keep::WorldPose);
    EXPECT_EQ(TestLife::built, 2);
    EXPECT_EQ(TestLife::woken, 2);
    EXPECT_EQ(second.Name(), "Crate");
    EXPECT_EQ(second.Parent(), &yard);
    EXPECT_EQ(second.Position(), Vec3(1, 2, 3));
    EXPECT_EQ(second.RequireComponent<TestLife>().size, 4);
    EXPECT_TRUE(second.IsActiveInHierarchy());
    // The lid of the first copy was switched on, and this shows that the change did not reach the
    // next one.
    EXPECT_FALSE(second.Child(0).IsActiveSelf());

    // Three taken in one frame leave three ready, built one a frame.
    for (int index = 0; index < 3; ++index) {
        crate.Take(&yard);
    }
    RunFrames(3);
    // The second copy and the three just taken make four; the first was destroyed, and the ready
    // ones stay hidden although they exist.
    EXPECT_EQ(Scene::Current().FindAll<TestLife>().size(), 4) << "the copies kept ready are found by no search";
    const int built = TestLife::built;
    for (int index = 0; index < 3; ++index) {
        crate.Take(&yard);
    }
    EXPECT_EQ(TestLife::built, built);
    // The second copy, three and three more are seven children. The destroyed first one had woken
    // too, so eight have woken in all.
    EXPECT_EQ(yard.ChildCount(), 7);
    EXPECT_EQ(TestLife::woken, 8);
}

/// Reacts to an event that outlives it, as a view does to its model.
class TestListener final : public Component {
public:
    void Describe(Fields& fields) override {
        ++read;
        fields("target", target);
    }

    static inline int read = 0;
    Handle<TestSign> target;
    // Not among the described fields, so no template sets it, and a count left over from an
    // earlier use would show.
    int heard = 0;
};

const ComponentType<TestListener> testListenerType;

/// What a player or a caller can tell of a copy: names, switches, poses, and its components with their fields.
std::string Account(const SceneObject& object) {
    // Only x and y of the position and x of the scale are written, so a difference in another axis
    // does not show in a comparison.
    std::string account = fmt::format("{}{} at {} {} {} [", object.Name(), object.IsActiveSelf() ? "" : " (off)",
                                      object.LocalPosition().x, object.LocalPosition().y, object.LocalScale().x);
    // A component of a type not named here adds nothing, so an object that has only such
    // components reads as "[ ]".
    for (const auto& component : object.Components()) {
        if (const auto* sign = dynamic_cast<const TestSign*>(component.get())) {
            account += fmt::format(" sign {} {}", sign->text, sign->size);
        } else if (const auto* listener = dynamic_cast<const TestListener*>(component.get())) {
            // Writes the text of the target and not its address, so that two copies with equal
            // content give equal accounts.
            account += fmt::format(" listener of {} heard {}", listener->target ? listener->target->text : "nothing",
                                   listener->heard);
        } else if (const auto* life = dynamic_cast<const TestLife*>(component.get())) {
            account += fmt::format(" life {}", life->size);
        }
    }
    account += " ]";
    // Children follow in their order, each in brackets and with its own children inside, so a
    // missing, added or moved part changes the text.
    for (const SceneObject* child : object.Children()) {
        account += " (" + Account(*child) + ")";
    }
    return account;
}

TEST_F(TemplateTest, ACopyGivenBackIsTakenAgainAsFreshAsANewOne) {
    WriteAsset("Test/Crate.xml", R"(<Object name="Crate" position="1 2 3"><TestLife size="4"/>
        <Object name="Body" scale="2"><TestSign id="label" text="crate" size="1"/><TestListener target="#label"/></Object>
        <Object name="Lid" active="false"><TestSign text="lid"/><Object name="Hinge"/></Object></Object>)");
    const Template& crate = Resources::RequireTemplate("Test/Crate");
    SceneObject& yard = SceneObject::Create("Yard");
    // Taken from a copy that was built at once and never touched, as the measure for the reused
    // one below.
    const std::string fresh = Account(crate.Instantiate());
    Event<> outside;

    // A use changes what it can, and holds on to parts of it.
    SceneObject& first = crate.Take(&yard);
    SceneObject& body = first.Child(0);
    auto& listener = body.RequireComponent<TestListener>();
    // The event lives in the test and outlasts the use. The listener is named as the owner of the
    // subscription, so the subscription has to lapse when the use ends, even if its object goes on
    // existing.
    outside.Subscribe(&listener, [&listener] { ++listener.heard; });
    outside.Raise();
    first.RequireComponent<TestLife>().size = 9;
    body.RequireComponent<TestSign>().text = "used";
    body.SetLocalPosition(Vec3(5));
    body.SetLocalScale(Vec3(7));
    body.AddComponent<TestSign>();
    const Handle<SceneObject> sticker = &SceneObject::Create("Sticker", &body);
    first.SetName("Used");
    const Handle<SceneObject> heldRoot = &first;
    const Handle<SceneObject> heldBody = &body;
    const Handle<TestListener> heldListener = &listener;
    // The lid is switched off in the template and is not switched on here, so unlike the other
    // parts it does not wake.
    const Handle<SceneObject> heldLid = &first.Child(1);

    // Needs only the copy, which leads back to the template it came from. The use ends in a later
    // frame, so the handles are checked after frames have run.
    Template::GiveBack(first);
    EXPECT_FALSE(first.IsActiveInHierarchy()) << "it is switched off at once";
    RunFrames(3);
    EXPECT_EQ(yard.ChildCount(), 0);
    EXPECT_FALSE(heldRoot) << "what held the last use reads as empty";
    EXPECT_FALSE(heldBody);
    EXPECT_FALSE(heldListener);
    EXPECT_TRUE(heldLid) << "a part that never woke is kept as it was made";
    EXPECT_FALSE(sticker) << "what the use added is gone";

    const int woken = TestLife::woken;
    SceneObject& second = crate.Take(&yard);
    EXPECT_EQ(&second, &first) << "the same objects serve again";
    EXPECT_EQ(TestLife::woken, woken + 1) << "it wakes as a new one does";
    EXPECT_EQ(Account(second), fresh);
    EXPECT_EQ(second.Parent(), &yard);
    // The reference must lead to the sign that belongs to the body now and not to the one the last
    // use had.
    EXPECT_EQ(second.Child(0).RequireComponent<TestListener>().target, second.Child(0).GetComponent<TestSign>());
    outside.Raise();
    EXPECT_EQ(second.Child(0).RequireComponent<TestListener>().heard, 0) << "the last use's subscription lapsed";
}

/// A copy of thirteen objects and as many components, with references across it.
constexpr std::string_view PalletXml = R"(<Object name="Pallet" position="1 2 3"><TestLife size="4"/>
    <TestSign id="label" text="pallet" targets="#slat0 #nail5"/>
    <Repeat count="6" as="i">
      <Object name="Slat${i}" id="slat${i}" position="${i} 0 0" scale="${1 + i}" active="${i != 2}">
        <TestSign text="slat ${i}" size="${i}"/>
        <Object name="Nail" id="nail${i}"><TestListener target="#label"/></Object>
      </Object>
    </Repeat></Object>)";

/// The components of the test whose fields have been read, and the objects there are: at most what building weighs.
int Work() {
    // Reading a component or making an object adds one, and destroying an object takes one away.
    // Two readings therefore measure building only where nothing is destroyed between them.
    return TestLife::built + TestSign::read + TestListener::read + static_cast<int>(Scene::Current().ObjectCount());
}

/// Whether the references of a pallet point into the same copy.
void ExpectReferencesWithin(const SceneObject& pallet) {
    // Compares addresses within one pallet. An account would not notice a reference into another
    // pallet, because the texts there are the same.
    const auto& label = pallet.RequireComponent<TestSign>();
    EXPECT_THAT(label.targets, testing::ElementsAre(&pallet.Child(0), &pallet.Child(5).Child(0)));
    for (const SceneObject* slat : pallet.Children()) {
        EXPECT_EQ(slat->Child(0).RequireComponent<TestListener>().target, &label) << slat->Name();
    }
}

/// A template of a copy built ahead over several frames, and how a copy built at once is.
class PalletTest : public TemplateTest {
protected:
    // Keeps only the account of the copy. It is destroyed immediately so that it no longer counts
    // among the objects when a test takes its first reading.
    PalletTest() {
        fresh = Account(pallet.Instantiate(&yard));
        yard.Child(0).DestroyImmediately();
    }

    // The comma operator writes the asset before it is looked up. Members are initialised in the
    // order they are declared, so the template and the yard are ready before the constructor's
    // body uses them.
    const Template& pallet = (WriteAsset("Test/Pallet.xml", PalletXml), Resources::RequireTemplate("Test/Pallet"));
    SceneObject& yard = SceneObject::Create("Yard");
    std::string fresh;
};

TEST_F(PalletTest, IsBuiltAheadOverFramesAndIsTheSameAsOneBuiltAtOnce) {
    pallet.Take(&yard);

    // What a frame builds stays within the bound, and the copy takes as many frames as that asks.
    int frames = 0;
    // Ends at the first frame that adds no work, so the counter then tells how many frames did
    // build. If two frames build and the third is idle, the loop leaves with 2; a count of 20
    // means that it did not come to rest.
    for (int before = Work(); frames < 20; ++frames, before = Work()) {
        RunFrames();
        EXPECT_LE(Work() - before, Template::WorkAFrame) << "frame " << frames;
        if (Work() == before) {
            break;
        }
    }
    EXPECT_GE(frames, 2) << "the copy is not built in one frame";
    EXPECT_LT(frames, 20) << "the copy is done";
    const int built = Work();
    SceneObject& taken = pallet.Take(&yard, Keep::WorldPose);
    EXPECT_EQ(Work(), built) << "it was ready";
    EXPECT_EQ(Account(taken), fresh);
    ExpectReferencesWithin(taken);
    EXPECT_TRUE(taken.IsActiveInHierarchy());
    // The scene ends with another on its way.
    RunFrames();
}

// Follows four takes that find no finished copy: the first builds one, the second completes one
// that is half built, and the last two get back copies that were given back and are not yet read
// anew.
TEST_F(PalletTest, ATakeWithNoneReadyBuildsOnlyTheRestOfOneOnItsWayOrReadsOneAnew) {
    SceneObject& first = pallet.Take(&yard);
    // A whole pallet adds 13 to this sum: the label, six signs on the slats and six listeners on
    // the nails.
    const int read = TestSign::read + TestListener::read;
    const auto objects = Scene::Current().ObjectCount();

    // Built ahead: half of it is there when it is taken.
    RunFrames();
    // Some objects are there but not all fields are read, which shows that the frame stopped in
    // the middle of the copy.
    EXPECT_GT(Scene::Current().ObjectCount(), objects);
    EXPECT_LT(TestSign::read + TestListener::read, read + 13);
    SceneObject& second = pallet.Take(&yard);
    // Both counts fit exactly one pallet since the first take, so the take went on from what was
    // there and did not begin again.
    EXPECT_EQ(Scene::Current().ObjectCount(), objects + 13 + 1) << "a copy and the shelf, and nothing built twice";
    EXPECT_EQ(TestSign::read + TestListener::read, read + 13);
    EXPECT_EQ(Account(second), fresh);
    ExpectReferencesWithin(second);

    // Read anew: the same objects serve, whole, however far their reading had come.
    first.Child(0).RequireComponent<TestSign>().text = "used";
    first.Child(1).SetActive(false);
    Template::GiveBack(first);
    Template::GiveBack(second);
    const int readBefore = TestSign::read + TestListener::read;
    RunFrames();
    // Less than a pallet's fields were read in that frame, so the first copy is still incomplete
    // when it is taken. The take has to finish it, and the changed text and switch must not
    // survive.
    EXPECT_LT(TestSign::read + TestListener::read, readBefore + 13);
    SceneObject& third = pallet.Take(&yard);
    EXPECT_EQ(&third, &first);
    EXPECT_EQ(Account(third), fresh);
    ExpectReferencesWithin(third);

    // One that came back and waits to be read anew serves the next take, rather than a new one built then.
    const auto before = Scene::Current().ObjectCount();
    SceneObject& fourth = pallet.Take(&yard);
    EXPECT_EQ(&fourth, &second);
    EXPECT_EQ(Scene::Current().ObjectCount(), before);
    EXPECT_EQ(Account(fourth), fresh);
    ExpectReferencesWithin(fourth);
    // The scene ends with another on its way.
    RunFrames();
}

TEST_F(PalletTest, AFrameThatReadiesCopiesGivenBackBuildsNoMoreAhead) {
    SceneObject& first = pallet.Take(&yard);
    SceneObject& second = pallet.Take(&yard);
    RunFrames();
    // Measured after one frame has begun a copy ahead, so there is building left to do that the
    // next frame has to put off.
    const int before = Work();
    Template::GiveBack(first);
    Template::GiveBack(second);
    RunFrames();
    EXPECT_EQ(Work(), before) << "readying two pallets is the frame's work";
    RunFrames(3);
    EXPECT_GT(Work(), before) << "building goes on once what their use held is let go of";
}

/// Counts how many have been let go of.
class TestTin final : public Component {
public:
    // Counts in the destructor because a component's use can end some frames before its memory is
    // released, and the tests below look at that gap.
    ~TestTin() override { ++gone; }

    static inline int gone = 0;
};

const ComponentType<TestTin> testTinType;

// Thirty tins come back in one copy. The first frame ends their use and destroys none, the second
// destroys twenty and the third the ten that are left, so a large copy does not cost one long
// frame.
TEST_F(TemplateTest, ACopyReadAnewLetsGoOfItsComponentsInTheFramesAfterItsUseEnds) {
    WriteAsset("Test/Case.xml", R"(<Object name="Case"><Repeat count="30" as="i">
        <Object name="Tin${i}"><TestTin/></Object></Repeat></Object>)");
    const Template& tinCase = Resources::RequireTemplate("Test/Case");
    SceneObject& yard = SceneObject::Create("Yard");
    SceneObject& used = tinCase.Take(&yard);
    // A handle reads as empty from the moment the use ends, so it shows that moment apart from the
    // destruction that the counter shows.
    const Handle<TestTin> tin = used.Child(0).GetComponent<TestTin>();
    // Gives the copy being built ahead time to be finished, so that it takes no part in the frames
    // measured below.
    RunFrames(20);
    const int gone = TestTin::gone;

    Template::GiveBack(used);
    RunFrames();
    EXPECT_FALSE(tin) << "its use ended as the frame began";
    EXPECT_EQ(TestTin::gone, gone) << "readying it was the frame's work";
    // A tin weighs what reading it did, its switch and itself: two, so a frame lets go of twenty.
    RunFrames();
    EXPECT_EQ(TestTin::gone, gone + Template::WorkAFrame / 2) << "the next lets go of what a frame's work is";
    RunFrames();
    EXPECT_EQ(TestTin::gone, gone + 30) << "and the one after of the rest, before it reads the copy anew";
}

TEST_F(TemplateTest, WhatComesBackBeyondWhatATemplateKeepsIsLetGoOfOverTheFramesThatFollow) {
    WriteAsset("Test/Box.xml", R"(<Object name="Box"><Repeat count="3" as="i">
        <Object name="Tin${i}"><TestTin/></Object></Repeat></Object>)");
    const Template& tinBox = Resources::RequireTemplate("Test/Box");
    SceneObject& yard = SceneObject::Create("Yard");
    // With 20 boxes out and 8 ready there are 28 * 4 + 2 = 114 objects, and the formula gives 28
    // again.
    const auto copies = [] {
        // Besides the yard and the shelf, four objects a box.
        return (static_cast<int>(Scene::Current().ObjectCount()) - 2) / 4;
    };
    std::vector<SceneObject*> out;
    for (int index = 0; index < 20; ++index) {
        out.push_back(&tinBox.Take(&yard));
    }
    RunFrames(100);
    const int kept = copies();
    EXPECT_EQ(kept, 20 + 8) << "as many built ahead as a burst may leave ready";

    // Together with the eight that lie ready, 28 copies are now on hand, more than the template
    // keeps.
    for (SceneObject* copy : out) {
        Template::GiveBack(*copy);
        EXPECT_FALSE(copy->IsActiveInHierarchy());
    }
    RunFrames();
    EXPECT_EQ(copies(), kept) << "readying what came back was the frame's work";
    // Copies that came back leave their parent, so the yard is empty even though their objects
    // still exist.
    EXPECT_EQ(yard.ChildCount(), 0);
    // A box weighs less than a frame's work, but a frame lets go of one at most.
    for (int frames = 1; frames <= 4; ++frames) {
        const int before = copies();
        RunFrames();
        EXPECT_GE(copies(), before - 1) << "frame " << frames;
    }
    // Twelve of the 28 have to go, at one a frame at most, and the frames run here are enough for
    // that.
    RunFrames(20);
    EXPECT_EQ(copies(), 16) << "as many as a template keeps serve again";
}

// An item of a list is not part of the board itself, but a mistake in it should show early. So it
// is built once for checking, spread over frames with a smaller share of the work than ordinary
// building gets.
TEST_F(TemplateTest, AListsItemsAreCheckedALittleInEachFrameAsTheRestIsBuilt) {
    WriteAsset("Test/Board.xml", R"(<Object name="Board"><ItemList><Object name="Row">
        <Repeat count="30"><Object><TestSign text="cell"/></Object></Repeat></Object></ItemList></Object>)");
    const Template& board = Resources::RequireTemplate("Test/Board");
    SceneObject& yard = SceneObject::Create("Yard");
    board.Prepare(1);
    // Reset after the preparation is asked for, because the frames that follow do the building.
    TestSign::read = 0;
    for (int frame = 0; frame < 20; ++frame) {
        const int before = TestSign::read;
        RunFrames();
        EXPECT_LE(TestSign::read - before, Template::WorkAFrame / 4) << "frame " << frame;
    }
    EXPECT_EQ(TestSign::read, 30) << "the item was built once, to be checked";
    EXPECT_EQ(yard.ChildCount(), 0);
    EXPECT_EQ(board.Take(&yard).ChildCount(), 0) << "what was checked was thrown away";
    // The take reads no signs, so the check is not repeated when the board is used.
    EXPECT_EQ(TestSign::read, 30);
}

// Uses a template of its own, because one from the resources could not be ended in the middle of
// the test.
TEST_F(TemplateTest, ATemplateThatGoesWhileItsCopyIsOnItsWayTakesTheCopyWithIt) {
    Element written = ReadXml(PalletXml, "Test/Local.xml");
    // The function that finds templates answers nothing for any name, which is enough here because
    // the pallet includes no other template.
    const Element root = Expander([](std::string_view) -> const Element* { return nullptr; }).Expand(written);
    auto local = std::make_optional<Template>("Test/Local", root);
    SceneObject& yard = SceneObject::Create("Yard");
    SceneObject& first = local->Take(&yard);
    RunFrames();
    // One frame has passed, so a copy is partly built at this point. It must go too, or later
    // frames would go on building from a template that no longer exists.
    local.reset();
    RunFrames(3);
    EXPECT_EQ(Scene::Current().ObjectCount(), 1 + 13 + 1) << "the yard, the copy that is out, and the shelf";
    const Handle<SceneObject> out = &first;
    // The copy outlived its template, so giving it back has nowhere to lead and destroys it.
    Template::GiveBack(first);
    RunFrames();
    EXPECT_FALSE(out) << "it is not wanted back";
}

/// Holds a template of its own and takes from it, as a list whose items come and go does.
class TestNest final : public Component {
public:
    // A component made from XML gets no constructor arguments, so the test passes the content
    // through this pointer. It has to be set before the first nest wakes, because waking reads
    // through it.
    static inline const Element* own = nullptr;

private:
    // Giving the copy straight back leaves it with the pool while the template belongs to this
    // component. When the component ends, the template ends with it and the pool has to drop that
    // copy.
    void OnCreated() override {
        _own.emplace("Test/Own", *own);
        Template::GiveBack(_own->Take());
    }

    std::optional<Template> _own;
};

const ComponentType<TestNest> testNestType;

// Ending a template removes entries from the pool, and here that happens while the pool is at work
// on its entries. The two nests make sure that it keeps other copies at that moment.
TEST_F(TemplateTest, ATemplateThatGoesAsThePoolReadsAnewWhatHeldItIsLetGo) {
    const Element own = Expander([](std::string_view) -> const Element* {
                            return nullptr;
                        }).Expand(ReadXml("<Object name='Own'><TestLife/></Object>", "Test/Own.xml"));
    TestNest::own = &own;
    WriteAsset("Test/Nest.xml", "<Object name='Nest'><TestNest/></Object>");
    const Template& nest = Resources::RequireTemplate("Test/Nest");
    SceneObject& yard = SceneObject::Create("Yard");
    SceneObject& first = nest.Take(&yard);
    RunFrames(5);
    SceneObject& second = nest.Take(&yard);
    RunFrames(5);
    // Counted after frames have let the building ahead settle, so the only change left to see is
    // the single object of the first nest's own template.
    const auto objects = Scene::Current().ObjectCount();

    // Reading the first anew ends its component, whose template goes while the pool walks what it keeps.
    Template::GiveBack(first);
    RunFrames(5);
    EXPECT_EQ(Scene::Current().ObjectCount(), objects - 1) << "the copy kept of the first nest's own template";
    EXPECT_EQ(&nest.Take(&yard), &first);
    // The second nest goes the same way while the first is in use again.
    Template::GiveBack(second);
    RunFrames(5);
}

/// Wears a copy of another template while it lives, and gives it back as it ends, as a cargo's badge is worn.
class TestWearer final : public Component {
public:
    static inline const Template* worn = nullptr;
    Handle<SceneObject> badge;

private:
    // The badge becomes a child of the object that wears it, and so looks like something the use
    // has added to that object.
    void OnCreated() override { badge = &worn->Take(&Object()); }
    // The handle is empty if the badge has gone already, and then there is nothing to give back.
    void OnDestroyed() override {
        if (badge) {
            Template::GiveBack(*badge);
        }
    }
};

const ComponentType<TestWearer> testWearerType;

// Reading the box anew removes what its use added. The badge is given back in the same step and
// has to leave the box first, or it would be destroyed with those additions.
TEST_F(TemplateTest, ACopyGivenBackAsTheCopyThatWoreItIsReadAnewServesAgain) {
    WriteAsset("Test/Badge.xml", R"(<Object name="Badge"><TestLife size="3"/></Object>)");
    WriteAsset("Test/Box.xml", R"(<Object name="Box"><TestWearer/><Object name="Lid"/></Object>)");
    TestWearer::worn = &Resources::RequireTemplate("Test/Badge");
    const Template& box = Resources::RequireTemplate("Test/Box");
    SceneObject& yard = SceneObject::Create("Yard");
    SceneObject& first = box.Take(&yard);
    // Kept as a plain pointer, because a handle would read as empty once the badge's use ends and
    // could not show that the same object returns.
    SceneObject* const badge = first.RequireComponent<TestWearer>().badge.Get();
    RunFrames(5);
    const auto objects = Scene::Current().ObjectCount();

    Template::GiveBack(first);
    RunFrames(5);
    EXPECT_EQ(Scene::Current().ObjectCount(), objects) << "the badge did not go with what the box's use added";
    SceneObject& second = box.Take(&yard);
    EXPECT_EQ(&second, &first);
    EXPECT_EQ(second.RequireComponent<TestWearer>().badge.Get(), badge) << "the same badge serves again";
    // The badge comes last because it is added when the box wakes, after the lid from the template
    // is in place. The wearer itself leaves no trace in the account.
    EXPECT_EQ(Account(second), "Box at 0 0 1 [ ] (Lid at 0 0 1 [ ]) (Badge at 0 0 1 [ life 3 ])");
}

/// Adds to its object as it wakes, as a list fills itself with its items.
class TestSprouter final : public Component {
private:
    void OnCreated() override { SceneObject::Create("Sprout", &Object()); }
};

const ComponentType<TestSprouter> testSprouterType;

// A copy built at once wakes within the take, so the sprout is there before the caller sees the
// copy. It must not be counted as a part of the template, or the second use would show two
// sprouts.
TEST_F(TemplateTest, WhatACopyBuiltAtOnceAddsAsItWakesGoesWhenItComesBack) {
    WriteAsset("Test/Pot.xml", R"(<Object name="Pot"><TestSprouter/><Object name="Soil"/></Object>)");
    const Template& pot = Resources::RequireTemplate("Test/Pot");
    SceneObject& yard = SceneObject::Create("Yard");
    SceneObject& first = pot.Take(&yard);
    ASSERT_EQ(first.ChildCount(), 2);
    Template::GiveBack(first);
    RunFrames(5);

    SceneObject& second = pot.Take(&yard);
    EXPECT_EQ(&second, &first);
    EXPECT_EQ(Account(second), "Pot at 0 0 1 [ ] (Soil at 0 0 1 [ ]) (Sprout at 0 0 1 [ ])");
}

TEST_F(TemplateTest, APreparedTemplateIsReadAtOnceAndItsFirstTakesFindCopiesReady) {
    WriteAsset("Test/Crate.xml", R"(<Object name="Crate"><TestLife size="4"/><Object name="Lid"/></Object>)");
    const Template& crate = Resources::RequireTemplate("Test/Crate");
    SceneObject& yard = SceneObject::Create("Yard");
    // The copy measured here is destroyed before the count is reset, so only prepared copies are
    // counted afterwards.
    const std::string fresh = Account(crate.Instantiate(&yard));
    yard.Child(0).DestroyImmediately();
    TestLife::built = 0;

    crate.Prepare(2);
    EXPECT_EQ(TestLife::built, 0) << "nothing is built in the frame that asks";
    RunFrames(4);
    // Exactly the number asked for, although more frames ran than two copies need.
    EXPECT_EQ(TestLife::built, 2);
    for (int index = 0; index < 2; ++index) {
        EXPECT_EQ(Account(crate.Take(&yard)), fresh);
    }
    EXPECT_EQ(TestLife::built, 2) << "the first takes found their copies ready";

    WriteAsset("Test/Broken.xml", R"(<Object name="${missing}"/>)");
    // Looking the template up does not expand it; preparing does, so an undefined name is reported
    // to the caller and not in a later frame.
    EXPECT_THROW(Resources::RequireTemplate("Test/Broken").Prepare(1), TemplateError) << "its file is read then";
}

TEST_F(TemplateTest, ACopyThatFailsOnItsWaySaysWhyOnceAndLeavesNothing) {
    // The eight objects come before the bad component, so the copy fails after part of it has been
    // built, and that part has to be removed.
    WriteAsset("Test/Broken.xml", R"(<Object><Repeat count="8"><Object><TestSign/></Object></Repeat>
        <TestSign size="big"/></Object>)");
    const Template& broken = Resources::RequireTemplate("Test/Broken");
    SceneObject::Create("Yard");
    EXPECT_THROW(broken.Take(), TemplateError) << "the first take builds at once";
    // No caller waits for a copy that is built ahead, so its failure is written to the log and not
    // thrown.
    RunFrames(8);
    ExpectErrors(testing::HasSubstr("no valid value"));
    EXPECT_EQ(Scene::Current().ObjectCount(), 2) << "the yard and the shelf";
    RunFrames(8);
    // Nothing new in the log after eight more frames shows that the failed copy is not tried again
    // and again.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

/// Puts back what a use changes in it, so that its copy serves again without being read anew.
class TestRewinder final : public Component {
public:
    void Describe(Fields& fields) override {
        ++read;
        fields("size", size);
    }
    // Promises that the component can undo its own changes. A copy may skip being read anew only
    // while nothing has been added to it either.
    bool Rewinds() const override { return true; }

    static inline int read = 0;
    int size = 0;
    // Holds what the template gave, for the rewind to return to.
    int sizeAsRead = 0;
    // Neither this count nor the one below is rewound, so both go on over several uses of the same
    // component. One that is replaced starts from 0 again.
    int created = 0;
    int ended = 0;

private:
    // Waking is the moment to store the size: the fields have been read and the use has not
    // changed anything yet.
    void OnCreated() override {
        sizeAsRead = size;
        ++created;
    }
    void OnDestroyed() override { ++ended; }
    void Rewind() override { size = sizeAsRead; }
};

const ComponentType<TestRewinder> testRewinderType;

// Changes the fields, switches, names and poses of a copy, and expects them all back without one
// more read. The component rewinds only its own size, so the rest is put back by the pool.
TEST_F(TemplateTest, ACopyWhoseComponentsRewindServesAgainWithoutBeingReadAnew) {
    WriteAsset("Test/Burst.xml", R"(<Object name="Burst" position="1 2 3"><TestRewinder size="4"/>
        <Object name="Sparks" scale="2"><TestRewinder size="5" enabled="false"/></Object></Object>)");
    const Template& burst = Resources::RequireTemplate("Test/Burst");
    SceneObject& yard = SceneObject::Create("Yard");
    SceneObject& first = burst.Take(&yard);
    RunFrames();
    // Stored after the frame that builds the next copy ahead, so that reading does not count
    // against the reuse.
    const int read = TestRewinder::read;
    SceneObject& sparks = first.Child(0);
    auto& rewinder = first.RequireComponent<TestRewinder>();
    rewinder.size = 9;
    sparks.RequireComponent<TestRewinder>().SetEnabled(true);
    sparks.SetLocalScale(Vec3(7));
    sparks.SetActive(false);
    first.SetName("Used");
    first.SetPosition(Vec3(8));
    Event<> outside;
    int heard = 0;
    outside.Subscribe(&rewinder, [&heard] { ++heard; });
    const Handle<TestRewinder> held = &rewinder;
    const Handle<SceneObject> heldSparks = &sparks;

    Template::GiveBack(first);
    RunFrames(2);
    // The reference can still be used because the component stays in memory, while the handle to
    // it reads as empty. To its users a rewound component has ended just like a destroyed one.
    EXPECT_EQ(rewinder.ended, 1) << "its use ended as a destroyed one's does";
    EXPECT_FALSE(held) << "what held the last use reads as empty";
    EXPECT_FALSE(heldSparks);
    outside.Raise();
    EXPECT_EQ(heard, 0) << "the last use's subscription lapsed";

    SceneObject& second = burst.Take(&yard);
    EXPECT_EQ(&second, &first);
    // The count would have gone up by two if the burst had been read anew, one for each of its
    // components.
    EXPECT_EQ(TestRewinder::read, read) << "nothing was read anew";
    EXPECT_EQ(second.Name(), "Burst");
    EXPECT_EQ(second.Position(), Vec3(1, 2, 3));
    EXPECT_EQ(second.RequireComponent<TestRewinder>().size, 4);
    EXPECT_EQ(second.RequireComponent<TestRewinder>().created, 2) << "it wakes as a new one does";
    EXPECT_EQ(second.Child(0).LocalScale(), Vec3(2));
    EXPECT_TRUE(second.Child(0).IsActiveSelf());
    EXPECT_FALSE(second.Child(0).RequireComponent<TestRewinder>().IsEnabled());

    // A use that adds to the copy has it read anew.
    SceneObject::Create("Sticker", &second.Child(0));
    Template::GiveBack(second);
    RunFrames(3);
    EXPECT_GT(TestRewinder::read, read);
    SceneObject& third = burst.Take(&yard);
    EXPECT_EQ(third.Child(0).ChildCount(), 0);
    EXPECT_EQ(third.RequireComponent<TestRewinder>().size, 4);
}

/// Binds itself to where it is used, as a view does to the context that injects it, and never wakes.
class TestBinder final : public Component {
public:
    // Reports whether the component holds on to its surroundings, which the pool cannot see from
    // outside because the component has not woken.
    bool IsBoundWhereItWoke() const override { return !boundTo.empty(); }

    std::string boundTo;
};

const ComponentType<TestBinder> testBinderType;

// Parts that did not wake are usually kept as they are, which would leave "the first yard" in
// place. The answer of the binder makes an exception of its part.
TEST_F(TemplateTest, APartThatNeverWokeButBoundItselfWhereItWasUsedIsReadAnew) {
    WriteAsset("Test/Tag.xml", R"(<Object name="Tag"><TestLife/>
        <Object name="Look" active="false"><TestBinder/></Object></Object>)");
    const Template& tag = Resources::RequireTemplate("Test/Tag");
    SceneObject& yard = SceneObject::Create("Yard");
    SceneObject& first = tag.Take(&yard);
    first.Child(0).RequireComponent<TestBinder>().boundTo = "the first yard";
    Template::GiveBack(first);
    RunFrames(3);

    SceneObject& second = tag.Take(&yard);
    EXPECT_EQ(&second, &first);
    EXPECT_EQ(second.Child(0).RequireComponent<TestBinder>().boundTo, "") << "it serves elsewhere as a new one would";
}

// Follows the number of copies through giving back, a damaged copy and two long waits. The take of
// three in one frame sets how many are worth keeping.
TEST_F(TemplateTest, WhatComesBackServesAgainAndWhatWaitsLongUnusedIsLetGo) {
    WriteAsset("Test/Crate.xml", R"(<Object name="Crate"><TestLife/><Object name="Lid"/></Object>)");
    const Template& crate = Resources::RequireTemplate("Test/Crate");
    SceneObject& yard = SceneObject::Create("Yard");
    // Counts copies in use as well as those that lie ready; with five copies there are 12 objects,
    // and (12 - 2) / 2 gives 5.
    const auto ready = [] {
        // Besides the yard and the shelf, two objects a copy.
        return (static_cast<int>(Scene::Current().ObjectCount()) - 2) / 2;
    };
    std::vector<SceneObject*> taken;
    for (int index = 0; index < 3; ++index) {
        taken.push_back(&crate.Take(&yard));
    }
    RunFrames(5);
    for (SceneObject* copy : taken) {
        Template::GiveBack(*copy);
    }
    // One whose part went while it was out is destroyed.
    SceneObject& broken = crate.Take(&yard);
    broken.Child(0).Destroy();
    Template::GiveBack(broken);
    RunFrames(10);
    EXPECT_EQ(yard.ChildCount(), 0);
    EXPECT_EQ(ready(), 5) << "three built ahead, one of them gone, and three back";

    RunSeconds(70);
    EXPECT_EQ(ready(), 4) << "one more than a burst took is kept";
    // What was let go must not be a part of a copy that stays, so the next one is checked to be
    // whole.
    const SceneObject& next = crate.Take(&yard);
    EXPECT_EQ(next.ChildCount(), 1);
    EXPECT_EQ(next.Child(0).Name(), "Lid");
    RunSeconds(11 * 60);
    EXPECT_EQ(ready(), 1) << "only the one taken is left of a template that is no longer taken";

    // A copy that did not come from a take is destroyed.
    const Handle<SceneObject> built = &crate.Instantiate(&yard);
    Template::GiveBack(*built);
    RunFrames();
    EXPECT_FALSE(built);
}

// The first text is parsed again after another one, so its second result has to be right whether
// it was kept or not. At 0.25 the smooth curve gives 3 * 0.0625 - 2 * 0.015625 = 0.15625, and the
// linear one from 0 to 4 gives 1.
TEST_F(TemplateTest, EachCurveIsReadOnceAndAMistakeIsNeverKept) {
    const std::pair<const char*, float> cases[] = {{"0:0 1:1", 0.15625f}, {"linear 0:0 1:4", 1}, {"0:0 1:1", 0.15625f}};
    for (const auto& [text, atAQuarter] : cases) {
        AnimationCurve curve;
        ASSERT_TRUE(ParseField(text, curve)) << text;
        EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), atAQuarter) << text;
    }
    // The second round matters: a failed text that had been remembered as read would then be
    // accepted.
    for (int time = 0; time < 2; ++time) {
        AnimationCurve curve;
        Gradient gradient;
        EXPECT_FALSE(ParseField("0:0 1:x", curve));
        EXPECT_FALSE(ParseField("0:#F00 1", gradient));
    }
}

TEST_F(TemplateTest, EveryShippedTemplateIsSound) {
    // Joins the messages into one text, so that a failure shows all the mistakes found and not
    // just how many there are.
    EXPECT_EQ(fmt::format("{}", fmt::join(Resources::ValidateAll(), "\n")), "");
}

} // namespace
} // namespace quayvale::test
