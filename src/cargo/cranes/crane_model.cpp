/*
 * Sells a crane its unlock, its levels and its operating time, and works out what it earns while
 * idle. Purchases come back here through offer callbacks: the bought offer is retired, the saved
 * state written, a successor offered, and the event that announces the purchase raised last, so
 * its listeners find the new offers in place. Operating time lies in two saved stocks, one filled
 * by soft-currency purchases and one by the others; whether the crane is activated depends on
 * their sum.
 */
#include "cargo/cranes/crane_model.h"

#include "cargo/cranes/crane_upgradable_entity.h"
#include "state/model/entity_states.h"

#include <fmt/format.h>

namespace quayvale::cargo {
namespace {

using economy::CostType;
using state::Currency;
using state::RowOrLast;

constexpr double SecondsPerMinute = 60;
constexpr double SecondsPerHour = 3600;

} // namespace

CraneModel::CraneModel(int index, state::CargoCraneState& saved, const CraneConfiguration& configuration,
                       state::IOfferFactory& offerFactory, std::function<bool()> requirement)
    : _state(saved), _configuration(configuration), _offerFactory(offerFactory),
      _upgrades(saved.LevelState, configuration.CraneIndexCollection, configuration.CraneUpdateCost, _offerFactory) {
    // The label and the requirement go onto the factory before the unlock, level and time offers
    // below are requested from it.
    _offerFactory.AddMetaInformation("Crane").AddInnerRequirements(std::move(requirement));
    LevelModel().LevelChanged().Subscribe(this, [this] { _idleValueChanged.Raise(); });
    if (IsUnlock()) {
        _upgrades.OfferNextLevel();
    } else {
        OfferUnlock(index);
    }
    // The card's constructor reads both the time entries and their offers, so these have to be
    // filled first.
    ReadTimeAddEntries();
    _card = std::make_unique<CraneUpgradableEntity>(*this, _upgrades);
}

// Defined here because deleting the card needs its full type, which the header only
// forward-declares.
CraneModel::~CraneModel() = default;

economy::IUpgradableEntity& CraneModel::UpgradableData() {
    return *_card;
}

bool CraneModel::IsUnlock() const {
    return _state.IsUnlocked;
}

Ticks CraneModel::MaxActivationTime() const {
    return SecondsToTicks(_configuration.CraneTimeAddEntryMaxDurationHours * SecondsPerHour);
}

Ticks CraneModel::ActivationTimeLeft() const {
    return _state.ActivationTimeLeft;
}

void CraneModel::SetActivationTimeLeft(Ticks time) {
    StoreTime(_state.ActivationTimeLeft, time);
}

Ticks CraneModel::SCActivationTimeLeft() const {
    return _state.SCActivationTimeLeft;
}

void CraneModel::SetSCActivationTimeLeft(Ticks time) {
    StoreTime(_state.SCActivationTimeLeft, time);
}

Ticks CraneModel::AllActivationTimeLeft() const {
    return SaturatingAdd(ActivationTimeLeft(), SCActivationTimeLeft());
}

std::vector<Currency> CraneModel::GetIdleCurrency() const {
    const bool isEarning = IsActivated() && CraneType() == CraneType::LogisticsBoxCrane;
    if (!isEarning || _configuration.CraneIdleGains.empty()) {
        return Currency::FallbackCurrencyArray();
    }
    // The row for the current level is a gain per minute; the overload for a time span multiplies
    // the same row by minutes.
    return {_upgrades.Current(_configuration.CraneIdleGains)};
}

std::vector<Currency> CraneModel::GetIdleCurrency(economy::UpgradedModels /*upgraded*/) const {
    return GetIdleCurrency();
}

std::vector<Currency> CraneModel::GetIdleCurrency(Ticks idleTime) const {
    if (!IsActivated() || _configuration.CraneIdleGains.empty()) {
        return Currency::FallbackCurrencyArray();
    }
    // Idle time beyond the remaining operating time earns nothing: 90 idle minutes with 60 left
    // pay for 60.
    const double minutes = TicksToSeconds(std::min(idleTime, AllActivationTimeLeft())) / SecondsPerMinute;
    return {_upgrades.Current(_configuration.CraneIdleGains) * minutes};
}

void CraneModel::OfferUnlock(int index) {
    const auto& prices = _configuration.CraneUnlockPrice;
    _unlockOffer = _offerFactory.CreateOffer(
        prices.empty() ? Currency::FallbackCurrencyArray() : RowOrLast(prices, index), {this, &CraneModel::Unlock});
    _unlockOffer->AddMetaInformation("Unlock");
}

void CraneModel::Unlock() {
    // The member is emptied before the offer is retired, while the temporary keeps the offer alive
    // until the call returns.
    std::exchange(_unlockOffer, nullptr)->SetIsActual(false);
    _state.IsUnlocked = true;
    _upgrades.OfferNextLevel();
    _craneUnlocked.Raise();
}

void CraneModel::ReadTimeAddEntries() {
    const std::vector<float>& durations = _configuration.CraneTimeAddEntryOneDurationMinutes;
    for (int row = 0; row < std::ssize(durations); ++row) {
        const CostType type = RowOrLast(_configuration.CraneTimeAddEntryTypes, row);
        // A free entry gets a price of zero and does not read the price table.
        const Currency price = type == CostType::Free ? Currency(state::HardCurrencyCode, 0)
                                                      : RowOrLast(_configuration.CraneTimeAddEntryPrice, row);
        _timeAddEntries.push_back({SecondsToTicks(durations[row] * SecondsPerMinute), type, price});
        // The entry has to be stored first, since making its offer looks it up by row.
        _timeAddOffers.push_back(CreateTimeOffer(row));
    }
}

std::shared_ptr<state::IOffer> CraneModel::CreateTimeOffer(std::size_t entry) {
    const Currency& price = _timeAddEntries[entry].EntryPrice;
    // The callbacks keep the row number, not a reference, because the vector may still reallocate
    // as further entries are added.
    const auto canBuy = [this, entry] { return CanBuyTime(_timeAddEntries[entry].EntryType); };
    auto offer = _offerFactory.CreateOffer({price}, {this, [this, entry] { ExpandRemainingTime(entry); }}, {}, canBuy);
    offer->AddMetaInformation(fmt::format("AddTime{}{}", price.Value, price.Code));
    return offer;
}

bool CraneModel::CanBuyTime(CostType costType) const {
    if (CraneType() != CraneType::LogisticsBoxCrane || ActivationTimeLeft() >= MaxActivationTime()) {
        return false;
    }
    // Saved time can lie above a cap that was lowered since, and a purchase would then take time away.
    if (AllActivationTimeLeft() > MaxActivationTime()) {
        return false;
    }
    // Remaining coin time blocks another coin purchase, but not entries with other cost types.
    return costType != CostType::SoftCurrency || SCActivationTimeLeft() <= 0;
}

void CraneModel::ExpandRemainingTime(std::size_t entry) {
    _timeAddOffers[entry]->SetIsActual(false);
    // With a cap of 120 minutes and 100 left in both stocks together, the room is 20, so a portion
    // of 30 adds 20.
    const Ticks room = std::max<Ticks>(SaturatingSubtract(MaxActivationTime(), AllActivationTimeLeft()), 0);
    const bool isForCoins = _timeAddEntries[entry].EntryType == CostType::SoftCurrency;
    Ticks& stock = isForCoins ? _state.SCActivationTimeLeft : _state.ActivationTimeLeft;
    StoreTime(stock, SaturatingAdd(stock, std::min(_timeAddEntries[entry].OneDuration, room)));

    // The successor takes the same slot, which keeps offers matched to entries, and is in place
    // before the card is told to fetch it.
    _timeAddOffers[entry] = CreateTimeOffer(entry);
    _timeAddOffersChanged.Raise();
}

void CraneModel::StoreTime(Ticks& stock, Ticks time) {
    const bool wasActivated = IsActivated();
    stock = time;
    // Listeners hear only of a change between running and stopped. If one stock empties while the
    // other still has time, the sum stays above zero and nothing is raised.
    if (IsActivated() != wasActivated) {
        _idleValueChanged.Raise();
    }
}

} // namespace quayvale::cargo
