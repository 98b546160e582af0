#include "location_ui/upgrade_widgets/group_parameter_view.h"

#include "engine/core/log.h"
#include "state/config/entity_lists.h"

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
    _image->SetSprite(item != nullptr ? item->Sprite : nullptr);
    if (_title && item != nullptr) {
        _title->SetText(_localization->GetText(item->LocalizationKey));
    }
    _valueText->SetText(FormatText("{0} {1}", {stat.CurrentValue, item != nullptr ? UnitText(item->Suffics) : ""}));
    _progress->SetFillAmount(FillOf(stat.CurrentValue, stat));
    _boostedProgress->SetFillAmount(FillOf(stat.BoostedValue, stat));
}

std::string GroupParameterView::UnitText(const std::string& key) const {
    if (std::string unit; _localization->TryGet(key, unit)) {
        return ToUpper(unit);
    }
    Log::Warning("UpgradeItem: Can't find localization variant of parameter's suffics. Show as was written: {}", key);
    return key;
}

} // namespace quayvale::location_ui
