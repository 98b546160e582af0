/*
 * Fills the bound properties of a stat row from functions that its screen supplies. Initialize
 * must come first, as it stores the binding and hands each indicator its parameter; UpdateState
 * then derives level, price and affordability and passes the level on to the indicators. A
 * language change rewrites name and level from the last level kept.
 */
#include "economy/upgrades/stat_upgrade_mv.h"

#include "engine/assets/registry.h"
#include "engine/core/log.h"
#include "location_ui/upgrade_widgets/parameter_indicator_mv.h"
#include "state/offers/price_formatter.h"

namespace quayvale::economy {

namespace {

constexpr float UnaffordableAlpha = 0.5f;

const ComponentType<StatUpgradeMV> statUpgradeType;

} // namespace

void StatUpgradeMV::Describe(Fields& fields) {
    CanvasMV::Describe(fields);
    fields("indicators", _indicators);
    fields.Required("button", _button);
}

void StatUpgradeMV::Initialize(MainBinding binding, const std::vector<ParameterBinding>& parameters) {
    RegisterWithContext();
    // Stored before the subscription and RefreshName, which reads the name key from it without a
    // check.
    _binding = std::move(binding);
    _localization->LanguageChanged().Subscribe(this, &StatUpgradeMV::RefreshName);
    RefreshName();
    SetAffordable(false);

    if (_indicators.size() != parameters.size()) {
        Log::Error("StatUpgradeMV: Can't bind parameters to indicator, arrays mismatch {} and {}", _indicators.size(),
                   parameters.size());
        // On a mismatch all indicators are dropped, so the loop below can't index past the
        // parameters and later updates find none without a parameter.
        _indicators.clear();
    }
    for (std::size_t index = 0; index < _indicators.size(); ++index) {
        _indicators[index]->Initialize(parameters[index]);
    }
}

void StatUpgradeMV::UpdateState(int level, bool isMaxed) {
    if (!_binding) {
        return;
    }
    // Must precede RefreshName, which builds the level text from it.
    _level = level;
    RefreshName();
    IsMaxed = isMaxed;
    if (!isMaxed) {
        PriceString = _prices->Format(Saturate<std::int64_t>(_binding->GetPrice(level)));
    }
    // A maxed stat skips CanAfford, so the binding is not asked about a level beyond the last.
    SetAffordable(isMaxed || _binding->CanAfford(level));
    for (const auto& indicator : _indicators) {
        indicator->UpdateState(level, isMaxed);
    }
    CanAffordPriceAndNotMaxedOut = CanAffordPrice() && !isMaxed;
}

void StatUpgradeMV::ResetState() {
    for (const auto& indicator : _indicators) {
        indicator->ResetState();
    }
    IsMaxed = false;
    CanAffordPriceAndNotMaxedOut = false;
}

void StatUpgradeMV::RedrawParameters() {
    for (const auto& indicator : _indicators) {
        indicator->Redraw();
    }
}

void StatUpgradeMV::RefreshName() {
    StatName = _localization->GetText(_binding->NameKey);
    // Until the first UpdateState there is no level to write. Index 2 is then shown as 3, or as 2
    // if the increase is off.
    if (_level) {
        // As the upgrade screen writes a level: "Level 3", "Stufe 3".
        LevelString = fmt::format("{} {}", _localization->GetText("UI_Level_CamelCase"),
                                  IsIncreaseDisplayingLevelValue ? *_level + 1 : *_level);
    }
}

void StatUpgradeMV::SetAffordable(bool affordable) {
    CanAffordPrice = affordable;
    AffordabilityColor = Color::White().WithAlpha(affordable ? 1 : UnaffordableAlpha);
}

} // namespace quayvale::economy
