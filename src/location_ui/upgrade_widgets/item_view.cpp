/*
 * Writes a stat's id and value into two texts, first from the context on its own object and later
 * from whatever is passed to Set.
 */
#include "location_ui/upgrade_widgets/item_view.h"

#include "engine/assets/registry.h"
#include "engine/binding/context_holder.h"

namespace quayvale::location_ui {

namespace {

const ComponentType<ItemView> itemViewType;

} // namespace

void ItemView::Describe(Fields& fields) {
    fields.Required("title", _title);
    fields.Required("valueTxt", _valueText);
}

void ItemView::PostConstruct() {
    const auto* holder = Object().GetComponent<ContextHolder>();
    // A missing holder and a holder without a stat both end in a default-constructed one.
    const auto stat = holder != nullptr ? holder->ContextAs<playfield::UpdateItemParam>() : nullptr;
    Set(stat ? *stat : playfield::UpdateItemParam{});
}

void ItemView::Set(const playfield::UpdateItemParam& stat) {
    _title->SetText(stat.IconId);
    _valueText->SetText(FormatText("+{0}", {stat.CurrentValue}));
}

} // namespace quayvale::location_ui
