#pragma once

#include "driver/driver.h"
#include "framework/mvc/context.h"
#include "support/engine_test.h"
#include "support/sheets.h"

#include <array>

namespace quayvale::state {
class GameState;
class IOffer;
} // namespace quayvale::state

namespace quayvale::test {

/// The sanitizers slow the game several times over, so long tests are shorter under them.
#ifdef __SANITIZE_ADDRESS__
inline constexpr bool IsSanitized = true;
#else
inline constexpr bool IsSanitized = false;
#endif

/// The real game with the shipped assets, played through the driver. A test changes sheets and options first, if it
/// needs to, and then calls `Boot`.
class GameTest : public EngineTest {
public:
    /// The screens that the game is looked at on: a phone held upright, a taller one, and a wide window. A test starts
    /// on the first.
    static constexpr Vec2 UprightPhone{540, 960};
    static constexpr Vec2 TallPhone{1080, 2400};
    static constexpr Vec2 WideWindow{1280, 720};
    static constexpr std::array ScreenShapes{UprightPhone, TallPhone, WideWindow};
    /// How much more ground the camera shows across a screen of this shape than across an upright phone: 2.7 times as
    /// much on one at least as wide as it is tall.
    static constexpr float WidthSeenOn(Vec2 screen) { return screen.x >= screen.y ? 2.7f : 1; }

protected:
    GameTest();
    ~GameTest() override;

    /// Starts the game and runs until a location is shown. Called again, it quits first and comes back on the same
    /// profile, `secondsAway` later.
    void Boot(double secondsAway = 0);
    /// Starts the game and leaves its first frame to the test.
    void Launch(double secondsAway = 0);
    /// Quits the game, and keeps an application that runs no game on the other folder, so that a driver of its own may
    /// hold the data folder. The next `Boot` comes back to the data folder.
    void StepAside(const std::filesystem::path& folder);

    /// Replaces or adds a column of a sheet, for the next start: `SetColumn("Constants_Config", "LocationsCount",
    /// {"1"})`.
    void SetColumn(const std::string& sheet, const std::string& key, const std::vector<std::string>& values);
    /// For the next start. It opens everything that the tutorial keeps shut.
    void SkipTutorial();

    driver::Driver& Player() const { return *_driver; }
    state::GameState& Saved() const;
    MVCSSContext& Root() const;
    MVCSSContext& World() const;
    MVCSSContext& Location(int index = 0) const;

    /// A service, sheet or signal as a location sees it, which includes everything that all contexts share.
    template <class T>
    T& Get(int locationIndex = 0) const {
        return Location(locationIndex).Binder().GetInstance<T>();
    }

    std::int64_t Balance(std::string_view code = "SC") const;
    void Give(std::int64_t amount, std::string_view code = "SC");
    /// Gives the player the offer's price, and buys it. Answers whether that worked.
    bool BuyOffer(const std::shared_ptr<state::IOffer>& offer);
    /// Whether any visible text contains this one.
    static bool Sees(std::string_view text);
    /// Whether an interface element or a scene object of this name can be seen.
    bool Shows(std::string_view name) const { return Player().Locate(name).has_value(); }
    /// What the driver's `covered` finds of what a player must read or tap under each element placed over the
    /// playfield, in words: `the Notices SaveNotice covers "Coins"`.
    static std::vector<std::string> Covered();

    Vec2 OnScreen(const Vec3& worldPoint, int location = 0) const;
    /// The point of the ground that the camera shows at this screen point.
    Vec3 OnGround(const Vec2& screenPoint, int location = 0) const;
    /// How much of the ground the camera shows across the middle of the screen, from its left edge to its right.
    float GroundSeenAcross(int location = 0) const;
    /// Stands the location's camera at this point along its row, as a sweep does, without the bounds that a drag keeps
    /// to; the next frames draw it there.
    void StandCameraAt(float x, int location = 0);
    /// The points along the location's row, `step` apart, from beyond its start to beyond its end, at which a sweep of
    /// the camera stands it.
    std::vector<float> AlongTheRow(float step, int location = 0) const;

    /// With QUAYVALE_PICTURES set to a folder, tests leave pictures there of what they look at.
    static bool KeepsPictures();
    /// Where pictures are kept, a picture of the screen as it is now, as `name`.png.
    void KeepPicture(const std::string& name) const;

private:
    std::unique_ptr<driver::Driver> _driver;
};

} // namespace quayvale::test
