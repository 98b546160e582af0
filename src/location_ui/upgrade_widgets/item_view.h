#pragma once

#include "engine/binding/binding_context.h"
#include "engine/ui/text.h"
#include "framework/mvc/view.h"
#include "playfield/vehicles/update_item_param.h"

namespace quayvale::location_ui {

/// Lets a context holder hand a stat to an `ItemView`.
struct ItemContext final : BindingContext, playfield::UpdateItemParam {};

/// A stat's id with its value written as a gain. It starts with the stat that the holder on its object has, or zeros.
class ItemView final : public View {
public:
    void Describe(Fields& fields) override;
    void PostConstruct() override;
    void Set(const playfield::UpdateItemParam& stat);

private:
    Handle<Text> _title;
    Handle<Text> _valueText;
};

} // namespace quayvale::location_ui
