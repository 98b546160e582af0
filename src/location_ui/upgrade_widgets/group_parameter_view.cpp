#include "location_ui/upgrade_widgets/group_parameter_view.h"

#include "engine/core/log.h"
#include "state/config/entity_lists.h"
#include "state/localization/localized_text.h"

namespace quayvale::location_ui {

namespace {

const ComponentType<GroupParameterView> groupParameterViewType;

/// The unit that a factor's stat names: it is written as every card writes a factor, the sign before the number.
constexpr std::string_view FactorUnit = "Unit_Times";

/// A stat that never changes is shown as complete.
float FillOf(float value, const playfield::UpdateItemParam& stat) {
    const float range = std::abs(stat.MaximumValue - stat.MinimumValue);
    return range > 0 ? std::abs(value - stat.MinimumValue) / range : 1;
}

} // namespace

void GroupParameterView::Describe(Fields& fields) {
    fields.Required("image", _image);
    fields("title", _title);
    fields.Required("valueTxt", _valueText);
    fields.Required("progress", _progress);
    fields.Required("boostedProgress", _boostedProgress);
}

void GroupParameterView::Set(const playfield::UpdateItemParam& stat) {
    const state::UpgradeItemConfiguration* item = _icons->LoadItemSprite(stat.IconId);
    const bool isEarnings = !stat.CurrencyCode.empty();
    _image->SetSprite(isEarnings        ? _icons->LoadCurrencySprite(stat.CurrencyCode)
                      : item != nullptr ? item->Sprite
                                        : nullptr);
    if (_title && item != nullptr) {
        _title->SetText(_localization->GetText(item->LocalizationKey));
    }
    const bool hasUnit = isEarnings || item != nullptr;
    _valueText->SetText(hasUnit ? ValueText(isEarnings ? "Unit_" + stat.CurrencyCode : item->Suffics, stat.CurrentValue)
                                : FormatText("{0} ", {stat.CurrentValue}, _localization->Numbers()));
    _progress->SetFillAmount(FillOf(stat.CurrentValue, stat));
    _boostedProgress->SetFillAmount(FillOf(stat.BoostedValue, stat));
}

std::string GroupParameterView::ValueText(const std::string& unitKey, float amount) const {
    if (unitKey == FactorUnit) {
        return FormatMultiplier(amount, _localization->Numbers());
    }
    for (const std::string& form :
         {unitKey + std::string(state::PluralSuffix(_localization->Language(), amount)), unitKey}) {
        if (std::string unit; _localization->TryGet(form, unit)) {
            // As a whole, so that the symbol of a measure, which follows its number, keeps its case.
            return state::ToUpperLocalized(*_localization, state::WithUnit(*_localization, amount, unit));
        }
    }
    Log::Warning("UpgradeItem: Can't find localization variant of parameter's suffics. Show as was written: {}",
                 unitKey);
    return state::WithUnit(*_localization, amount, unitKey);
}

} // namespace quayvale::location_ui
