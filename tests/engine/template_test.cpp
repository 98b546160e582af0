#include "engine/assets/registry.h"
#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "support/engine_test.h"

namespace quayvale::test {
namespace {

class TestSign final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("text", text);
        fields("size", size);
        fields("targets", targets);
    }

    std::string text;
    int size = 0;
    std::vector<Handle<SceneObject>> targets;
};

const ComponentType<TestSign> testSignType;

using TemplateTest = EngineTest;

TEST_F(TemplateTest, IncludesTakeParametersSlotsAndReferences) {
    WriteAsset("Test/Lamp.xml", R"(<Template>
        <Param name="height" default="6"/><Param name="target"/>
        <Object name="Lamp" id="post">
          <Object id="bulb" position="0 ${height} 0"><Slot/></Object>
          <TestSign targets="${target} #bulb #post"/>
        </Object></Template>)");
    SceneObject& street = Build(R"(<Object>
        <TestSign targets="#lamp1 #lamp0/bulb"/>
        <Object id="door"/>
        <Repeat count="2" as="i">
          <Include template="test\lamp" id="lamp${i}" height="${2 + i}" target="#door" position="${10 * i} 0 0">
            <If test="${i == 1}"><Object name="Moth"/></If>
          </Include>
        </Repeat></Object>)");

    SceneObject& lamp = street.Child(2);
    EXPECT_THAT(street.RequireComponent<TestSign>().targets, testing::ElementsAre(&lamp, &street.Child(1).Child(0)));
    EXPECT_THAT(lamp.RequireComponent<TestSign>().targets,
                testing::ElementsAre(&street.Child(0), &lamp.Child(0), &lamp));
    EXPECT_EQ(street.FindDescendant("Moth")->Position(), Vec3(10, 3, 0));
}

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
    EXPECT_EQ(Scene::Current().ObjectCount(), 0);
}

TEST_F(TemplateTest, EveryShippedTemplateIsSound) {
    EXPECT_EQ(fmt::format("{}", fmt::join(Resources::ValidateAll(), "\n")), "");
}

} // namespace
} // namespace quayvale::test
