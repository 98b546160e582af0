#pragma once

#include "framework/mvc/view.h"
#include "shell/widgets/placement.h"

namespace quayvale::inline engine {
class RectTransform;
}

namespace quayvale::location_ui {

/// Keeps an element that stands over the playfield, such as a row of offer banners, off what the player must read and
/// reach: the numbers painted on the lanes, berths and tracks, whatever is marked `KeepClear`, and the rows of offers
/// that came on screen before it. Where it would cover one, it glides to the nearest place within the safe area that
/// covers none, up, down or sideways; where there is none, it waits unseen. It counts as shown while one of its
/// children is.
class BannerPlacement final : public View {
private:
    void OnCreated() override { _element = &_standing.Hold(Object()); }
    void OnDisabled() override { _standing.Release(); }
    void OnLateFrame() override;

    bool IsShown() const;

    shell::Standing _standing{shell::Placed::Banners};
    RectTransform* _element = nullptr;
};

} // namespace quayvale::location_ui
