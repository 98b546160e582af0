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

    // Moved away, and back across the ray.
    wagon.RequireComponent<BoxCollider>().center = {};
    wagon.SetPosition({100, 0, 10});
    EXPECT_FALSE(Physics::Raycast(beside));
    wagon.SetPosition({5, 0, 10});
    EXPECT_NEAR(Physics::Raycast(beside).value().distance, 9, 0.001);
}

// A ray is first tried against a ball around each box: one that grazes a corner of a box, turned, stretched and far
// from the world's origin, passing the box's middle about as far off as the corner lies, must find it all the same.
TEST_F(RayTest, ARayThatGrazesACornerFindsTheBox) {
    struct Case {
        const char* box;
        Vec3 corner;
    };
    const Case cases[] = {
        {R"(<Object position="0 0 10"><BoxCollider/></Object>)", {0.5f, 0.5f, -0.5f}},
        {R"(<Object position="3 -2 900" rotation="0 45 30"><BoxCollider size="0.2 4 1"/></Object>)", {0.1f, 2, 0.5f}},
        {R"(<Object position="-40 7 300" scale="3 0.5 8"><BoxCollider center="0 1 0"/></Object>)",
         {-0.5f, 1.5f, -0.5f}},
    };
    for (const Case& test : cases) {
        SceneObject& box = Build(test.box);
        const Vec3 corner = box.TransformPoint(test.corner);
        const Vec3 middle = box.TransformPoint(box.RequireComponent<BoxCollider>().center);
        const Vec3 inside = corner + (middle - corner) * 0.002f;
        for (const Vec3& axis : {RightAxis, UpAxis, ForwardAxis}) {
            const Vec3 across = glm::cross(corner - middle, axis);
            if (glm::length(across) < 0.01f) {
                continue;
            }
            // Across the line from the middle to the corner, so that it passes the middle nearly as far off.
            const Vec3 direction = glm::normalize(across);
            const Ray ray{inside - direction * 50.0f, direction};
            const std::optional<RaycastHit> hit = Physics::Raycast(ray);
            ASSERT_TRUE(hit) << test.box << " along " << direction.x << " " << direction.y << " " << direction.z;
            EXPECT_LE(hit->distance, 50.01f);
        }
        box.DestroyImmediately();
    }
}

} // namespace
} // namespace quayvale::test
