#pragma once

#include "engine/core/math.h"
#include "framework/mvc/view.h"

namespace quayvale::inline engine {
class RectTransform;
}

namespace quayvale::location_ui {

/// Keeps an element that stands over the playfield, such as a row of offer banners, off what the player must see and
/// reach: the numbers painted on the lanes, berths and tracks, whatever is marked `KeepClear` for banners and the
/// other elements that stay clear. Where it would cover one, it glides to the nearest place within the safe area that
/// covers none, up, down or sideways; where there is none, it waits unseen. It counts as shown while one of its
/// children is.
class StaysClear final : public View {
private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

    bool IsShown() const;
    /// In pixels, with the gap that is to be left around each.
    std::vector<Rect> OthersShown() const;
    void Place(const Vec2& shift);

    RectTransform* _element = nullptr;
    Vec2 _place{};
    /// In canvas units.
    Vec2 _shift{};
    bool _wasShown = false;
    /// The size of the screen that it last stood on, in pixels.
    Vec2 _screen{};
    /// What the last place was found for, and that place, in pixels: a search is made only when one of them changes.
    Rect _searchedFor{};
    std::uint64_t _searchedAmong = 0;
    std::vector<Rect> _searchedAround;
    std::optional<Vec2> _found;
};

} // namespace quayvale::location_ui
