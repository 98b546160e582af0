/*
 * Puts boosters and offer rules in front of the currency controller, which does the actual
 * crediting and deducting.
 */
#include "state/boosters/booster_controller.h"
#include "state/currency/currency_controller.h"
#include "state/offers/offer.h"
#include "state/state_compositions.h"

#include <fmt/format.h>

namespace quayvale::state {

namespace {

class TransactionController final : public ITransactionController, public Injectable {
public:
    Currency AddCurrency(const Currency& currency, CurrencySourceContext source) override {
        Currency boosted = _boosters->BoostValue(currency, source);
        _currencies->AddCurrency(boosted, source);
        return boosted;
    }

    bool TryDeductCurrency(const IOffer& offer) override {
        if (!offer.IsActual()) {
            throw std::invalid_argument(fmt::format("Try to  pay non-relevant {} offer", ClassNameOf(offer)));
        }
        // Both questions are asked before either answer is used, so `IsAffordable` runs even when
        // the gate is closed.
        const bool isOpen = offer.InnerRequirements();
        const bool isAffordable = offer.IsAffordable();
        // Payment is attempted only after both answers are yes. `TryDeductCurrency` checks the
        // balances again and can still return false, in which case nothing is deducted.
        return isOpen && isAffordable &&
               _currencies->TryDeductCurrency(offer.RequiredCurrencies(), offer.GetMetaInformation());
    }

private:
    Inject<ICurrencyController> _currencies{this};
    Inject<IBoosterController> _boosters{this};
};

} // namespace

void EconomyComposition::Compose() {
    Bind<ITransactionController>().To<TransactionController>().ToSingleton().CrossContext();
}

} // namespace quayvale::state
