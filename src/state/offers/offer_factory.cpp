/*
 * Creates offers whose gate and dotted name are put together along a chain of factories.
 * CreateOffer on a decorator adds that level's checks and passes the call to the factory it wraps,
 * until OfferFactory builds the Offer and subscribes the purchase handler. The outermost level
 * that has names supplies them, unless the caller gave some. Names and checks must be added to a
 * decorator before its CreateOffer to reach that offer, which works on copies.
 */
#include "state/offers/offer_factory.h"

#include "state/currency/currency_controller.h"
#include "state/offers/offer_implementations.h"

#include <fmt/ranges.h>

namespace quayvale::state {

namespace {

class Offer final : public IOffer {
public:
    Offer(std::vector<Currency> price, const ICurrencyController& currencies, std::function<bool()> gate,
          std::vector<std::string> metaInformation)
        : _price(std::move(price)), _currencies(currencies), _gate(std::move(gate)),
          _metaInformation(std::move(metaInformation)) {}

    bool IsActual() const override { return _isActual; }

    void SetIsActual(bool isActual) override {
        // Subscribers are dropped only on the step from actual to not actual, and that includes
        // the handler given to CreateOffer. Making the offer actual again does not bring them
        // back.
        if (std::exchange(_isActual, isActual) && !isActual) {
            _successfulPurchase.Clear();
        }
    }

    const std::vector<Currency>& RequiredCurrencies() const override { return _price; }
    std::vector<std::shared_ptr<IUnlockRequirements>>& ViewRequirements() override { return _viewRequirements; }

    bool CurrencyRequirements(const std::vector<Currency>& price) const override {
        return _currencies.CanDeductCurrency(price);
    }

    // An empty gate refuses. CreateOffer replaces a missing check with one that passes, so this
    // arises only when SetInnerRequirements is given an empty function.
    bool InnerRequirements() const override { return _gate && _gate(); }
    void SetInnerRequirements(std::function<bool()> gate) override { _gate = std::move(gate); }
    Event<>& SuccessfulPurchase() override { return _successfulPurchase; }
    void SuccessfulPurchaseAction() override { _successfulPurchase.Raise(); }
    // The parts "Harbor", "Crane" and "Unlock" give "Harbor.Crane.Unlock".
    std::string GetMetaInformation() const override { return fmt::to_string(fmt::join(_metaInformation, ".")); }

    IOffer& AddMetaInformation(std::string part) override {
        _metaInformation.push_back(std::move(part));
        return *this;
    }

private:
    bool _isActual = true;
    std::vector<Currency> _price;
    const ICurrencyController& _currencies;
    std::function<bool()> _gate;
    std::vector<std::string> _metaInformation;
    std::vector<std::shared_ptr<IUnlockRequirements>> _viewRequirements;
    Event<> _successfulPurchase;
};

} // namespace

std::shared_ptr<IOffer> OfferFactory::CreateOffer(std::vector<Currency> price, Delegate<> onPurchase,
                                                  std::vector<std::string> metaInformation, Check innerCheck) const {
    if (metaInformation.empty()) {
        throw std::invalid_argument("Try create offer without meta information");
    }
    if (!innerCheck) {
        innerCheck = [] { return true; };
    }
    auto offer =
        std::make_shared<Offer>(std::move(price), *_currencies, std::move(innerCheck), std::move(metaInformation));
    offer->SuccessfulPurchase().Subscribe(std::move(onPurchase));
    return offer;
}

// The names are copied once, so a name added above later does not arrive here. A check added above
// later still applies to new offers, since CreateOffer also passes through that level.
OfferFactoryDecorator::OfferFactoryDecorator(IOfferFactory& currentFactory)
    : _currentFactory(currentFactory), _innerRequirements(currentFactory.InnerRequirements()) {
    if (const auto* decorator = dynamic_cast<const OfferFactoryDecorator*>(&currentFactory)) {
        _metaInformation = decorator->_metaInformation;
    }
}

OfferFactoryDecorator& OfferFactoryDecorator::AddMetaInformation(std::string part) {
    _metaInformation.push_back(std::move(part));
    return *this;
}

OfferFactoryDecorator& OfferFactoryDecorator::AddInnerRequirements(Check check) {
    if (check) {
        _innerRequirements.push_back(std::move(check));
    }
    return *this;
}

std::shared_ptr<IOffer> OfferFactoryDecorator::CreateOffer(std::vector<Currency> price, Delegate<> onPurchase,
                                                           std::vector<std::string> metaInformation,
                                                           Check innerCheck) const {
    // The caller's check runs first, and the first refusal ends the evaluation. The list is
    // captured by value, so a check added later leaves existing offers as they were.
    if (!_innerRequirements.empty()) {
        innerCheck = [first = std::move(innerCheck), others = _innerRequirements] {
            return (!first || first()) && std::ranges::all_of(others, [](const Check& check) { return check(); });
        };
    }
    return _currentFactory.CreateOffer(std::move(price), std::move(onPurchase),
                                       metaInformation.empty() ? _metaInformation : metaInformation,
                                       std::move(innerCheck));
}

} // namespace quayvale::state
