/*
 * Keeps one overlay of teaser buttons in step with the teasers that are on the playfield. A signal
 * about moved segments makes the mediator compare the registered views with the items of a shared
 * context. The overlay holds that same context and places each item on the screen at every model
 * update. A click travels from the item's event to the mediator, which opens a popup whose context
 * serves for each opening.
 */
#include "playfield/teaser/teaser_mediator.h"

#include "engine/assets/registry.h"
#include "playfield/camera/camera.h"
#include "playfield/teaser/teaser_view.h"
#include "shell/gui/gui_parameters.h"
#include "shell/gui/shared_contexts.h"
#include "shell/gui/view_registry.h"

namespace quayvale::playfield {

// Ties one button to one teaser view. The view also serves as the item's key when the list is
// brought up to date.
struct TeaserItemContext final : BindingContext {
    Handle<ITeaserView> TeaserView;
    Property<Vec2> ScreenPosition{this, "ScreenPosition"};

    Event<> TeaserClicked;
    Operation OnTeaserClicked{this, "OnTeaserClicked", TeaserClicked};
};

struct TeaserContext final : BindingContext {
    Collection<std::shared_ptr<TeaserItemContext>> TeaserItemContexts{this, "TeaserItemContexts"};
};

namespace {

constexpr const char* TeaserOverlayPath = "OverlayPrefabs/TeaserOverlayMV";
constexpr const char* TeaserPopupPath = "PopupPrefabs/TeaserPopupMV";

/// Keeps each teaser's button over it.
class TeaserOverlay final : public shell::OverlayMV {
public:
    // The context has to be a `TeaserContext`, because `ModelUpdate` uses the result of the cast
    // without testing it.
    void Initialize(const ContextPtr& context) override {
        _context = std::dynamic_pointer_cast<TeaserContext>(context);
        SetContext(context);
    }

    // The position is worked out anew at each update, so a button stays over its icon while the
    // camera moves and no signal is sent.
    void ModelUpdate(float /*deltaTime*/) override {
        for (const auto& item : _context->TeaserItemContexts) {
            item->ScreenPosition = _camera->WorldToScreenSpace(item->TeaserView->IconPosition());
        }
    }

private:
    Inject<ICameraTransformationProvider> _camera{this};
    std::shared_ptr<TeaserContext> _context;
};

const ComponentType<TeaserOverlay> teaserOverlayType;

} // namespace

void TeaserMediator::PostConstruct() {
    // Both contexts must exist before the calls below, which subscribe to the one and hand the
    // other to the overlay. The item list starts empty and is first filled when the signal
    // arrives.
    _context = std::make_shared<TeaserContext>();
    _popupContext = std::make_shared<shell::DefaultMenuCloseOnlyContext>();
    _popupContext->Closed.Subscribe(this, [this] { _closeMenu->Dispatch(_popupContext); });
    _segmentsPositionsChanged->AddListener(this, &TeaserMediator::UpdateContext);
    _createOverlay->Dispatch(shell::MakeOverlay<TeaserOverlay>(_context, TeaserOverlayPath));
}

void TeaserMediator::UpdateContext() {
    std::vector<ITeaserView*> showing = _viewRegistry->GetViews<ITeaserView>().ToVector();
    std::erase_if(showing, [](const ITeaserView* view) { return !view->ShowOverlay(); });

    auto& items = _context->TeaserItemContexts;
    for (ITeaserView* view : showing) {
        // Items are matched by the view's identity, so a signal that comes again adds no second
        // button for the same teaser.
        const bool hasButton =
            std::ranges::any_of(items, [view](const auto& item) { return item->TeaserView == view; });
        if (!hasButton) {
            const auto item = std::make_shared<TeaserItemContext>();
            item->TeaserView = view;
            item->TeaserClicked.Subscribe(this, &TeaserMediator::OpenPopup);
            items.Add(item);
        }
    }
    // A site that is gone, or no longer shows its button, takes its button along.
    for (int index = items.Count() - 1; index >= 0; --index) {
        // Going backwards keeps the indices still to be visited valid. With three items, removing
        // index 1 moves the last one down to 1, but that one has been checked already.
        const auto item = items[index];
        if (std::ranges::find(showing, item->TeaserView.Get()) == showing.end()) {
            items.Remove(item);
        }
    }
}

void TeaserMediator::OpenPopup() {
    _createMenu->Dispatch(shell::MakeMenu<shell::DefaultMenuMV>(_popupContext, TeaserPopupPath));
}

} // namespace quayvale::playfield
