/*
 * Starts, quits and restarts the real game within one test, and looks into its running contexts to
 * read and change them. Changes to sheets and options go in first, since a launch is what replaces
 * the application and puts a new driver on it. The lookups all start from the root context and
 * reach the world, a location or a service through its binder, so they need a game that has been
 * started. What a test sees or photographs comes through the driver or the visible interface
 * instead.
 */
#include "support/game_test.h"

#include "driver/covered.h"
#include "engine/assets/resources.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_queries.h"
#include "playfield/camera/camera.h"
#include "playfield/location/location_context_facade.h"
#include "playfield/location/location_mediator.h"
#include "shell/app/context_controller.h"
#include "shell/world/world_context_facade.h"
#include "state/config/columns.h"
#include "state/currency/currency_controller.h"
#include "state/model/game_state.h"
#include "state/offers/offer.h"
#include "state/offers/offer_signals.h"
#include "state/profile/profile_files.h"

namespace quayvale::test {
using state::Columns;

GameTest::GameTest() {
    options.startScene = "Scenes/Start";
    options.heldFolders = {state::ProfileFiles::FolderName};
}

GameTest::~GameTest() = default;

void GameTest::Boot(double secondsAway) {
    Launch(secondsAway);
    Player().Boot();
}

void GameTest::Launch(double secondsAway) {
    // The driver is built on the application, so it has to go before that application is shut down
    // and replaced.
    _driver.reset();
    application->Shutdown();
    // The clock moves between the shutdown and the relaunch, so the whole time away falls while no
    // game runs: with 3600 the new game starts an hour after the old one quit.
    host.Advance(SecondsToTicks(secondsAway));
    Relaunch();
    _driver = std::make_unique<driver::Driver>(*application, host);
}

void GameTest::StepAside(const std::filesystem::path& folder) {
    _driver.reset();
    // The changed options serve this one relaunch. Putting them back lets the next `Launch` return
    // to the usual scene and data folder. Until then there is no driver, so `Player` must not be
    // called.
    const ApplicationOptions kept = options;
    options.dataFolder = folder;
    options.startScene.clear();
    Relaunch();
    options = kept;
}

void GameTest::SetColumn(const std::string& sheet, const std::string& key, const std::vector<std::string>& values) {
    Columns::Rows rows = ShippedSheet(sheet);
    std::vector<std::string>& keys = rows.at(Columns::ParameterRowIndex);
    // A key that the sheet lacks is "found" at the end, which makes it a new last column: with
    // five keys, column is 5 and width 6.
    const auto column = static_cast<std::size_t>(std::ranges::find(keys, key) - keys.begin());
    const std::size_t width = std::max(keys.size(), column + 1);

    // Growing may move the rows and leave `keys` dangling, so column and width are worked out
    // before it, and the key is written through `rows` after it. Rows are never cut off.
    rows.resize(std::max(rows.size(), Columns::ValueRowIndex + values.size()));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        rows[row].resize(width);
        if (row >= Columns::ValueRowIndex) {
            const std::size_t index = row - Columns::ValueRowIndex;
            // Rows beyond the given values are emptied in this column, so no shipped value
            // lingers: one value over three shipped ones leaves that value and two empty cells.
            rows[row][column] = index < values.size() ? values[index] : "";
        }
    }
    rows[Columns::ParameterRowIndex][column] = key;
    WriteAsset("Configuration/Local/Sheet/" + sheet + ".csv", SheetText(rows));
}

void GameTest::SkipTutorial() {
    SetColumn("Tutorial_Config", "TutorialEnabled", {"False"});
}

state::GameState& GameTest::Saved() const {
    return Root().Binder().GetInstance<state::GameState>();
}

MVCSSContext& GameTest::Root() const {
    return *Handle(MVCSSContext::First());
}

MVCSSContext& GameTest::World() const {
    return dynamic_cast<MVCSSContext&>(Root().Binder().GetInstance<shell::IWorldContextFacade>());
}

MVCSSContext& GameTest::Location(int index) const {
    const auto& locations = Root().Binder().GetInstance<shell::IContextController>().LocationContexts();
    return dynamic_cast<MVCSSContext&>(*locations.at(index));
}

std::int64_t GameTest::Balance(std::string_view code) const {
    return Get<state::ICurrencyController>().GetCurrency(code).Value;
}

void GameTest::Give(std::int64_t amount, std::string_view code) {
    Get<state::ICurrencyController>().AddCurrency({code, amount}, state::CurrencySourceContext::DevAdded);
}

// The price is added on top of whatever the player holds. The offer is asked straight after the
// dispatch, so only a purchase completed within it counts as made.
bool GameTest::BuyOffer(const std::shared_ptr<state::IOffer>& offer) {
    for (const state::Currency& price : offer->RequiredCurrencies()) {
        Give(price.Value, price.Code);
    }
    Get<state::PurchaseOfferSignal>().Dispatch(offer);
    return !offer->IsActual();
}

bool GameTest::Sees(std::string_view text) {
    return std::ranges::any_of(VisibleTexts(), [text](const std::string& shown) { return Contains(shown, text); });
}

std::vector<std::string> GameTest::Covered() {
    std::vector<std::string> covered;
    for (const nlohmann::ordered_json& entry : driver::Covered()) {
        covered.push_back(fmt::format("the {} {} covers \"{}\"", entry.at("kind").get<std::string>(),
                                      entry.at("element").get<std::string>(), entry.at("covers").get<std::string>()));
    }
    return covered;
}

Vec2 GameTest::OnScreen(const Vec3& worldPoint, int location) const {
    return Get<playfield::ICameraController>(location).WorldToScreenSpace(worldPoint);
}

Vec3 GameTest::OnGround(const Vec2& screenPoint, int location) const {
    const Ray ray = Get<playfield::ICameraController>(location).ScreenPointToRay(screenPoint);
    // The ground is the plane through the origin across the up axis. A screen point whose ray
    // never meets it, such as one above the horizon, makes `value` throw.
    return ray.PointAt(ray.DistanceToPlane({}, UpAxis).value());
}

float GameTest::GroundSeenAcross(int location) const {
    const Vec2 screen = application->ScreenSize();
    return OnGround(screen * Vec2(1, 0.5f), location).x - OnGround(screen * Vec2(0, 0.5f), location).x;
}

void GameTest::StandCameraAt(float x, int location) {
    SceneObject& camera = Get<playfield::ICameraController>(location).GetCurrentCamera()->Object();
    // Only x changes: height and depth stay, so the row is seen from the same distance at every
    // stop.
    camera.SetPosition({x, camera.Position().y, camera.Position().z});
}

std::vector<float> GameTest::AlongTheRow(float step, int location) const {
    constexpr float Beyond = 10;
    const float length = Get<playfield::LocationMediator>(location).LocationDimensions().Size().x;
    std::vector<float> points;
    // The step must be positive, or the loop never ends. A row 25 long with a step of 10 gives
    // -10, 0, 10, 20 and 30; 40 would pass the limit of 35.
    for (float x = -Beyond; x <= length + Beyond; x += step) {
        points.push_back(x);
    }
    return points;
}

bool GameTest::KeepsPictures() {
    return std::getenv("QUAYVALE_PICTURES") != nullptr;
}

void GameTest::KeepPicture(const std::string& name) const {
    if (const char* folder = std::getenv("QUAYVALE_PICTURES")) {
        WritePng(Player().Shot(), std::filesystem::path(folder) / (name + ".png"));
    }
}

} // namespace quayvale::test
