/*
 * Checks what shapes written as markup turn into, and how bursts of particles live and end.
 * ModelTest builds an object round the shapes it is given and hands back its renderer or the
 * geometry of its mesh, which the tests then measure or compare. The tests on templates write an
 * asset, load it through Resources and make copies of it, telling by address whether a mesh or an
 * object is the same one. The particle tests run the engine for a stated time and count what is
 * left.
 */
#include "engine/assets/element.h"
#include "engine/assets/fields.h"
#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "engine/assets/template.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "support/engine_test.h"

namespace quayvale::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ModelTest : public EngineTest {
protected:
    MeshRenderer& Model(std::string_view shapes) {
        // The two line breaks put the shapes on the third line of the text, the line that
        // AMistakeNamesItsFileAndLine looks for in the message.
        return Build(fmt::format("<Object>\n<MeshRenderer>\n{}</MeshRenderer></Object>", shapes))
            .RequireComponent<MeshRenderer>();
    }

    // This refers into the mesh and copies nothing, so it is good only while something holds the
    // mesh, as the renderer just built does.
    const MeshGeometry& Geometry(std::string_view shapes) { return Model(shapes).SharedMesh()->Geometry(); }
};

/// Right only for a closed skin whose faces all look outwards.
float Volume(const MeshGeometry& geometry) {
    // Each triangle forms a tetrahedron with this point, and their signed volumes add up to that
    // of the body. For a closed skin the choice of point makes no difference. Seen from the
    // origin, a face in a plane through it would add nothing, so its absence would go unnoticed.
    const Vec3 anywhere(3, -7, 2);
    const std::vector<MeshPart::Slice>& slices = geometry.parts.front().slices;
    float volume = 0;
    // Only the first part is measured, and its slices are taken to follow one another among the
    // indices, three to a triangle.
    for (std::uint32_t i = slices.front().firstIndex; i < slices.back().endIndex; i += 3) {
        const auto corner = [&](int n) { return geometry.vertices[geometry.indices[i + n]].position - anywhere; };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(ModelTest, SolidsAreClosedAndFaceOutwardsHoweverTheyAreTurnedOrMirrored) {
    // The volumes are worked out by hand. The bevel takes a prism of 0.125 by 1 off each of 12
    // edges and five sixths of a 0.5 cube off each of 8 corners. A taper to nothing leaves a third
    // of 27. Four sides on a radius of 1 make a square of area 2, so a height of 3 gives 6, and a
    // third of that when the top has no radius. The sphere of four sides and two rings is an
    // octahedron, 4/3 of 27. The L-shaped outline, given once in either direction, has area 4.
    const std::pair<std::string_view, float> cases[] = {
        {"<Box size='1 2 3'/>", 6},
        {"<Box size='2' bevel='0.5'/>", 8 - 12 * 0.125f - 8 * (0.125f * 5 / 6)},
        {"<Box size='3' taper='0 0'/>", 9},
        {"<Box position='9 0 0' rotation='10 20 30' mirror='xz'/>", 4},
        {"<Wedge size='1 2 3' scale='-1 1 1'/>", 3},
        {"<Cylinder radius='1' height='3' sides='4' axis='x'/>", 6},
        {"<Cylinder radius='1' topRadius='0' height='3' sides='4' axis='z'/>", 2},
        {"<Sphere radius='3' sides='4' rings='2'/>", 36},
        {"<Sphere radius='3' sides='4' rings='2' half='true'/>", 18},
        {"<Lathe profile='1 3, 1 0' sides='4'/>", 6},
        {"<Extrusion points='0 0, 2 0, 2 1, 1 1, 1 3, 0 3' depth='2'/>", 8},
        {"<Extrusion points='0 3, 1 3, 1 1, 2 1, 2 0, 1 0, 0 0' depth='2' axis='x'/>", 8},
        {"<Beam from='0 4 0' to='0 0 0' width='1'/>", 4},
        {"<Beam from='0 0 0' to='3 4 0' width='1'/>", 5},
    };
    for (const auto& [shape, volume] : cases) {
        // Volume needs a closed skin, hence the group with bottom='true' round the shape. A skin
        // turned inside out would give the same number below zero.
        EXPECT_NEAR(Volume(Geometry(fmt::format("<Group bottom='true'>{}</Group>", shape))), volume, 0.01) << shape;
    }
}

TEST_F(ModelTest, FlatShapesLookTheWayTheyAreDocumentedAndCastNoShadow) {
    // Mirroring and a negative arc would both reverse the winding if nothing made up for it, yet
    // the plane and the disc must still face up.
    const std::pair<std::string_view, Vec3> cases[] = {
        {"<Plane position='0 3 0' mirror='x'/>", UpAxis},
        {"<Disc innerRadius='0.2' arc='-90'/>", UpAxis},
        {"<Extrusion points='0 0, 1 0, 0 1' depth='0'/>", -ForwardAxis},
        {"<Extrusion points='0 0, 0 1, 1 0' depth='0' axis='x'/>", RightAxis},
    };
    for (const auto& [shape, normal] : cases) {
        const MeshGeometry& geometry = Geometry(shape);
        EXPECT_TRUE(NearlyEqual(geometry.vertices.at(0).normal, normal)) << shape;
        EXPECT_TRUE(geometry.shadow.slices.empty()) << shape;
    }
}

TEST_F(ModelTest, AGroupPassesItsPoseAndPivotDown) {
    const Bounds bounds =
        Geometry("<Group position='10 1 0' scale='2' pivot='bottom'><Box size='1 3 1' position='1 0 0'/></Group>")
            .bounds;

    // The pivot stands the box on its bottom, so it spans 0.5 to 1.5, 0 to 3 and -0.5 to 0.5.
    // Doubled and then moved by (10, 1, 0), that gives 11 to 13, 1 to 7 and -1 to 1.
    EXPECT_EQ(bounds.min, Vec3(11, 1, -1));
    EXPECT_EQ(bounds.max, Vec3(13, 7, 1));
}

TEST_F(ModelTest, TheSameShapesShareAMeshButNotATint) {
    MeshRenderer& red = Model("<Sphere/><Material name='Body' color='#F00'><Box/></Material>");
    MeshRenderer& blue = Model("<Sphere/><Material name='Body' color='#00F'><Box/></Material>");
    // The colours differ but the shapes do not, so the tint must be kept with the renderer and not
    // in the mesh.
    EXPECT_EQ(red.SharedMesh(), blue.SharedMesh());
    EXPECT_NE(red.SharedMesh(), Model("<Sphere/><Material><Box size='2'/></Material>").SharedMesh());

    red.SetColor(Color::Black());

    EXPECT_EQ(blue.MainMaterial().color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(blue.Materials().size(), 2);
}

TEST_F(ModelTest, AFileReadsItsShapesOnceForEveryCopyInEveryScene) {
    WriteAsset("Test/Hut.xml",
               "<Object><MeshRenderer><Group bottom='true'><Box size='2'/></Group></MeshRenderer></Object>");
    const Template& hut = Resources::RequireTemplate("Test/Hut");
    // Holding the mesh keeps its address from being used again, so finding the same address after
    // the restart means that it is the same mesh.
    const std::shared_ptr<const Mesh> mesh = hut.Instantiate().RequireComponent<MeshRenderer>().SharedMesh();

    application->RequestRestart();
    RunFrames();

    EXPECT_EQ(hut.Instantiate().RequireComponent<MeshRenderer>().SharedMesh(), mesh);
    EXPECT_NEAR(Volume(mesh->Geometry()), 8, 0.01);
}

TEST_F(ModelTest, ACopyOfRenderersGivenBackServesAgainAsItsTemplateLeftIt) {
    WriteAsset("Test/Badge.xml", R"(<Object name="Badge"><MeshRenderer castShadows="false">
        <Material color="#00F"><Box/></Material></MeshRenderer>
        <Object name="Rim"><MeshRenderer><Material color="#F00"><Box size="2"/></Material></MeshRenderer></Object></Object>)");
    const Template& badge = Resources::RequireTemplate("Test/Badge");
    SceneObject& holder = SceneObject::Create("Holder");
    SceneObject& first = badge.Take(&holder);
    RunFrames();
    auto& renderer = first.RequireComponent<MeshRenderer>();
    const std::shared_ptr<const Mesh> mesh = renderer.SharedMesh();
    const Handle<MeshRenderer> held = &renderer;
    renderer.SetColor(Color::Black());
    renderer.castShadows = true;
    first.Child(0).RequireComponent<MeshRenderer>().SetMesh(nullptr, Material{});
    first.Child(0).RequireComponent<MeshRenderer>().receiveShadows = false;

    Template::GiveBack(first);
    // The count covers the three frames after the copy is given back, not the Take that follows
    // them.
    const std::uint64_t asked = Fields::Asked();
    RunFrames(3);
    EXPECT_EQ(Fields::Asked(), asked) << "nothing was read anew";
    // The handle lets go of the renderer when its copy is given back, although the object itself
    // lives on and is handed out again below.
    EXPECT_FALSE(held);
    SceneObject& second = badge.Take(&holder);
    EXPECT_EQ(&second, &first);
    const auto& again = second.RequireComponent<MeshRenderer>();
    EXPECT_EQ(again.SharedMesh(), mesh);
    EXPECT_EQ(again.Materials()[0].color, (Color{0, 0, 1, 1}));
    EXPECT_FALSE(again.castShadows);
    const auto& rim = second.Child(0).RequireComponent<MeshRenderer>();
    // The mesh was taken off the child above, so it must have been put back before the material is
    // looked at.
    ASSERT_TRUE(rim.SharedMesh());
    EXPECT_EQ(rim.Materials()[0].color, (Color{1, 0, 0, 1}));
    EXPECT_TRUE(rim.receiveShadows);
}

TEST_F(ModelTest, AMistakeNamesItsFileAndLine) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<Cube/>", "Cube"},
        {"<Box sise='1'/>", "sise"},
        {"<Box mirror='w'/>", "mirror"},
        {"<Cylinder sides='2'/>", "sides"},
        {"<Lathe profile='1 0'/>", "profile"},
        {"<Extrusion points='0 0, 1 1, 0 0'/>", "outline"},
        {"<Group><Material/></Group>", "Material"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { Model(mistake.first); },
                    ThrowsMessage<TemplateError>(AllOf(HasSubstr(".xml:3"), HasSubstr(mistake.second))));
    }
}

using ParticleTest = EngineTest;

TEST_F(ParticleTest, ABurstStartsWhereItWasMovedToAndRemovesItselfWithoutTouchingTheGamesRandomNumbers) {
    // A copy of the shared generator, in the same state. If the particles drew from the shared
    // one, the two would give different values at the end.
    Random untouched = Random::Shared();
    const Handle<SceneObject> burst = &Build(R"(<Object>
        <ParticleSystem burst="5" duration="0.1" lifetime="0.5" destroyWhenDone="true"/>
        <Object><ParticleSystem burst="1" lifetime="1" duration="0.1"/></Object>
    </Object>)");
    // Moved after it is built but before its first frame, so the particles must start from the new
    // place.
    burst->SetPosition({40, 0, 0});
    RunFrames(2);
    const auto& particles = burst->RequireComponent<ParticleSystem>();
    ASSERT_EQ(particles.ParticleCount(), 5);
    EXPECT_NEAR(particles.AppearanceOf(0).position.x, 40, 0.1);

    // By now its own particles, which live 0.5 seconds, are gone, but the one below it lives a
    // full second. The next 0.4 seconds outlast that too.
    RunSeconds(0.8);
    EXPECT_TRUE(burst) << "the system below it still has a particle in the air";
    RunSeconds(0.4);
    EXPECT_FALSE(burst);
    EXPECT_EQ(Random::Shared().Value(), untouched.Value());
}

TEST_F(ParticleTest, ABurstThatRemovedItselfIsTakenAgainAsItsTemplateWroteIt) {
    WriteAsset("Test/Coins.xml", R"(<Object name="Coins">
        <ParticleSystem burst="5" duration="0.1" lifetime="0.5" destroyWhenDone="true"/></Object>)");
    const Template& coins = Resources::RequireTemplate("Test/Coins");
    const Sprite star("star.svg");
    auto& first = coins.Take<ParticleSystem>();
    first.SetSprite(0, &star);
    RunFrames(2);
    ASSERT_EQ(first.ParticleCount(), 5);
    EXPECT_EQ(first.AppearanceOf(0).sprite, &star);
    RunSeconds(1);
    // The reference still holds here: a copy that was taken from a template is switched off when
    // it is done, where the built burst above is destroyed.
    EXPECT_FALSE(first.Object().IsActiveInHierarchy()) << "it gave itself back";

    auto& second = coins.Take<ParticleSystem>();
    EXPECT_EQ(&second, &first) << "the same burst serves again";
    EXPECT_EQ(second.ParticleCount(), 0);
    RunFrames(2);
    ASSERT_EQ(second.ParticleCount(), 5);
    EXPECT_EQ(second.AppearanceOf(0).sprite, nullptr) << "with the sprites that its template gave it";
}

TEST_F(ParticleTest, AStoppedStreamLetsItsParticlesLiveOutTheirTime) {
    auto& smoke =
        Build(R"(<Object><ParticleSystem rate="10" loop="true"/></Object>)").RequireComponent<ParticleSystem>();
    RunSeconds(3);
    // Ten a second, each living one second, settle at about ten. Half a second after the stream
    // stops, the older half has gone.
    EXPECT_NEAR(smoke.ParticleCount(), 10, 1);

    smoke.Stop();
    RunSeconds(0.5);
    EXPECT_NEAR(smoke.ParticleCount(), 5, 1);
}

} // namespace
} // namespace quayvale::test
