#include "engine/core/random.h"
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

    wagon.RequireComponent<BoxCollider>().SetCenter({0, 3, 0});
    EXPECT_FALSE(Physics::Raycast(beside));

    // Moved away, and back across the ray.
    wagon.RequireComponent<BoxCollider>().SetCenter({});
    wagon.SetPosition({100, 0, 10});
    EXPECT_FALSE(Physics::Raycast(beside));
    wagon.SetPosition({5, 0, 10});
    EXPECT_NEAR(Physics::Raycast(beside).value().distance, 9, 0.001);
}

// A ray is first tried against a ball around each box: one that grazes any corner of a box, turned, stretched, skewed
// and far from the world's origin, passing the box's middle about as far off as the corner lies, must find it all the
// same. So must one that grazes the end of a long box that reaches from the square of the ground its middle stands in
// nearly half a square into the next, and passes nowhere near that square.
TEST_F(RayTest, ARayThatGrazesACornerFindsTheBox) {
    // A row of crates far off, so that rays walk the squares rather than try the few boxes there are.
    for (int crate = 0; crate < 12; ++crate) {
        Build(fmt::format(R"(<Object position="{} 0 10"><BoxCollider/></Object>)", -100 + 4 * crate));
    }
    const char* const boxes[] = {
        R"(<Object position="0 0 10"><BoxCollider/></Object>)",
        R"(<Object position="3 -2 900" rotation="0 45 30"><BoxCollider size="0.2 4 1"/></Object>)",
        R"(<Object position="-40 7 300" scale="3 0.5 8"><BoxCollider center="0 1 0"/></Object>)",
        R"(<Object position="7.9 0 10"><BoxCollider size="7.6 0.1 0.1"/></Object>)",
        // Turned inside a frame stretched along one axis, so that its own axes are skewed.
        R"(<Object position="20 1 40" scale="4 1 0.5">
            <Object rotation="0 30 20"><BoxCollider center="0.2 0 0" size="1 2 3"/></Object>
        </Object>)",
    };
    for (const char* const text : boxes) {
        SceneObject& built = Build(text);
        const BoxCollider& collider = *built.GetComponentInChildren<BoxCollider>();
        const SceneObject& box = collider.Object();
        const Vec3 middle = box.TransformPoint(collider.Center());
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
            const Vec3 far = box.TransformPoint(collider.Center() + side * collider.Size() * 0.5f);
            const Vec3 inside = far + (middle - far) * 0.002f;
            for (const Vec3& axis : {RightAxis, UpAxis, ForwardAxis}) {
                const Vec3 across = glm::cross(far - middle, axis);
                if (glm::length(across) < 0.01f) {
                    continue;
                }
                // Across the line from the middle to the corner, so that it passes the middle nearly as far off.
                const Vec3 direction = glm::normalize(across);
                const Ray ray{inside - direction * 50.0f, direction};
                const std::optional<RaycastHit> hit = Physics::Raycast(ray);
                ASSERT_TRUE(hit) << text << " corner " << corner << " along " << direction.x << " " << direction.y
                                 << " " << direction.z;
                EXPECT_LE(hit->distance, 50.01f);
            }
        }
        built.DestroyImmediately();
    }
}

// Rays try only the boxes near them, found from where each box was last seen to stand. Whatever happens to the boxes
// between two rays, moved far or a little, on their own or with what they hang from, grown, added, destroyed, switched
// off and on, made huge or sent far off, a ray must find what trying every running box would find, to the bit, and of
// boxes hit as far along, the one that began to run first. Many boxes stand on whole units, and many rays run along the
// lines between.
TEST_F(RayTest, FindsWhatTryingEveryBoxFindsWhileBoxesMoveComeAndGo) {
    Random random(7);
    std::vector<SceneObject*> groups;
    for (int group = 0; group < 4; ++group) {
        groups.push_back(&SceneObject::Create("Group"));
        groups.back()->SetPosition({random.Range(-20, 20), 0, random.Range(-20, 20)});
    }
    // In the order they began to run.
    std::vector<BoxCollider*> running;
    std::vector<BoxCollider*> switchedOff;
    const auto anyOf = [&](const std::vector<BoxCollider*>& boxes) {
        return boxes[static_cast<std::size_t>(random.Range(0, static_cast<int>(boxes.size())))];
    };
    const auto somewhere = [&]() -> Vec3 {
        if (random.Value() < 0.5f) {
            return {random.Range(-30, 30), random.Range(0, 4), random.Range(-30, 30)};
        }
        return {random.Range(-30.0f, 30.0f), random.Range(0.0f, 6.0f), random.Range(-30.0f, 30.0f)};
    };
    const auto add = [&] {
        SceneObject& object = SceneObject::Create("Box", random.Value() < 0.5f ? groups[random.Range(0, 4)] : nullptr);
        if (random.Value() < 0.2f && !running.empty()) {
            // Where another stands, as it stands, for a tie.
            const BoxCollider& twin = *anyOf(running);
            object.SetPosition(twin.Object().Position());
            object.SetRotation(twin.Object().Rotation());
            object.SetLocalScale(twin.Object().WorldScale() /
                                 (object.Parent() ? object.Parent()->WorldScale() : Vec3(1)));
            BoxCollider& box = object.AddComponent<BoxCollider>();
            box.SetSize(twin.Size());
            box.SetCenter(twin.Center());
            running.push_back(&box);
            return;
        }
        object.SetPosition(somewhere());
        if (random.Value() < 0.3f) {
            object.SetEulerAngles({random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), 0});
        }
        BoxCollider& box = object.AddComponent<BoxCollider>();
        box.SetSize(Vec3(random.Range(1, 4), random.Range(1, 3), random.Range(1, 4)) * 2.0f);
        running.push_back(&box);
    };
    for (int box = 0; box < 120; ++box) {
        add();
    }

    const auto change = [&] {
        BoxCollider& box = *anyOf(running);
        SceneObject& object = box.Object();
        switch (random.Range(0, 11)) {
        case 0: object.SetPosition(somewhere()); break;
        case 9:
            // A short way, as cargo on a belt goes, into the squares beside those that it stood in.
            object.SetPosition(object.Position() + Vec3(random.Range(-3.0f, 3.0f), 0, random.Range(-3.0f, 3.0f)));
            break;
        case 1: groups[random.Range(0, 4)]->SetPosition(somewhere()); break;
        case 2: object.Rotate(UpAxis, random.Range(0.0f, 90.0f)); break;
        case 3: box.SetSize(box.Size() * random.Range(0.5f, 2.0f)); break;
        case 4: box.SetCenter({random.Range(-2, 2), 0, random.Range(-2, 2)}); break;
        case 5:
            std::erase(running, &box);
            object.DestroyImmediately();
            add();
            break;
        case 6:
            std::erase(running, &box);
            box.SetEnabled(false);
            switchedOff.push_back(&box);
            break;
        case 7:
            if (!switchedOff.empty()) {
                BoxCollider& back = *switchedOff.back();
                switchedOff.pop_back();
                back.Object().SetPosition(somewhere());
                back.SetEnabled(true);
                running.push_back(&back);
            }
            break;
        case 8:
            // Off and on again: it begins to run anew, last of all.
            std::erase(running, &box);
            object.SetActive(false);
            object.SetActive(true);
            running.push_back(&box);
            break;
        default:
            if (random.Value() < 0.5f) {
                box.SetSize(Vec3(random.Range(100.0f, 400.0f), 1, random.Range(100.0f, 400.0f)));
            } else {
                object.SetPosition({random.Range(-1e7f, 1e7f), 0, random.Range(-1e7f, 1e7f)});
            }
        }
    };

    const auto rayFrom = [&]() -> Ray {
        switch (random.Range(0, 4)) {
        case 0: {
            // From above, as the camera looks.
            const Vec3 origin{random.Range(-40.0f, 40.0f), 40, random.Range(-60.0f, 20.0f)};
            return {origin, glm::normalize(somewhere() - origin)};
        }
        case 1: {
            // Along a line of whole units, over the ground or down to it.
            const float along = static_cast<float>(random.Range(-30, 30));
            const float height = static_cast<float>(random.Range(0, 4));
            if (random.Value() < 0.5f) {
                return {{along, height, -60}, ForwardAxis};
            }
            return random.Value() < 0.5f ? Ray{{-60, height, along}, RightAxis}
                                         : Ray{{along, 50, static_cast<float>(random.Range(-30, 30))}, -UpAxis};
        }
        case 2: {
            // Through a corner of a box.
            const BoxCollider& box = *anyOf(running);
            const Vec3 corner = box.Object().TransformPoint(box.Center() + box.Size() * 0.5f);
            const Vec3 origin = somewhere() + Vec3(0, 20, 0);
            return {origin, glm::normalize(corner - origin)};
        }
        default:
            return {somewhere(), glm::normalize(Vec3(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f),
                                                     random.Range(-1.0f, 1.0f)))};
        }
    };

    const auto tryingEvery = [&](const Ray& ray, float reach) {
        std::vector<RaycastHit> hits;
        for (const BoxCollider* box : running) {
            const std::optional<float> distance = box->DistanceAlong(ray);
            if (distance && *distance <= reach) {
                hits.push_back({&box->Object(), *distance, ray.PointAt(*distance)});
            }
        }
        std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
        return hits;
    };
    const auto same = [](const RaycastHit& found, const RaycastHit& expected) {
        return found.object == expected.object && SameBits(found.distance, expected.distance) &&
               SameBits(found.point, expected.point);
    };

    // Some boxes go on moving a little between one ray and the next, as crates on a belt do, and others stop; a frame
    // passes between some rays.
    Random belt(11);
    const auto carry = [&] {
        SceneObject& object =
            running[static_cast<std::size_t>(belt.Range(0, static_cast<int>(running.size())))]->Object();
        object.SetPosition(object.Position() + Vec3(belt.Range(-0.5f, 0.5f), 0, belt.Range(-0.5f, 0.5f)));
    };

    int hits = 0;
    for (int step = 0; step < 60; ++step) {
        for (int changes = random.Range(1, 12); changes > 0; --changes) {
            change();
        }
        for (int cast = 0; cast < 40; ++cast) {
            if (belt.Value() < 0.5f) {
                carry();
            }
            if (belt.Value() < 0.3f) {
                RunFrames();
            }
            const Ray ray = rayFrom();
            const float reach =
                random.Value() < 0.5f ? std::numeric_limits<float>::infinity() : random.Range(5.0f, 60.0f);
            const std::vector<RaycastHit> expected = tryingEvery(ray, reach);
            const std::vector<RaycastHit> found = Physics::RaycastAll(ray, reach);
            const std::optional<RaycastHit> nearest = Physics::Raycast(ray, reach);
            const std::string where =
                fmt::format("step {} from {} {} {} along {} {} {}", step, ray.origin.x, ray.origin.y, ray.origin.z,
                            ray.direction.x, ray.direction.y, ray.direction.z);
            ASSERT_EQ(found.size(), expected.size()) << where;
            for (std::size_t hit = 0; hit < found.size(); ++hit) {
                ASSERT_TRUE(same(found[hit], expected[hit])) << where << ", hit " << hit;
            }
            ASSERT_EQ(nearest.has_value(), !expected.empty()) << where;
            if (nearest) {
                ASSERT_TRUE(same(*nearest, expected.front())) << where;
            }
            hits += static_cast<int>(found.size());
        }
    }
    // The rays meet boxes often enough to tell.
    EXPECT_GT(hits, 2000);
}

} // namespace
} // namespace quayvale::test
