#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace quayvale::inline engine {
class RectTransform;
}

namespace quayvale::location_ui {

/// Marks an element that the offer banners keep clear of, such as a row of the HUD, a special truck's gauge or the
/// tutorial's guide, so that it is seen and can be tapped. With `fit`, what is kept clear is those elements, the shown
/// ones among them, in place of its own.
class BannersKeepClear final : public Component {
public:
    void Describe(Fields& fields) override;

    /// In pixels, where it is shown in this frame; nothing while it cannot be seen.
    std::optional<Rect> ShownRect() const;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    std::vector<Handle<RectTransform>> _fit;
};

} // namespace quayvale::location_ui
