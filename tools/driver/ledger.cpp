/*
 * Listens to the game's signals and sums them in `_totals`. The constructor subscribes, the
 * handlers run as the game dispatches, and `Totals` can be read in between. Earnings and purchases
 * are also written as lines when a file is open; cargo rewards and departures go into the totals
 * alone.
 */
#include "driver/ledger.h"

#include "cargo/core/cargo.h"
#include "cargo/rewards/reward_signals.h"
#include "driver/driver.h"
#include "driver/game_probe.h"
#include "engine/platform/application.h"
#include "framework/mvc/context.h"
#include "playfield/vehicles/vehicle_signals.h"
#include "state/currency/currency_signals.h"
#include "state/model/enumerations.h"
#include "state/offers/offer_signals.h"

#include <set>

namespace quayvale::driver {
namespace {

/// A signal that each location has for itself, once each. Some are shared, which makes them one.
template <class T>
std::set<T*> EachLocations() {
    // A set of addresses, so a signal that three locations share is listened to once. Three
    // listeners on it would count each reward three times.
    std::set<T*> signals;
    for (int location = 0; location < LocationCount(); ++location) {
        signals.insert(&Service<T>(LocationContext(location)));
    }
    return signals;
}

void Add(nlohmann::ordered_json& total, std::int64_t amount) {
    // An entry that `operator[]` has just created is null, so the first amount sets it and later
    // ones add to it.
    total = total.is_number() ? total.get<std::int64_t>() + amount : amount;
}

std::string Entry(std::string_view fields) {
    // `fields` comes without its outer braces; the doubled braces here print as single ones around
    // the whole line.
    return fmt::format("{{\"game_seconds\":{:.1f},{}}}\n", Application::Current().Clock().gameSeconds, fields);
}

} // namespace

Ledger::Ledger(const std::filesystem::path& path) {
    // Tested before anything else, since the calls below need the contexts of a booted game.
    if (!ShownLocation()) {
        throw DriverError("no location is shown");
    }
    if (!path.empty()) {
        // Opening for writing empties a file that is already there.
        _file.open(path);
        if (!_file) {
            throw DriverError(fmt::format("cannot write \"{}\"", path.string()));
        }
    }
    // These two are heard through the first location alone, unlike the two below, which are
    // gathered from all locations.
    Service<state::CurrencyGainedSignal>(LocationContext(0)).AddListener(this, &Ledger::OnEarned);
    Service<state::OfferCompletedSignal>(LocationContext(0)).AddListener(this, &Ledger::OnBought);
    for (playfield::TrainRewardedSignal* departure : EachLocations<playfield::TrainRewardedSignal>()) {
        departure->AddListener(this,
                               [this](playfield::ITrainVehicleModel*, const state::Currency&) { Count("departures"); });
    }
    for (cargo::CargoRewardedSignal* rewarded : EachLocations<cargo::CargoRewardedSignal>()) {
        rewarded->AddListener(this, &Ledger::OnCargoRewarded);
    }
}

void Ledger::OnEarned(const std::string& code, std::int64_t amount, state::CurrencySourceContext source) {
    Add(_totals["earned"][std::string(EnumName(source))][code], amount);
    if (_file.is_open()) {
        _file << Entry(fmt::format(R"("earned":"{}","amount":{},"source":"{}")", code, amount, EnumName(source)));
    }
}

void Ledger::OnBought(const std::shared_ptr<state::IOffer>& offer) {
    Count("bought");
    if (!_file.is_open()) {
        return;
    }
    std::string price;
    for (const state::Currency& part : offer->RequiredCurrencies()) {
        // The comma goes before each part but the first: two parts give `"A":5,"B":2`. The triple
        // braces below then put one pair around them.
        price += fmt::format(R"({}"{}":{})", price.empty() ? "" : ",", part.Code, part.Value);
    }
    _file << Entry(fmt::format(R"("bought":"{}","price":{{{}}})", offer->GetMetaInformation(), price));
}

void Ledger::OnCargoRewarded(const cargo::CargoPtr& cargo, const state::Currency& amount,
                             state::CurrencySourceContext) {
    const std::vector<cargo::CargoTransferTypes>& places = cargo->CargoTransfers();
    // Cargo that was never put anywhere is filed under `None`.
    Add(_totals["cargo"][places.empty() ? "None" : std::string(EnumName(places.back()))][amount.Code], amount.Value);
}

void Ledger::Count(const char* what) {
    // Reading a null entry as a number throws, so anything counted here needs its starting zero in
    // the initialiser of `_totals`.
    _totals[what] = _totals[what].get<int>() + 1;
}

} // namespace quayvale::driver
