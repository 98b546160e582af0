#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <optional>

namespace quayvale::inline engine {
class RectTransform;
}

namespace quayvale::shell {

/// Keeps a notice within the margins that the layout gives it and off what is marked `KeepClear` for notices: where it
/// would cover one, it stands lower, at the nearest place within the safe area that covers none. It never rises above
/// where the layout puts it, and where there is no such place, it stays there: a notice must be read.
class NoticeStand final : public Component {
private:
    void OnCreated() override;
    void OnDisabled() override;
    void OnLateFrame() override;
    void Place(const Vec2& shift);

    RectTransform* _element = nullptr;
    Vec2 _place{};
    /// In canvas units.
    Vec2 _shift{};
    /// What the last place was found for, in pixels: a search is made only when it or what is kept clear of changes.
    Rect _searchedFor{};
    std::uint64_t _searchedAmong = 0;
    Vec2 _found{};
};

} // namespace quayvale::shell
