#include "location_ui/upgrade_widgets/group_parameter_view.h"

#include "engine/core/log.h"
#include "state/config/entity_lists.h"
#include "state/localization/localized_text.h"

namespace quayvale::location_ui {

namespace {

const ComponentType<GroupParameterView> groupParameterViewType;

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
    std::string unit;
    if (isEarnings || item != nullptr) {
        unit = UnitText(isEarnings ? "Unit_" + stat.CurrencyCode : item->Suffics, stat.CurrentValue);
    }
    _valueText->SetText(FormatText("{0} {1}", {stat.CurrentValue, unit}));
    _progress->SetFillAmount(FillOf(stat.CurrentValue, stat));
    _boostedProgress->SetFillAmount(FillOf(stat.BoostedValue, stat));
}

std::string GroupParameterView::UnitText(const std::string& key, float amount) const {
    for (const std::string& form : {key + std::string(state::PluralSuffix(_localization->Language(), amount)), key}) {
        if (std::string unit; _localization->TryGet(form, unit)) {
            return state::ToUpperLocalized(*_localization, unit);
        }
    }
    Log::Warning("UpgradeItem: Can't find localization variant of parameter's suffics. Show as was written: {}", key);
    return key;
}

} // namespace quayvale::location_ui
