#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/mvc/view.h"
#include "playfield/vehicles/update_item_param.h"
#include "shell/icons/icon_provider.h"
#include "state/localization/localization.h"

namespace quayvale::location_ui {

/// One stat on the upgrade screen: its icon and name, its value with the unit, and how far it has come now and after
/// the upgrade. A row of earnings shows the currency that its entity pays, by its icon and its name: `Unit_<code>`.
class GroupParameterView final : public View {
public:
    void Describe(Fields& fields) override;
    void Set(const playfield::UpdateItemParam& stat);

private:
    /// The amount and its unit in capitals, in the form that the language gives the amount (such as `Unit_SC_One` or
    /// `Unit_SC_Few`) where the sheet has it, else in the key's own form. A measure's symbol keeps its case: "4 s".
    std::string ValueText(const std::string& unitKey, float amount) const;

    Inject<shell::IIconProvider> _icons{this};
    Inject<state::ILocalizationController> _localization{this};
    Handle<Image> _image;
    Handle<Text> _title;
    Handle<Text> _valueText;
    Handle<Image> _progress;
    Handle<Image> _boostedProgress;
};

} // namespace quayvale::location_ui
