#pragma once

#include "engine/core/math.h"
#include "framework/mvc/view.h"

namespace quayvale::playfield {
class ICameraTransformationProvider;
}

namespace quayvale::shell {
class IViewRegistry;
}

namespace quayvale::location_ui {

/// Keeps an element that stands over the playfield, such as an offer banner, off the numbers painted on the lanes,
/// berths and tracks: where it would cover one, it moves up until it covers none, by no more than half as much again as
/// its height.
class ClearOfLaneNumbers final : public View {
private:
    void OnCreated() override;
    void OnDisabled() override;
    void OnLateFrame() override;

    /// How far the element is to move from its place, in pixels.
    Vec2 ShiftFor(const Rect& element) const;
    std::vector<Rect> ShownNumbers() const;
    void Place(const Vec2& shift);

    Inject<playfield::ICameraTransformationProvider> _camera{this};
    Inject<shell::IViewRegistry> _views{this};
    Vec2 _place{};
    /// In canvas units.
    Vec2 _shift{};
    bool _wasShown = false;
};

} // namespace quayvale::location_ui
