/*
 * Keeps the balances in the injected `ICurrencyState` and tells the rest of the game when they
 * change. `PostConstruct` first builds the list of currencies from the sheet, on which lookups by
 * code rely. A non-zero credit or a covered price changes the entries first, then sends its own
 * signal, then goes through `Announce`, which holds the settled signal back while a run is open.
 * Reading a balance can open an entry, so even const methods may change the state.
 */
#include "state/currency/currency_controller.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "shell/services/analytics/analytics.h"
#include "state/currency/currency_configuration.h"
#include "state/currency/currency_signals.h"
#include "state/model/feature_states.h"
#include "state/state_compositions.h"

namespace quayvale::state {

namespace {

/// What a price asks for in one currency, which it may name more than once.
std::int64_t TotalIn(const std::vector<Currency>& price, std::string_view code) {
    std::int64_t total = 0;
    for (const Currency& entry : price) {
        if (entry.Code == code) {
            total = SaturatingAdd(total, entry.Value);
        }
    }
    return total;
}

class CurrencyController final : public ICurrencyController, public Injectable {
public:
    void PostConstruct() override {
        const ICurrencyConfigurationCollection& sheet = *_configuration;
        // Columns can differ in length, so a row counts only if code, icon and reputation flag all
        // reach it. With 5 names but 4 codes, `completeRows` is 4, and row 4 is logged and
        // skipped. The boosted icon may be missing and becomes empty.
        const std::size_t completeRows =
            std::min({sheet.CurrencyCode.size(), sheet.CurrencyIconId.size(), sheet.CurrencyIsReputation.size()});
        for (std::size_t row = 0; row < sheet.CurrencyName.size(); ++row) {
            if (row >= completeRows) {
                _errors->LogError(fmt::format("CurrencyController: The row of {} is incomplete and is left out.",
                                              sheet.CurrencyName[row]));
                continue;
            }
            _currencies.push_back({sheet.CurrencyCode[row], sheet.CurrencyName[row], sheet.CurrencyIconId[row],
                                   row < sheet.CurrencyIconIdBoosted.size() ? sheet.CurrencyIconIdBoosted[row] : "",
                                   sheet.CurrencyIsReputation[row]});
        }
    }

    const std::vector<CurrencyConfiguration>& CurrencyConfigurationData() const override { return _currencies; }

    bool HasAnyReputationCurrency() const override {
        return std::ranges::any_of(_currencies, [this](const CurrencyConfiguration& currency) {
            return currency.IsReputation && Entry(currency.CurrencyCode) > 0;
        });
    }

    Currency GetCurrency(std::string_view code) const override { return {code, Balance(code)}; }

    /// A listed code that has no entry yet gets one at 0, as crediting it would.
    std::int64_t Balance(std::string_view code) const override {
        // Nearly every code asked for has its entry already, and then whether a sheet lists it makes no difference.
        if (const Currency* held = _state->State.Find(code)) {
            return held->Value;
        }
        return IsListed(code) ? Entry(code) : 0;
    }

    // The pointer leads into `_currencies`, which is filled only in `PostConstruct`, so it stays
    // valid as long as the controller does.
    const CurrencyConfiguration* GetCurrencyConfig(std::string_view code) const override {
        const auto found = std::ranges::find(_currencies, code, &CurrencyConfiguration::CurrencyCode);
        return found != _currencies.end() ? &*found : nullptr;
    }

    void AddCurrency(const Currency& currency, CurrencySourceContext source) override {
        if (!IsListed(currency.Code)) {
            // `insert` runs only for a non-zero amount, and its `second` is true just the first
            // time, which limits the log to one line per code.
            if (currency.Value != 0 && _refused.insert(currency.Code).second) {
                _errors->LogError(fmt::format("CurrencyController: No sheet lists the currency \"{}\", so it is not "
                                              "credited.",
                                              currency.Code));
            }
            return;
        }
        std::int64_t& entry = Entry(currency.Code);
        // The old balance is copied because `entry` is a reference, and the overflow check below
        // needs the value from before the credit.
        const std::int64_t balance = entry;
        if (currency.Value == 0) {
            return;
        }
        entry = SaturatingAdd(balance, currency.Value);
        // Subtracting from the maximum avoids overflow in the test itself: with a balance 5 below
        // the maximum, a credit of 10 exceeds the room of 5 and is reported.
        if (balance > 0 && currency.Value > std::numeric_limits<std::int64_t>::max() - balance) {
            ReportOverflow(currency.Code);
        }
        if (currency.Code != SoftCurrencyCode) {
            _analytics->ReceiveCurrencyEarnedEvent(currency.Code, currency.Value, source);
        }
        _gained->Dispatch(currency.Code, currency.Value, source);
        Announce();
    }

    bool CanDeductCurrency(const std::vector<Currency>& price) const override {
        // Each entry is held against the total for its code: a price of 30 and 40 in one currency
        // needs 70, so a balance of 50 fails although it covers either alone. An empty price
        // passes.
        return std::ranges::all_of(
            price, [&](const Currency& entry) { return Balance(entry.Code) >= TotalIn(price, entry.Code); });
    }

    bool TryDeductCurrency(const std::vector<Currency>& price, std::string_view context) override {
        if (!CanDeductCurrency(price)) {
            return false;
        }
        for (const Currency& entry : price) {
            if (entry.Value != 0) {
                _analytics->ReceiveCurrencySpendEvent(entry.Code, entry.Value, context);
                // The reference is fetched anew for each entry, since opening another one may
                // invalidate it.
                std::int64_t& balance = Entry(entry.Code);
                balance = SaturatingSubtract(balance, entry.Value);
            }
        }
        _deducted->Dispatch();
        Announce();
        return true;
    }

    void AcceptCode(std::string_view code) override { _accepted.emplace(code); }

private:
    void BeginRun() override { ++_runs; }

    void EndRun() override {
        // The flag is cleared before the signal goes out, so a listener that opens a run of its
        // own starts clean. With two nested runs the count goes 2, 1, 0, and only the last step
        // can dispatch.
        if (--_runs == 0 && std::exchange(_isUnsettled, false)) {
            _settled->Dispatch();
        }
    }

    void Announce() {
        _stateChanged->Dispatch();
        if (_runs > 0) {
            _isUnsettled = true;
        } else {
            _settled->Dispatch();
        }
    }

    /// Valid until the next entry is opened.
    std::int64_t& Entry(std::string_view code) const { return _state->State.Open(code).Value; }

    bool IsListed(std::string_view code) const {
        return code == SoftCurrencyCode || code == HardCurrencyCode || GetCurrencyConfig(code) != nullptr ||
               _accepted.contains(code);
    }

    void ReportOverflow(std::string_view code) const {
        if (!Application::Current().Preferences().HasKey("LoadTestConfig")) {
            _errors->LogError(fmt::format("CurrencyController: {} currency value crossed long max value.", code));
        }
    }

    Inject<ICurrencyConfigurationCollection> _configuration{this};
    Inject<ICurrencyState> _state{this};
    Inject<CurrencyStateChangedSignal> _stateChanged{this};
    Inject<CurrencySettledSignal> _settled{this};
    Inject<CurrencyGainedSignal> _gained{this};
    Inject<CurrencyDeductedSignal> _deducted{this};
    Inject<shell::IAnalyticsEventReceiver> _analytics{this};
    Inject<shell::IAnalyticsErrorConsumer> _errors{this};
    std::vector<CurrencyConfiguration> _currencies;
    std::set<std::string, std::less<>> _accepted;
    std::set<std::string, std::less<>> _refused;
    int _runs = 0;
    /// A balance changed in the runs that are open.
    bool _isUnsettled = false;
};

} // namespace

void CurrencyComposition::Compose() {
    Bind<ICurrencyController>().To<CurrencyController>().ToSingleton().CrossContext();
}

} // namespace quayvale::state
