#pragma once

#include "engine/core/math.h"
#include "framework/mvc/view.h"

namespace quayvale::shell {
class IViewRegistry;
}

namespace quayvale::location_ui {

/// Marks an element that the payouts over the playfield keep clear of, a price or an amount of reputation, so that
/// both are read.
class PayoutsKeepClear final : public View {
public:
    /// In pixels, where it is shown in this frame; nothing while it cannot be seen.
    std::optional<Rect> ShownRect() const;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Inject<shell::IViewRegistry> _registry{this};
};

} // namespace quayvale::location_ui
