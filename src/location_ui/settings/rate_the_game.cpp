/*
 * Opens a menu that asks for a rating when the unlock of a suitable segment is signalled. A single
 * mediator, created at launch, hands the same context to each menu it opens. The buttons raise
 * events on that context, which lead back to the mediator, and the close signal names the menu by
 * it.
 */
#include "location_ui/location_ui_compositions.h"
#include "location_ui/mediator.h"
#include "playfield/segments/segment.h"
#include "playfield/segments/segment_signals.h"
#include "shell/app/app_signals.h"
#include "shell/gui/gui_parameters.h"
#include "shell/gui/gui_signals.h"
#include "shell/gui/screens.h"
#include "shell/gui/shared_contexts.h"
#include "state/model/enumerations.h"
#include "state/model/feature_states.h"

namespace quayvale::location_ui {

namespace {

struct RateTheGameContext final : shell::DefaultMenuCloseOnlyContext {
    Event<> RateSelected;
    Operation Rate{this, "Rate", RateSelected};
};

/// Of the truck yards only the second is an occasion, and no station is.
bool IsOccasionToAsk(const playfield::ISegment& segment) {
    // Index 1 is the second yard, so unlocking yard 0 or yard 2 asks nothing. A segment that is
    // neither trucks nor trains is an occasion at any index.
    if (segment.SegmentType() == state::SegmentType::Trucks) {
        return segment.Index() == 1;
    }
    return segment.SegmentType() != state::SegmentType::Trains;
}

/// Asks for a rating when the player opens a new segment, until the store page has been visited once.
class RateTheGameMediator final : public Mediator {
public:
    void PostConstruct() override {
        Forward(_context->RateSelected, *_openStorePage);
        _context->RateSelected.Subscribe(this, &RateTheGameMediator::Close);
        _context->Closed.Subscribe(this, &RateTheGameMediator::Close);
        _unlockSegment->AddListener(this, &RateTheGameMediator::OnUnlockRequested);
    }

private:
    void OnUnlockRequested(playfield::ISegment* segment) {
        // The flag is read at each unlock and not kept from launch, so a visit to the store page
        // made in between already counts.
        if (IsOccasionToAsk(*segment) && !_analyticState->StorePageVisited) {
            _createMenu->Dispatch(shell::MakeMenu<shell::DefaultMenuMV>(_context, "PopupPrefabs/RateUsScreenMV"));
        }
    }

    void Close() { _closeMenu->Dispatch(_context); }

    Inject<state::IAnalyticState> _analyticState{this};
    Inject<playfield::UnlockSegmentSignal> _unlockSegment{this};
    Inject<shell::CreateMenuSignal> _createMenu{this};
    Inject<shell::CloseMenuSignal> _closeMenu{this};
    Inject<shell::OpenStorePageSignal> _openStorePage{this};
    std::shared_ptr<RateTheGameContext> _context = std::make_shared<RateTheGameContext>();
};

} // namespace

void RateTheGameComposition::Compose() {
    Bind<RateTheGameMediator>().ToSingleton().InstantiateOnLaunch();
}

} // namespace quayvale::location_ui
