/*
 * Routes location-wide signals about dragging, purchases, deliveries, boosts and the tutorial to
 * the trucks and building sites of one segment. The template supplies the pairs, and Initialize
 * joins them by position to the controller's models.
 */
#pragma once

#include "economy/upgrades/upgrade_signals.h"
#include "framework/mvc/context_signals.h"
#include "framework/mvc/view.h"
#include "playfield/interaction/interaction_signals.h"
#include "playfield/special_slots/special_slot_signals.h"
#include "shell/gui/gui_signals.h"
#include "state/model/feature_states.h"
#include "tutorial/core/tutorial_signals.h"

namespace quayvale::playfield {

class ConstructionSlotBehaviour;
class ICameraTransformationProvider;
class ISpecialSlotController;
class SpecialSlotView;

/// Ties the special trucks of one segment to their views. It hears the signals of the whole location, and acts on
/// those about its own trucks.
class SpecialSlotMediator final : public View {
public:
    void Describe(Fields& fields) override;
    void PostConstruct() override;

    /// Throws unless the template has a view for each truck.
    void Initialize(ISpecialSlotController& controller);

private:
    // One place in the segment: the site shown before the purchase and the truck shown after it.
    struct ViewConstructionPair {
        void Describe(Fields& fields);

        Handle<ConstructionSlotBehaviour> construction;
        Handle<SpecialSlotView> view;
    };

    // Null if no pair shows this model, which is normal for a signal from another segment; the
    // handlers then do nothing.
    const ViewConstructionPair* FindPair(const ISpecialSlotModel* model) const;
    void OnTapped(SpecialSlotView* tapped);
    void OnDragStateChanged(IDraggableObject* dragged);
    void OnUnlocked(const ISpecialSlotModel* model);
    void OnCargoDropped(const ISpecialSlotModel* model);
    void SetSiren(const ISpecialSlotModel* model, bool enabled);
    void OnTutorialStateChanged(state::TutorialState step);
    void StopConstructionSigns();

    // The building sites keep its address to place their signs, so it has to live as long as they
    // draw them.
    Inject<ICameraTransformationProvider> _camera{this};
    Inject<SceneObject> _contextView{this, ContextKeys::CONTEXT_VIEW};
    // Remembers whether the overview popup has been shown; OnTapped sets it.
    Inject<state::ITutorialPersistentState> _tutorialState{this};
    Inject<DragStateChangedSignal> _dragStateChanged{this};
    Inject<SpecialCargoDroppedSignal> _cargoDropped{this};
    Inject<SpecialSlotBoostStartedSignal> _boostStarted{this};
    Inject<SpecialSlotBoostEndedSignal> _boostEnded{this};
    Inject<SpecialSlotUnlockedSignal> _unlocked{this};
    // Heard until the signs are stopped, then dropped by StopConstructionSigns.
    Inject<tutorial::TutorialStateChangedSignal> _tutorialStateChanged{this};
    Inject<economy::EntityGroupInteractedSignal> _groupInteracted{this};
    Inject<shell::CreatePopupSignal> _createPopup{this};

    // In the order of the controller's models, as Initialize matches them by index.
    std::vector<ViewConstructionPair> _pairs;
};

} // namespace quayvale::playfield
