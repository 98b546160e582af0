#pragma once

#include "framework/mvc/view.h"

namespace quayvale::shell {
class IViewRegistry;
}

namespace quayvale::playfield {

/// Marks an x in a segment's template at which the camera may stop. The leftmost is where it starts.
class CameraSegmentPosition final : public View {
private:
    void OnEnabled() override;
    void OnDisabled() override;

    Inject<shell::IViewRegistry> _registry{this};
};

} // namespace quayvale::playfield
