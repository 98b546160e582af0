#pragma once

#include "engine/core/event.h"

#include <functional>
#include <memory>
#include <vector>

namespace quayvale::state {

class IOffer;
class IUnlockRequirements;

using OfferList = std::vector<std::shared_ptr<IOffer>>;

/// Anything that has something to sell: an entity, its controller, a segment. The lists are snapshots, so it is safe
/// to buy while walking one.
class IOfferProvider {
public:
    virtual ~IOfferProvider() = default;

    /// What is on sale now.
    virtual OfferList Offers() const = 0;
    /// Also what is held back for now.
    virtual OfferList AllRegistredOffers() const = 0;
    /// Shows `visit` the offers of `AllRegistredOffers` in its order, passing over empty entries, until it answers
    /// true; answers whether it did. One that holds others asks each in turn, so a search that ends early lists nothing
    /// after what it found.
    virtual bool VisitRegistredOffers(const std::function<bool(const std::shared_ptr<IOffer>&)>& visit) const;
    virtual Event<>& OfferCreated() = 0;
};

enum class OfferProviderType {
    OfferGroup,
    /// Only the first actual offer is on sale.
    SingleOffer,
};

/// The name of the composite that holds the offers of all locations.
inline constexpr const char* MainOfferProviderComposite = "MainOfferProviderComposite";

/// The offers of several providers as one, without empty entries. Every injection gets a composite of its own.
class IOfferProviderComposite : public IOfferProvider {
public:
    virtual OfferProviderType Type() const = 0;
    virtual void SetType(OfferProviderType type) = 0;
    /// The child must be `Trackable`, and leaves the composite when it ends.
    virtual void Add(IOfferProvider& child) = 0;
    /// Puts the condition on the offers that are on sale now. Later offers do not get it.
    virtual void AddViewRequirements(std::shared_ptr<IUnlockRequirements> requirements) = 0;
    virtual void ClearViewRequirements() = 0;
};

} // namespace quayvale::state
