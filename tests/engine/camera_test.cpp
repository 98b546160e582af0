#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace quayvale::test {
namespace {

using testing::ElementsAre;

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 0.01f;
}

class CameraTest : public EngineTest {
protected:
    Camera& Make(std::string_view pose, std::string_view fields = "") {
        return Build(fmt::format("<Object {}><Camera {}/></Object>", pose, fields)).RequireComponent<Camera>();
    }
};

TEST_F(CameraTest, MeasuringAgreesWithDrawingAndWithRays) {
    for (const std::string_view fields : {"fieldOfView='45'", "orthographic='true' orthographicSize='20'"}) {
        // The roll of 180 is how the playfield's presets are written.
        const Camera& camera = Make("position='13 49 -20' rotation='125 180 180'", fields);
        const Vec3 point(18, 1, 20);
        const Vec3 screen = camera.WorldToScreenPoint(point);
        const Vec4 clip = camera.ViewProjection() * Vec4(point, 1);
        const Ray ray = camera.ScreenPointToRay(Vec2(screen));

        EXPECT_GT(screen.x, host.screenSize.x / 2) << "+x is to the right";
        EXPECT_GT(screen.y, host.screenSize.y / 2) << "what is farther is higher";
        EXPECT_THAT((Vec2(clip) / clip.w + 1.0f) * 0.5f * host.screenSize, IsNear(Vec2(screen)));
        EXPECT_THAT(camera.ScreenToWorldPoint(screen), IsNear(point));
        EXPECT_THAT(ray.PointAt(ray.DistanceToPlane(point, UpAxis).value()), IsNear(point));
        EXPECT_NEAR(camera.WorldToScreenPoint(ray.origin).z, camera.nearClipPlane, 0.001);
    }
}

TEST_F(CameraTest, AtDepthZeroEveryPixelIsTheCameraItself) {
    EXPECT_THAT(Make("position='1 2 3'").ScreenToWorldPoint({500, 20, 0}), IsNear(Vec3(1, 2, 3)));
}

TEST_F(CameraTest, AHiddenCameraStopsDrawingButStillMeasures) {
    Camera& first = Make("");
    Camera& second = Make("position='5 0 0'");
    EXPECT_EQ(Camera::Main(), &second);

    second.Object().SetActive(false);
    second.Object().SetPosition({7, 0, 0});

    EXPECT_EQ(Camera::Main(), &first);
    EXPECT_THAT(second.WorldToViewportPoint({7, 0, 10}), IsNear(Vec3(0.5f, 0.5f, 10)));
}

class RayTest : public EngineTest {
protected:
    static std::vector<std::string> NamesHit(const Ray& ray, float reach = 100) {
        std::vector<std::string> names;
        for (const RaycastHit& hit : Physics::RaycastAll(ray, reach)) {
            names.push_back(hit.object->Name());
        }
        return names;
    }
};

TEST_F(RayTest, HitsComeNearestFirstAndLeaveOutWhatIsHiddenBehindOrTooFar) {
    Build(R"(<Object>
        <Object name="Far" position="0 0 20"><BoxCollider/></Object>
        <Object name="Near" position="0 0 5"><BoxCollider/></Object>
        <Object name="Hidden" position="0 0 8" active="false"><BoxCollider/></Object>
        <Object name="Behind" position="0 0 -5"><BoxCollider/></Object>
        <Object name="Beside" position="2 0 5"><BoxCollider/></Object>
        <Object name="Shrunk" position="0 0 9" scale="0"><BoxCollider/></Object>
        <Object name="Out of reach" position="0 0 120"><BoxCollider/></Object>
    </Object>)");

    EXPECT_THAT(NamesHit({}), ElementsAre("Near", "Far"));
}

TEST_F(RayTest, ABoxIsHitWhereItStandsNow) {
    SceneObject& wagon =
        Build(R"(<Object name="Wagon" position="0 0 10" scale="2"><BoxCollider size="1 1 6"/></Object>)");
    const Ray beside{{5, 0, 0}, ForwardAxis};
    EXPECT_FALSE(Physics::Raycast(beside));

    wagon.SetEulerAngles({0, 90, 0});
    EXPECT_NEAR(Physics::Raycast(beside).value().distance, 9, 0.001);

    wagon.RequireComponent<BoxCollider>().center = {0, 3, 0};
    EXPECT_FALSE(Physics::Raycast(beside));
}

} // namespace
} // namespace quayvale::test
