#pragma once

#include "engine/core/event.h"
#include "state/model/currency.h"

namespace quayvale::state {

class IUnlockRequirements;

/// Something that the player can buy once: a lane, a level, operating time. Dispatch `PurchaseOfferSignal` to buy it.
/// Its owner then marks it as no longer actual and makes the next.
class IOffer {
public:
    virtual ~IOffer() = default;

    virtual bool IsActual() const = 0;
    /// Turning it off also drops every handler of `SuccessfulPurchase`.
    virtual void SetIsActual(bool isActual) = 0;

    virtual const std::vector<Currency>& RequiredCurrencies() const = 0;
    /// The unlock conditions that are shown with the offer.
    virtual std::vector<std::shared_ptr<IUnlockRequirements>>& ViewRequirements() = 0;
    /// Whether the player has the money for a price.
    virtual bool CurrencyRequirements(const std::vector<Currency>& price) const = 0;
    bool IsAffordable() const { return CurrencyRequirements(RequiredCurrencies()); }
    /// Whether the offer's own gate is open.
    virtual bool InnerRequirements() const = 0;
    /// Replaces the gate. An offer with an empty one cannot be bought.
    virtual void SetInnerRequirements(std::function<bool()> gate) = 0;

    /// The owner's action is its first handler.
    virtual Event<>& SuccessfulPurchase() = 0;
    virtual void SuccessfulPurchaseAction() = 0;

    /// What is bought: "Location1.TruckSegment2.TruckVehicle3.Upgrade.Major1.Minor4".
    virtual std::string GetMetaInformation() const = 0;
    virtual IOffer& AddMetaInformation(std::string part) = 0;
};

} // namespace quayvale::state
