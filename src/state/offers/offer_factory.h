#pragma once

#include "state/offers/offer.h"

namespace quayvale::state {

/// Makes offers. An owner wraps the factory it was given in a decorator that adds its own name, and writes:
///
///     _offer = _factory.CreateOffer(price, {this, &Crane::OnBought});
///     _offer->AddMetaInformation("Unlock");
class IOfferFactory {
public:
    using Check = std::function<bool()>;

    virtual ~IOfferFactory() = default;

    /// The checks that this factory puts on every offer.
    virtual std::vector<Check> InnerRequirements() const = 0;
    /// Without meta information a decorator uses its own, and the bare factory throws.
    virtual std::shared_ptr<IOffer> CreateOffer(std::vector<Currency> price, Delegate<> onPurchase,
                                                std::vector<std::string> metaInformation = {},
                                                Check innerCheck = {}) const = 0;
};

/// One level of the chain from location to segment to entity. It starts with the names and checks that the level above
/// has at that moment; that level must outlive it.
class OfferFactoryDecorator final : public IOfferFactory {
public:
    explicit OfferFactoryDecorator(IOfferFactory& currentFactory);
    /// Wraps the other decorator, like any factory.
    explicit OfferFactoryDecorator(OfferFactoryDecorator& currentFactory)
        : OfferFactoryDecorator(static_cast<IOfferFactory&>(currentFactory)) {}
    OfferFactoryDecorator& operator=(const OfferFactoryDecorator&) = delete;

    const std::vector<std::string>& MetaInformation() const { return _metaInformation; }
    OfferFactoryDecorator& AddMetaInformation(std::string part);
    /// An empty check is left out.
    OfferFactoryDecorator& AddInnerRequirements(Check check);

    std::vector<Check> InnerRequirements() const override { return _innerRequirements; }
    std::shared_ptr<IOffer> CreateOffer(std::vector<Currency> price, Delegate<> onPurchase,
                                        std::vector<std::string> metaInformation = {},
                                        Check innerCheck = {}) const override;

private:
    const IOfferFactory& _currentFactory;
    std::vector<std::string> _metaInformation;
    std::vector<Check> _innerRequirements;
};

} // namespace quayvale::state
