/*
 * Checks how a path through scene points is measured and walked, against values worked out by
 * hand. Tests build a path from XML whose two points lie 10 apart, then sample it by progress from
 * 0 to 1. Later tests add handles, move points or close the path, and expect the next sample to
 * show the change.
 */
#include "framework/path/bezier_path.h"
#include "support/engine_test.h"

namespace quayvale::test {
namespace {

class BezierPathTest : public EngineTest {
protected:
    // The arguments are pasted as attributes into the two points; an empty one leaves its point
    // without handles.
    BezierPath& PathOf(std::string_view start, std::string_view end) {
        constexpr auto Xml = R"(<Object><BezierPath/>
            <Object><BezierPoint {}/></Object><Object position="0 0 10"><BezierPoint {}/></Object></Object>)";
        return Build(fmt::format(Xml, start, end)).RequireComponent<BezierPath>();
    }
};

TEST_F(BezierPathTest, AStraightPathIsWalkedEvenlyLookingBackAndHoldsAtItsEnds) {
    BezierPath& path = PathOf("", "");

    EXPECT_NEAR(path.GetPoint(0.5f).position.z, 5, 1e-4);
    EXPECT_NEAR((path.GetPoint(0.5f).rotation * ForwardAxis).z, -1, 1e-4);
    EXPECT_EQ(path.GetPoint(-3).position, Vec3(0));
    EXPECT_EQ(path.GetPoint(3).position, Vec3(0, 0, 10));
}

TEST_F(BezierPathTest, HandlesBendThePathAndItsEndIsReachedEarly) {
    BezierPath& quadratic = PathOf(R"(handle2="8 0 5")", "");
    BezierPath& cubic = PathOf(R"(handle2="8 0 0")", R"(handle1="8 0 0")");

    // Both curves are symmetric, so halfway their x is 2 * 0.25 * 8 = 4 with one handle and 2 *
    // 0.375 * 8 = 6 with two.
    EXPECT_NEAR(quadratic.GetPointAt(5 / quadratic.Length()).x, 4, 1e-3);
    EXPECT_NEAR(cubic.GetPointAt(5 / cubic.Length()).x, 6, 1e-3);
    EXPECT_EQ(cubic.GetPointAt(0.9f), Vec3(0, 0, 10));
}

TEST_F(BezierPathTest, WhereACurveEndsEarlyAMoverStillLooksBackAlongItsLastStretch) {
    BezierPath& cubic = PathOf(R"(handle2="8 0 0")", R"(handle1="8 0 0")");
    // The end is reached from its handle, which lies 8 along x of it.
    const Vec3 behind = RightAxis;
    for (const float progress : {0.9f, 0.99f, 1.0f}) {
        EXPECT_LT(glm::distance(cubic.GetPoint(progress).rotation * ForwardAxis, behind), 1e-3f) << progress;
    }

    BezierPath& collapsed = PathOf("", "");
    // With both points in one place there is no direction to look along, and the rotation must
    // fall back to none.
    collapsed.Object().GetComponentsInChildren<BezierPoint>().back()->SetPosition({});
    EXPECT_EQ(collapsed.GetPoint(0.5f).rotation, NoRotation);
}

TEST_F(BezierPathTest, ItFollowsChangesToItsPointsAndItsPlace) {
    BezierPath& path = PathOf("", "");
    BezierPoint& added = path.AddPointAt({0, 0, 14});
    EXPECT_NEAR(path.Length(), 14, 1e-3);
    added.SetPosition({0, 0, 20});
    EXPECT_NEAR(path.Length(), 20, 1e-3);
    path.SetClose(true);
    // That is 20 out and 20 back to the first point; once the added point is gone it is 10 each
    // way.
    EXPECT_NEAR(path.Length(), 40, 1e-3);
    path.RemovePoint(added);
    EXPECT_NEAR(path.Length(), 20, 1e-3);

    const Vec3 before = path.GetPoint(0.2f).position;
    path.Object().SetPosition({7, 0, 0});
    EXPECT_NEAR(path.GetPoint(0.2f).position.x, before.x + 7, 1e-4);
}

} // namespace
} // namespace quayvale::test
