/*
 * Holds the rules for buying and running one crane on top of its saved state and its configuration
 * tables. The current level picks the speeds and gains, while the saved state decides whether the
 * unlock or the next level is on offer. Time portions are sold beside that through a separate
 * list, and events tell the card and other listeners when to read again. Both the saved state and
 * the configuration are held by reference, so they must outlive the model.
 */
#pragma once

#include "cargo/core/machine_upgrades.h"
#include "cargo/cranes/crane.h"
#include "cargo/cranes/crane_configuration.h"

namespace quayvale::state {
struct CargoCraneState;
} // namespace quayvale::state

namespace quayvale::cargo {

class CraneUpgradableEntity;

/// One way of buying operating time.
struct CraneTimeAddEntry {
    // The full portion; a purchase may add less when the cap is near.
    Ticks OneDuration = 0;
    economy::CostType EntryType = economy::CostType::SoftCurrency;
    // Zero for a free entry, whatever the price table says.
    state::Currency EntryPrice;
};

/// A crane with its offers: itself, then its levels, and for a box crane portions of operating time.
/// Time bought with coins is sold one portion at a time, and a portion that the cap cuts short costs the full price.
class CraneModel final : public ICraneModel {
public:
    CraneModel(int index, state::CargoCraneState& saved, const CraneConfiguration& configuration,
               state::IOfferFactory& offerFactory, std::function<bool()> requirement);
    ~CraneModel() override;

    // Raises no event; the crane's view reads the flag again on each update.
    void SetIsEnabled(bool isEnabled) { _isEnabled = isEnabled; }
    Ticks MaxActivationTime() const;
    const std::vector<CraneTimeAddEntry>& CraneTimeAddEntries() const { return _timeAddEntries; }
    /// One for each entry.
    const state::OfferList& TimeAddOffers() const { return _timeAddOffers; }
    Event<>& TimeAddOffersChanged() { return _timeAddOffersChanged; }
    Event<>& CraneUnlocked() { return _craneUnlocked; }

    playfield::EntityLevelModel& LevelModel() override { return _upgrades.LevelModel(); }
    economy::IUpgradableEntity& UpgradableData() override;
    const CraneConfiguration& Configuration() const override { return _configuration; }
    cargo::CraneType CraneType() const override { return _configuration.CraneType; }
    bool IsUnlock() const override;
    bool IsEnabled() const override { return _isEnabled; }
    std::shared_ptr<state::IOffer> CurrentOffer() const override {
        // Exactly one of the two applies: the unlock offer is let go at the moment the crane
        // becomes unlocked.
        return IsUnlock() ? _upgrades.Offer() : _unlockOffer;
    }

    Ticks ActivationTimeLeft() const override;
    void SetActivationTimeLeft(Ticks time) override;
    Ticks SCActivationTimeLeft() const override;
    void SetSCActivationTimeLeft(Ticks time) override;
    // The sum of both stocks, saturating so that very large saved values can't wrap round into a
    // negative time.
    Ticks AllActivationTimeLeft() const override;
    // Does not look at the crane's type, so callers that care about operating time for box cranes
    // only check the type themselves.
    bool IsActivated() const override { return AllActivationTimeLeft() > 0; }

    float IdleGainsMultiplier() const override { return _upgrades.Current(_configuration.CraneIdleGainMultiplier); }
    float BodyMovingSpeed() const override { return _upgrades.Current(_configuration.CraneBodyMoveSpeed); }
    float ArrowMovingSpeed() const override { return _upgrades.Current(_configuration.CraneArrowMoveSpeed); }
    float HookMovingSpeed() const override { return _upgrades.Current(_configuration.CraneHookMoveSpeed); }
    float TowerRotatingSpeed() const override { return _upgrades.Current(_configuration.CraneTowerRotatingSpeed); }

    // Leaves out the offers for operating time, which are listed by TimeAddOffers.
    state::OfferList Offers() const override { return {CurrentOffer()}; }
    state::OfferList AllRegistredOffers() const override { return Offers(); }
    Event<>& OfferCreated() override { return _offerCreated; }

    Event<>& IdleValueChanged() override { return _idleValueChanged; }
    std::vector<state::Currency> GetIdleCurrency() const override;
    /// A crane's upgrade is previewed as no gain.
    std::vector<state::Currency> GetIdleCurrency(economy::UpgradedModels upgraded) const override;
    std::vector<state::Currency> GetIdleCurrency(Ticks idleTime) const override;

private:
    void OfferUnlock(int index);
    void Unlock();
    void ReadTimeAddEntries();
    std::shared_ptr<state::IOffer> CreateTimeOffer(std::size_t entry);
    bool CanBuyTime(economy::CostType costType) const;
    void ExpandRemainingTime(std::size_t entry);
    // Both setters and purchases write through here, so a start or stop is announced whichever way
    // the time changed. The stock must be one of the two in the saved state, or the comparison
    // before and after would see no difference.
    void StoreTime(Ticks& stock, Ticks time);

    state::CargoCraneState& _state;
    const CraneConfiguration& _configuration;
    // Declared before the upgrades, which are constructed with it; members are initialized in this
    // order.
    state::OfferFactoryDecorator _offerFactory;
    MachineUpgrades _upgrades;
    // Null once the crane is unlocked, also when it was loaded that way.
    std::shared_ptr<state::IOffer> _unlockOffer;
    std::vector<CraneTimeAddEntry> _timeAddEntries;
    // Runs parallel to the entries: the offer at an index sells the entry at that index, and a
    // purchase replaces it in place.
    state::OfferList _timeAddOffers;
    // Refers to this crane and to its upgrades. Being declared after the upgrades, it is destroyed
    // before them.
    std::unique_ptr<CraneUpgradableEntity> _card;
    bool _isEnabled = false;

    Event<> _craneUnlocked;
    Event<> _timeAddOffersChanged;
    Event<> _idleValueChanged;
    Event<> _offerCreated;
};

} // namespace quayvale::cargo
