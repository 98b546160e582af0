/*
 * Feeds a driver one random act after another, each followed by a random pause of frames. The acts
 * draw on the `Random` passed in, so its state decides their sequence. While the quit prompt is up
 * no random act is sent.
 */
#include "driver/monkey.h"

#include "driver/driver.h"
#include "driver/game_probe.h"
#include "engine/platform/host.h"
#include "engine/ui/button.h"

namespace quayvale::driver {
namespace {

constexpr std::array Keys{KeyCode::Escape, KeyCode::LeftArrow, KeyCode::RightArrow,
                          KeyCode::Space,  KeyCode::Return,    KeyCode::Q};
constexpr int LongestPauseFrames = 20;
constexpr float LongestDragSeconds = 0.7f;

Vec2 Anywhere(const Driver& driver, Random& random) {
    return Vec2{random.Value(), random.Value()} * driver.Host().screenSize;
}

/// Blind taps would seldom get far into the menus.
Vec2 OnSomeButton(const Driver& driver, Random& random) {
    // Buttons that the driver cannot locate by name are left out; with none left, the tap goes
    // anywhere.
    std::vector<Vec2> buttons;
    for (const Button* button : Scene::Current().FindAll<Button>()) {
        if (const std::optional<Vec2> point = driver.Locate(button->Object().Name())) {
            buttons.push_back(*point);
        }
    }
    return buttons.empty() ? Anywhere(driver, random) : buttons[random.Range(0, static_cast<int>(buttons.size()))];
}

void Act(Driver& driver, Random& random) {
    // The upper end is excluded: 0 to 2 taps anywhere, 3 to 5 taps a button, 6 to 8 drags, and 9
    // presses a key.
    const int choice = random.Range(0, 10);
    if (choice < 3) {
        driver.Tap(Anywhere(driver, random));
    } else if (choice < 6) {
        driver.Tap(OnSomeButton(driver, random));
    } else if (choice < 9) {
        // Drawn in separate statements, since the order in which a call's arguments are evaluated
        // is unspecified.
        const Vec2 from = Anywhere(driver, random);
        const Vec2 to = Anywhere(driver, random);
        driver.Drag(from, to, random.Range(0.0f, LongestDragSeconds));
    } else {
        driver.Key(Keys[random.Range(0, static_cast<int>(Keys.size()))]);
    }
}

} // namespace

void PlayMonkey(Driver& driver, Random& random, int actions) {
    for (int action = 0; action < actions; ++action) {
        // Dismissing the prompt uses up one of the actions.
        if (!IsQuitPromptShown()) {
            Act(driver, random);
        } else if (const std::optional<Vec2> stay = driver.Locate("Stay")) {
            driver.Tap(*stay);
        }
        driver.RunFrames(random.Range(0, LongestPauseFrames));
    }
}

} // namespace quayvale::driver
