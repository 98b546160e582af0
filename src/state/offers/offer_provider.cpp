/*
 * Merges the offers of child providers and hands view requirements to them. Listing goes through
 * Gather, which drops empty entries, so the methods that walk Offers can dereference without a
 * test. Searching goes child by child instead and stops at the first match.
 */
#include "state/offers/offer_implementations.h"

namespace quayvale::state {

bool IOfferProvider::VisitRegistredOffers(const std::function<bool(const std::shared_ptr<IOffer>&)>& visit) const {
    return std::ranges::any_of(AllRegistredOffers(),
                               [&](const std::shared_ptr<IOffer>& offer) { return offer != nullptr && visit(offer); });
}

bool OfferProviderComposite::VisitRegistredOffers(
    const std::function<bool(const std::shared_ptr<IOffer>&)>& visit) const {
    return std::ranges::any_of(
        _composites, [&](const Handle<IOfferProvider>& child) { return child && child->VisitRegistredOffers(visit); });
}

OfferList OfferProviderComposite::Offers() const {
    OfferList offers = Gather(&IOfferProvider::Offers);
    if (_type == OfferProviderType::OfferGroup) {
        return offers;
    }
    // With offers A (not actual), B and C (both actual), the answer is B alone; with none actual
    // it is an empty list.
    const auto next = std::ranges::find_if(offers, &IOffer::IsActual);
    return next != offers.end() ? OfferList{*next} : OfferList{};
}

void OfferProviderComposite::Add(IOfferProvider& child) {
    // The child's event is passed on, so a listener at the top of nested composites hears of an
    // offer created at any depth.
    child.OfferCreated().Subscribe(this, [this] { _offerCreated.Raise(); });
    _composites.emplace_back(&child);
}

void OfferProviderComposite::AddViewRequirements(std::shared_ptr<IUnlockRequirements> requirements) {
    // Compared by pointer, so adding the same object twice changes nothing, while an equal but
    // separate one is added.
    if (std::ranges::find(_unlockRequirements, requirements) != _unlockRequirements.end()) {
        return;
    }
    for (const auto& offer : Offers()) {
        offer->ViewRequirements().push_back(requirements);
    }
    _unlockRequirements.push_back(std::move(requirements));
}

void OfferProviderComposite::ClearViewRequirements() {
    for (const auto& offer : Offers()) {
        offer->ViewRequirements().clear();
    }
    _unlockRequirements.clear();
}

OfferList OfferProviderComposite::Gather(OfferList (IOfferProvider::*offersOf)() const) const {
    OfferList all;
    for (const Handle<IOfferProvider>& child : _composites) {
        if (child) {
            std::ranges::move(std::invoke(offersOf, *child), std::back_inserter(all));
        }
    }
    std::erase(all, nullptr);
    return all;
}

} // namespace quayvale::state
