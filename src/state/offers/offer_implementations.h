/*
 * Pairs the factory that ends a decorator chain with the composite that presents many providers as
 * one. The composite stores its children, not their offers, so each query asks the children
 * afresh. Its type decides whether Offers gives everything or a single entry, while
 * AllRegistredOffers and VisitRegistredOffers pay no heed to it.
 */
#pragma once

#include "framework/mvc/inject.h"
#include "state/offers/offer_factory.h"
#include "state/offers/offer_provider.h"

// The classes behind the offer interfaces, for `OfferComposition` to bind.

namespace quayvale::state {

class ICurrencyController;

/// The end of every chain of decorators: it makes the offers, and adds no name or check of its own.
class OfferFactory final : public IOfferFactory, public Injectable {
public:
    std::vector<Check> InnerRequirements() const override { return {}; }
    std::shared_ptr<IOffer> CreateOffer(std::vector<Currency> price, Delegate<> onPurchase,
                                        std::vector<std::string> metaInformation = {},
                                        Check innerCheck = {}) const override;

private:
    Inject<ICurrencyController> _currencies{this};
};

class OfferProviderComposite final : public IOfferProviderComposite, public virtual Trackable {
public:
    OfferList Offers() const override;
    OfferList AllRegistredOffers() const override { return Gather(&IOfferProvider::AllRegistredOffers); }
    bool VisitRegistredOffers(const std::function<bool(const std::shared_ptr<IOffer>&)>& visit) const override;
    Event<>& OfferCreated() override { return _offerCreated; }

    OfferProviderType Type() const override { return _type; }
    void SetType(OfferProviderType type) override { _type = type; }
    void Add(IOfferProvider& child) override;
    void AddViewRequirements(std::shared_ptr<IUnlockRequirements> requirements) override;
    void ClearViewRequirements() override;

private:
    // Calls the given list method on each living child and joins the results in the order in which
    // the children were added.
    OfferList Gather(OfferList (IOfferProvider::*offersOf)() const) const;

    OfferProviderType _type = OfferProviderType::OfferGroup;
    // Not owned: a handle turns empty when its child ends, so it must be tested before use.
    std::vector<Handle<IOfferProvider>> _composites;
    std::vector<std::shared_ptr<IUnlockRequirements>> _unlockRequirements;
    Event<> _offerCreated;
};

} // namespace quayvale::state
