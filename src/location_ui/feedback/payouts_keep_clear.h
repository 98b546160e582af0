#pragma once

#include "engine/core/math.h"
#include "framework/mvc/view.h"

namespace quayvale::shell {
class IViewRegistry;
}

namespace quayvale::location_ui {

/// Marks an element that the payouts over the playfield keep clear of, so that both are read: a price, a marker to tap
/// or an amount of reputation, past which a payout is stacked. With `frame`, it is a part of the HUD that stands at the
/// top or the bottom of the screen, over the payouts, and the payouts keep to the band across the screen that the
/// frame leaves free instead: they are held below or above it rather than stacked past it, and stay put wherever it
/// goes.
class PayoutsKeepClear final : public View {
public:
    void Describe(Fields& fields) override;

    /// In pixels, where it is shown in this frame; nothing while it cannot be seen, as when it is a list with nothing
    /// in it.
    std::optional<Rect> ShownRect() const;
    bool IsFrame() const { return _frame; }

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Inject<shell::IViewRegistry> _registry{this};
    bool _frame = false;
};

} // namespace quayvale::location_ui
