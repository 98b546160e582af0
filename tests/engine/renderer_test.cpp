/*
 * Draws small scenes into a picture off screen and checks single pixels of it, or the counts of
 * triangles and draw calls. The fixture sets up a camera, a sun and white ground, and Put adds an
 * object to them. Draw renders and reads the picture back, and PixelAt and Over look only at that
 * last picture, so a change to the scene shows in them only after another Draw.
 */
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/renderer.h"
#include "support/engine_test.h"

namespace quayvale::test {
namespace {

MATCHER_P(LooksLike, expected, "") {
    // The distance is taken over the three channels together, each from 0 to 1, which leaves room
    // for small differences in shading.
    return glm::distance(arg, expected) < 0.12f;
}

/// Looks straight down on twenty by twenty units of white ground, with the sun in the west.
class RendererTest : public EngineTest {
protected:
    RendererTest() {
        // An orthographic size of 10 is half the height of the view, so 200 pixels show 20 units,
        // ten pixels to each. The ground is twice as wide as the view and fills it.
        host.screenSize = {200, 200};
        Build(R"(<Object>
            <Object position="0 40 0" rotation="90 0 0"><Camera orthographic="true" orthographicSize="10"/></Object>
            <Object rotation="45 90 0"><Light/></Object>
            <MeshRenderer><Plane size="40"/></MeshRenderer>
        </Object>)");
    }

    SceneObject& Put(std::string_view pose, std::string_view shapes) {
        return Build(fmt::format("<Object {}><MeshRenderer>{}</MeshRenderer></Object>", pose, shapes));
    }

    DrawStatistics Draw() {
        const DrawStatistics statistics = renderer.Draw();
        picture = renderer.ReadPicture();
        return statistics;
    }

    Vec3 PixelAt(const glm::ivec2& point) const {
        // The rows are stored against the direction of y: in a picture 200 high, y 20 is row 179.
        // A pixel takes four bytes, of which the fourth is left out.
        const std::size_t at = 4 * (static_cast<std::size_t>(picture.height - 1 - point.y) * picture.width + point.x);
        return Vec3(picture.pixels.at(at), picture.pixels.at(at + 1), picture.pixels.at(at + 2)) / 255.0f;
    }

    // The view is orthographic and straight down, so the top of a box shows at the same pixel as
    // the ground beneath it.
    Vec3 Over(float x, float z) const { return PixelAt(Camera::Main()->WorldToScreenPoint({x, 0, z})); }

    // Members are made in this order and destroyed in reverse, so the renderer lives wholly within
    // the life of the context.
    OffscreenContext context;
    Renderer renderer;
    Bitmap picture;
};

TEST_F(RendererTest, ASunlitTopShowsItsColourAndTheShadowFallsAwayFromTheSunEvenFromOffScreen) {
    auto& tower =
        Put("position='0 0 5'", "<Box size='2 4 2' pivot='bottom' color='#FF8000'/>").RequireComponent<MeshRenderer>();
    Put("position='-13 0 -5'", "<Box size='2 6 2' pivot='bottom'/>");
    Draw();
    EXPECT_THAT(Over(0, 5), LooksLike(Vec3(1, 0.5f, 0)));
    EXPECT_THAT(Over(-3, 5), LooksLike(Vec3(1)));
    // The sun stands at 45 degrees, so a shadow is as long as its box is high. The tower's reaches
    // from x 1 to 5. The other box ends at x -12, outside the view that begins at -10, but its
    // shadow reaches to -6.
    EXPECT_LT(Over(3, 5).r, 0.8f);
    EXPECT_LT(Over(-8, -5).r, 0.8f);

    tower.castShadows = false;
    Draw();
    EXPECT_THAT(Over(3, 5), LooksLike(Vec3(1)));
}

TEST_F(RendererTest, AFilterColoursAndTurnsTheLightOnlyWhileItIsActive) {
    Put("", "<Box size='2 4 2' pivot='bottom'/>");
    SceneObject& filter = Build("<Object><LightFilter sun='1 1 0' ambient='1 1 0.5' turn='0 180'/></Object>");
    Draw();
    // The half turn sends the shadow west, so this side is now lit. The filtered sun has no blue,
    // which leaves only the halved blue of the ambient light.
    EXPECT_GT(Over(3, 0).r, 0.85f);
    EXPECT_LT(Over(3, 0).b, 0.7f);
    EXPECT_LT(Over(-3, 0).r, 0.8f);

    filter.SetActive(false);
    Draw();
    EXPECT_THAT(Over(-3, 0), LooksLike(Vec3(1)));
}

TEST_F(RendererTest, CopiesShareTheirDrawCallsAndKeepTheirOwnTints) {
    const auto crate = [this](int x, std::string_view tint) {
        Put(fmt::format("position='{} 0 0'", x), fmt::format("<Material color='{}'><Box/></Material>", tint));
    };
    crate(-6, "#F00");
    const DrawStatistics one = Draw();
    crate(0, "#0F0");
    crate(6, "#00F");
    const DrawStatistics three = Draw();

    // The boxes have the same shape and differ only in tint, so two more of them must join the
    // first one's draw call.
    EXPECT_EQ(three.drawCalls, one.drawCalls);
    EXPECT_THAT(Over(-6, 0), LooksLike(Vec3(1, 0, 0)));
    EXPECT_THAT(Over(6, 0), LooksLike(Vec3(0, 0, 1)));
}

TEST_F(RendererTest, WhatIsHiddenOrOutOfSightCostsNothing) {
    const int ground = Draw().triangles;
    Put("active='false'", "<Box/>");
    Put("position='-1000 -1000 0'", "<Box/>");
    EXPECT_EQ(Draw().triangles, ground);

    Put("position='0 1 0'", "<Repeat count='100' as='i'><Plane position='${i * 8} 0 0'/></Repeat>");
    // The planes stand 8 units apart and the view ends at x 10, so only those at 0 and 8 are seen,
    // with two triangles each. Pieces of a single renderer are thus left out one by one.
    EXPECT_EQ(Draw().triangles, ground + 4);
}

TEST_F(RendererTest, AMirroredObjectStillShowsItsOutside) {
    // A negative scale reverses the winding, which would make the upper side pass for the back. If
    // the plane were dropped, the white ground would show.
    Put("position='0 1 0' scale='-1 1 1'", "<Plane size='2' color='#000'/>");
    Draw();
    EXPECT_THAT(Over(0, 0), LooksLike(Vec3(0)));
}

TEST_F(RendererTest, AFadingRoofIsBlendedOnceAndAnOpaqueTintIgnoresItsAlpha) {
    Put("position='-5 0 0'", "<Material alpha='0.5' color='#000'><Box size='2'/><Box size='3'/></Material>");
    Put("position='5 0 0'", "<Material color='#00000030'><Box size='2'/></Material>");
    Draw();

    // Black at half strength over white gives 0.5. Were both nested boxes blended, it would be
    // 0.25.
    EXPECT_THAT(Over(-5, 0), LooksLike(Vec3(0.5f)));
    EXPECT_THAT(Over(5, 0), LooksLike(Vec3(0)));
}

TEST_F(RendererTest, EdgesAreSmooth) {
    Put("position='0 1 0' rotation='0 10 0'", "<Plane size='10' color='#000'/>");
    Draw();
    int blended = 0;
    // This row lies 50 pixels, or 5 units, off the middle, where the turned edge of the plane
    // crosses it at a slant. Without smoothing, its pixels would be plainly black or white.
    for (int x = 0; x < picture.width; ++x) {
        blended += static_cast<int>(std::abs(PixelAt({x, 150}).g - 0.5f) < 0.35f);
    }
    EXPECT_GT(blended, 0);
}

TEST_F(RendererTest, CanvasPicturesStayUprightAndClippedWhileTheAtlasOverflows) {
    const auto makeFlag = [](std::uint8_t red) {
        Bitmap flag{900, 300};
        for (int pixel = 0; pixel < flag.width * flag.height; ++pixel) {
            const bool isTop = pixel < flag.width * flag.height / 2;
            // The red tells the flags apart, in steps of 17 from 0 to 255, and the blue marks the
            // first half of the rows.
            flag.pixels.insert(flag.pixels.end(), {red, 0, static_cast<std::uint8_t>(isTop ? 255 : 0), 255});
        }
        return std::make_shared<const Bitmap>(std::move(flag));
    };
    constexpr int flags = 16;
    DrawList::Painting().Subscribe(this, [&](DrawList& list) {
        list.PushClip({{0, 0}, {200, 80}});
        for (int i = 0; i < flags; ++i) {
            list.AddRect({{i * 10, 0}, {i * 10 + 10, 100}}, Color::White(), makeFlag(i * 17));
        }
        list.PopClip();
    });
    Draw();

    for (int i = 0; i < flags; ++i) {
        EXPECT_NEAR(PixelAt({i * 10 + 5, 20}).r * 255, i * 17, 1);
    }
    // The flag is drawn 100 high, so 70 falls in its blue half and 20, above, in the other. At 90
    // the flag is cut off by the clip, which ends at 80, and the ground shows.
    EXPECT_THAT(PixelAt({5, 70}), LooksLike(Vec3(0, 0, 1)));
    EXPECT_THAT(PixelAt({5, 90}), LooksLike(Vec3(1)));
}

} // namespace
} // namespace quayvale::test
