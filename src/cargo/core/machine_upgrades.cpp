/*
 * Keeps one offer for the next level of a machine, and a list of figures that is recomputed when
 * the level changes. Taking the offer runs `Upgrade`, which raises the level and puts the
 * following offer in place, so one call of `OfferNextLevel` starts a chain that lasts until the
 * top level.
 */
#include "cargo/core/machine_upgrades.h"

#include <fmt/format.h>

namespace quayvale::cargo {

MachineUpgrades::MachineUpgrades(state::LevelState& levelState, const state::LevelIndexCollection& levels,
                                 const Prices& prices, const state::IOfferFactory& offerFactory)
    : _levelModel(levelState, levels), _prices(prices), _offerFactory(offerFactory) {
    _levelModel.LevelChanged().Subscribe(this, &MachineUpgrades::RefreshStats);
}

void MachineUpgrades::OfferNextLevel() {
    // Cleared before the check, so that a maxed machine is left with no offer.
    _offer = nullptr;
    if (_levelModel.IsLevelMaxed()) {
        return;
    }
    _offer = _offerFactory.CreateOffer(Current(_prices), {this, &MachineUpgrades::Upgrade});
    _offer->AddMetaInformation(
        fmt::format("Upgrade.Major{}.Minor{}", _levelModel.MajorLevel(), _levelModel.MinorLevel()));
}

void MachineUpgrades::AddStat(std::string iconId, std::function<float(int)> valueAt) {
    _stats.push_back({std::move(iconId)});
    _statValues.push_back(std::move(valueAt));
    _statEarnings.push_back(nullptr);
    RefreshStats();
}

void MachineUpgrades::AddStat(std::string iconId, const std::vector<state::Currency>& earnings) {
    AddStat(std::move(iconId),
            [&earnings](int level) { return static_cast<float>(state::RowOrLast(earnings, level).Value); });
    // The call above stored a null column and refreshed without a currency, so the column is set
    // now and a second refresh fills in the code.
    _statEarnings.back() = &earnings;
    RefreshStats();
}

void MachineUpgrades::Upgrade() {
    // Done first, since `OfferNextLevel` replaces `_offer`. The level must rise before that call
    // too, because the new price is read from the current level's row.
    _offer->SetIsActual(false);
    _levelModel.IncreaseLevel();
    OfferNextLevel();
}

void MachineUpgrades::RefreshStats() {
    for (std::size_t row = 0; row < _stats.size(); ++row) {
        _levelModel.Refresh(_stats[row], _statValues[row]);
        if (_statEarnings[row] != nullptr) {
            _stats[row].CurrencyCode = Current(*_statEarnings[row]).Code;
        }
    }
}

} // namespace quayvale::cargo
