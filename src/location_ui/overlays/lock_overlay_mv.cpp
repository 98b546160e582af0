/*
 * Turns the shared list of padlock contexts into padlocks on screen. In every frame it first
 * creates those that are missing, then places and advances each one, and last destroys those that
 * have finished or whose entry has left the list. A finished padlock raises its context's event in
 * that same frame, before it is destroyed. `Initialize` has to supply the context before the first
 * `ModelUpdate`.
 */
#include "engine/assets/registry.h"
#include "engine/assets/template.h"
#include "location_ui/overlays/lock_contexts.h"
#include "location_ui/overlays/lock_item_mv.h"
#include "location_ui/queries.h"
#include "playfield/camera/camera.h"
#include "playfield/segments/segment.h"
#include "playfield/segments/segment_mediator.h"
#include "shell/gui/screens.h"

namespace quayvale::location_ui {

namespace {

/// Keeps a padlock on screen for every entry of its context, over the entry's segment.
/// One that was opened does not come back, even while its entry stays.
class LockOverlayMV final : public shell::OverlayMV {
public:
    void Describe(Fields& fields) override { fields.Required("lockItem", _itemTemplate); }
    void Initialize(const ContextPtr& context) override {
        _context = std::dynamic_pointer_cast<LockOverlayContext>(context);
    }

    void ModelUpdate(float deltaTime) override {
        AddMissingPadlocks();
        for (const Padlock& padlock : _padlocks) {
            PlaceOver(padlock.item->Object(), padlock.segmentView->LockedItemPosition(), *_camera);
            padlock.item->ModelUpdate(deltaTime);
            if (padlock.item->HasFinished()) {
                // A handler may change the context's list at this point. The loop walks
                // `_padlocks` instead, whose shared pointers keep each context alive.
                padlock.context->OnLockButtonFinishedAnimation();
            }
        }
        // Removal waits until the loop above is over, since erasing within it would invalidate its
        // iterators. The predicate also destroys the object, which works because it is asked once
        // per element.
        std::erase_if(_padlocks, [this](const Padlock& padlock) {
            const auto& listed = _context->LockItemContexts;
            const bool isGone =
                padlock.item->HasFinished() || std::ranges::find(listed, padlock.context) == listed.end();
            if (isGone) {
                padlock.item->Object().Destroy();
            }
            return isGone;
        });
    }

private:
    struct Padlock {
        std::shared_ptr<LockItemContext> context;
        Handle<LockItemMV> item;
        Handle<playfield::ISegmentMediator> segmentView;
    };

    void AddMissingPadlocks() {
        for (const std::shared_ptr<LockItemContext>& context : _context->LockItemContexts) {
            // An entry can outlast its opened padlock until the next refresh, and the clicked flag
            // keeps a second one from appearing. An early tap sets the flag too, but that padlock
            // is still in `_padlocks`.
            if (context->IsClicked || std::ranges::find(_padlocks, context, &Padlock::context) != _padlocks.end()) {
                continue;
            }
            // An entry whose segment has no view yet is passed over and tried again in the next
            // frame.
            if (playfield::ISegmentMediator* segmentView = FindSegmentView(*context)) {
                auto& item = _itemTemplate->Instantiate<LockItemMV>(&Object());
                item.Initialize(context);
                _padlocks.push_back({context, &item, segmentView});
            }
        }
    }

    playfield::ISegmentMediator* FindSegmentView(const LockItemContext& context) const {
        for (playfield::ISegmentMediator* view : _location->SegmentMediators()) {
            if (view->SegmentModel() ==
                dynamic_cast<playfield::ISegment*>(context.UnlockRequirements->OfferProvider())) {
                return view;
            }
        }
        return nullptr;
    }

    Inject<playfield::ISegmentViews> _location{this};
    Inject<playfield::ICameraTransformationProvider> _camera{this};
    const Template* _itemTemplate = nullptr;
    std::shared_ptr<LockOverlayContext> _context;
    std::vector<Padlock> _padlocks;
};

const ComponentType<LockOverlayMV> lockOverlayType;

} // namespace

} // namespace quayvale::location_ui
