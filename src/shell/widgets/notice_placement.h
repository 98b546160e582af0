#pragma once

#include "engine/scene/component.h"
#include "shell/widgets/placement.h"

namespace quayvale::shell {

/// Keeps a notice within the margins that the layout gives it and off what a player must read or tap: where it would
/// cover something, it stands lower, at the nearest place within the safe area that covers nothing. It never rises
/// above where the layout puts it, and where there is no such place, it waits unseen until there is.
class NoticePlacement final : public Component {
public:
    /// It found no place when it was last placed, and waits unseen.
    bool IsWaiting() const { return _isWaiting; }

private:
    void OnCreated() override { _element = &_standing.Hold(Object()); }
    void OnDisabled() override { _standing.Release(); }
    void OnLateFrame() override;

    Standing _standing{Placed::Notices};
    bool _isWaiting = false;
    RectTransform* _element = nullptr;
};

} // namespace quayvale::shell
