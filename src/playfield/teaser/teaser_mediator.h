#pragma once

#include "playfield/location/location_signals.h"
#include "shell/gui/gui_signals.h"

namespace quayvale::shell {
class IViewRegistry;
struct DefaultMenuCloseOnlyContext;
} // namespace quayvale::shell

namespace quayvale::playfield {

struct TeaserContext;

/// Floats a button over each teaser of a location that wants one, and opens the popup behind it.
class TeaserMediator final : public Injectable {
public:
    void PostConstruct() override;

private:
    void UpdateContext();
    void OpenPopup();

    Inject<shell::IViewRegistry> _viewRegistry{this};
    Inject<shell::CreateOverlaySignal> _createOverlay{this};
    Inject<shell::CreateMenuSignal> _createMenu{this};
    Inject<shell::CloseMenuSignal> _closeMenu{this};
    Inject<SegmentsPositionsChangedSignal> _segmentsPositionsChanged{this};

    std::shared_ptr<TeaserContext> _context;
    std::shared_ptr<shell::DefaultMenuCloseOnlyContext> _popupContext;
};

} // namespace quayvale::playfield
