#include "driver/ledger.h"

#include "driver/driver.h"
#include "driver/game_probe.h"
#include "engine/platform/application.h"
#include "framework/mvc/context.h"
#include "state/currency/currency_signals.h"
#include "state/model/enumerations.h"
#include "state/offers/offer_signals.h"

namespace quayvale::driver {
namespace {

std::string Entry(std::string_view fields) {
    return fmt::format("{{\"game_seconds\":{:.1f},{}}}\n", Application::Current().Clock().gameSeconds, fields);
}

} // namespace

Ledger::Ledger(const std::filesystem::path& path) : _file(path) {
    if (!_file || !ShownLocation()) {
        throw DriverError(_file ? "no location is shown" : fmt::format("cannot write \"{}\"", path.string()));
    }
    Service<state::CurrencyGainedSignal>(LocationContext(0)).AddListener(this, &Ledger::OnEarned);
    Service<state::OfferCompletedSignal>(LocationContext(0)).AddListener(this, &Ledger::OnBought);
}

void Ledger::OnEarned(const std::string& code, std::int64_t amount, state::CurrencySourceContext source) {
    _file << Entry(fmt::format(R"("earned":"{}","amount":{},"source":"{}")", code, amount, EnumName(source)));
}

void Ledger::OnBought(const std::shared_ptr<state::IOffer>& offer) {
    std::string price;
    for (const state::Currency& part : offer->RequiredCurrencies()) {
        price += fmt::format(R"({}"{}":{})", price.empty() ? "" : ",", part.Code, part.Value);
    }
    _file << Entry(fmt::format(R"("bought":"{}","price":{{{}}})", offer->GetMetaInformation(), price));
}

} // namespace quayvale::driver
