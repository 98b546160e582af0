#pragma once

#include "state/model/currency.h"

#include <span>

namespace quayvale::state {

class IOffer;
class ICurrencyController;

/// While a run lasts, the balances are announced change by change only to what decides on them: what shows them is
/// brought up to date once, when the last run ends. A train's reward credits its company and each cargo in one run.
class CurrencyRun {
public:
    explicit CurrencyRun(ICurrencyController& currencies);
    ~CurrencyRun();
    CurrencyRun(const CurrencyRun&) = delete;
    CurrencyRun& operator=(const CurrencyRun&) = delete;

private:
    ICurrencyController& _currencies;
};

/// How one currency is shown.
struct CurrencyConfiguration {
    std::string CurrencyCode;
    std::string CurrencyName;
    std::string CurrencyIconId;
    std::string CurrencyIconIdBoosted;
    bool IsReputation = false;
};

/// Keeps the player's balances. Asking for a balance, even by checking a price, opens it at 0 in the profile.
class ICurrencyController {
public:
    virtual ~ICurrencyController() = default;

    /// In the order of the sheet.
    virtual const std::vector<CurrencyConfiguration>& CurrencyConfigurationData() const = 0;
    virtual bool HasAnyReputationCurrency() const = 0;
    virtual Currency GetCurrency(std::string_view code) const = 0;
    /// The amount of `GetCurrency`, without making a currency of it. A balance of a code that no sheet lists is never
    /// opened, so that the profile keeps none.
    virtual std::int64_t Balance(std::string_view code) const = 0;
    /// Nothing unless the sheet has exactly this code.
    virtual const CurrencyConfiguration* GetCurrencyConfig(std::string_view code) const = 0;

    /// Credits without boosters, and saturates. The amount is 0 or more. A code that no sheet lists is reported once
    /// and not credited, so that a typo in a sheet never becomes a balance that the profile keeps.
    virtual void AddCurrency(const Currency& currency, CurrencySourceContext source) = 0;
    /// Lets a code that another sheet lists, such as a company's reputation, be credited.
    virtual void AcceptCode(std::string_view code) = 0;
    virtual bool CanDeductCurrency(const std::vector<Currency>& price) const = 0;
    /// All or nothing. The context tells analytics what was bought.
    virtual bool TryDeductCurrency(const std::vector<Currency>& price, std::string_view context) = 0;

private:
    friend class CurrencyRun;

    /// Runs may nest.
    virtual void BeginRun() = 0;
    virtual void EndRun() = 0;
};

inline CurrencyRun::CurrencyRun(ICurrencyController& currencies) : _currencies(currencies) {
    _currencies.BeginRun();
}

inline CurrencyRun::~CurrencyRun() {
    _currencies.EndRun();
}

/// The front door for earnings and purchases.
class ITransactionController {
public:
    virtual ~ITransactionController() = default;

    /// Credits the amount as the running boosters raise it, and answers what was credited.
    virtual Currency AddCurrency(const Currency& currency, CurrencySourceContext source) = 0;
    /// Pays if the offer's gate is open and its price is covered. Throws for an offer that is no longer actual.
    virtual bool TryDeductCurrency(const IOffer& offer) = 0;
};

} // namespace quayvale::state
