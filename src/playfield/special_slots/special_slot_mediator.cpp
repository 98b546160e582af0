/*
 * Passes events between the special trucks, their views and the building sites. Initialize pairs
 * model and view by position; after that a signal names a model, and FindPair picks its pair or
 * finds none if the truck belongs to another segment. Taps go the other way, from a view to the
 * popup and upgrade signals. Tutorial steps hang signs over the sites until a later step or a
 * purchase stops them for good.
 */
#include "playfield/special_slots/special_slot_mediator.h"

#include "cargo/core/cargo_view.h"
#include "engine/assets/registry.h"
#include "playfield/special_slots/construction_slot_behaviour.h"
#include "playfield/special_slots/special_slot.h"
#include "playfield/special_slots/special_slot_view.h"
#include "shell/gui/gui_parameters.h"
#include "shell/gui/popups.h"
#include "shell/gui/shared_contexts.h"

#include <fmt/format.h>

namespace quayvale::playfield {
namespace {

const ComponentType<SpecialSlotMediator> specialSlotMediatorType;

constexpr const char* OverviewPopupPath = "PopupPrefabs/SpecialTruckOverviewScreenMV";
constexpr std::string_view SignCanvasName = "UnlockButtonOverlayMV";

} // namespace

void SpecialSlotMediator::ViewConstructionPair::Describe(Fields& fields) {
    fields.Required("construction", construction);
    fields.Required("view", view);
}

void SpecialSlotMediator::Describe(Fields& fields) {
    fields("pairs", _pairs);
}

void SpecialSlotMediator::PostConstruct() {
    _dragStateChanged->AddListener(this, &SpecialSlotMediator::OnDragStateChanged);
    _boostStarted->AddListener(this, [this](const ISpecialSlotModel* model) { SetSiren(model, true); });
    _boostEnded->AddListener(this, [this](const ISpecialSlotModel* model) { SetSiren(model, false); });
    _unlocked->AddListener(this, &SpecialSlotMediator::OnUnlocked);
    _cargoDropped->AddListener(this, &SpecialSlotMediator::OnCargoDropped);
    _tutorialStateChanged->AddListener(this, &SpecialSlotMediator::OnTutorialStateChanged);
}

void SpecialSlotMediator::Initialize(ISpecialSlotController& controller) {
    const auto models = controller.Models();
    // Pairs are matched by index, so the counts must agree. The check comes before the first view
    // is attached, so a mismatch leaves none of them half set up.
    if (models.size() != _pairs.size()) {
        throw std::invalid_argument(fmt::format("SpecialSlotMediator: the segment has {} special slots, but {} views",
                                                models.size(), _pairs.size()));
    }
    for (std::size_t i = 0; i < models.size(); ++i) {
        _pairs[i].view->AttachTo(*models[i]);
        _pairs[i].view->Interacted.Subscribe(this, &SpecialSlotMediator::OnTapped);
        // The site shows just while the truck is unbought; AttachTo hides or shows the truck's
        // body by the same flag.
        _pairs[i].construction->Object().SetActive(!models[i]->IsUnlocked());
    }
}

// The result points into _pairs and is valid as long as that list is not changed.
const SpecialSlotMediator::ViewConstructionPair* SpecialSlotMediator::FindPair(const ISpecialSlotModel* model) const {
    const auto found = std::ranges::find_if(_pairs, [model](const auto& pair) { return pair.view->Shows(model); });
    return found != _pairs.end() ? &*found : nullptr;
}

// The upgrade group holds each bought truck of the segment that can be upgraded, not just the
// tapped one. With such a truck, the first tap opens the overview popup and also dispatches the
// group, and later taps dispatch the group alone. With an empty group, each tap opens the popup.
void SpecialSlotMediator::OnTapped(SpecialSlotView* tapped) {
    std::vector<economy::IUpgradableEntity*> group;
    for (const ViewConstructionPair& pair : _pairs) {
        if (pair.view->IsUnlocked() && pair.view->Model().CanBeUpgraded()) {
            group.push_back(&pair.view->Model().UpgradableData());
        }
    }
    // The exchange sets the flag and returns its old value, so reading and marking the first tap
    // are one step.
    const bool isFirstTap = !std::exchange(_tutorialState->IsSpecialSlotTutorialPopupShown, true);
    if (isFirstTap || group.empty()) {
        const auto context = std::make_shared<shell::PopupClosableContext>();
        _createPopup->Dispatch(shell::MakePopup<shell::PopupClosableMV>(context, OverviewPopupPath));
    }
    if (!group.empty()) {
        _groupInteracted->Dispatch(&tapped->Model().UpgradableData(), group);
    }
}

void SpecialSlotMediator::OnDragStateChanged(IDraggableObject* dragged) {
    const auto* cargoView = dynamic_cast<const cargo::CargoView*>(dragged);
    // Ordinary cargo leaves the trucks as they are. Anything that is not a cargo view, null
    // included, casts to null and goes on to dim them.
    if (cargoView != nullptr && !cargoView->Model()->IsSpecial()) {
        return;
    }
    for (const ViewConstructionPair& pair : _pairs) {
        pair.view->SetIsActive(cargoView != nullptr && cargoView->IsDragged());
    }
}

void SpecialSlotMediator::OnUnlocked(const ISpecialSlotModel* model) {
    if (const ViewConstructionPair* pair = FindPair(model)) {
        StopConstructionSigns();
        // The site goes at once, while the truck's body stays hidden until its arrival animation
        // reports that it starts moving.
        pair->construction->Object().SetActive(false);
        pair->view->TriggerArrival();
    }
}

void SpecialSlotMediator::OnCargoDropped(const ISpecialSlotModel* model) {
    if (const ViewConstructionPair* pair = FindPair(model)) {
        pair->view->TriggerDelivery();
    }
}

void SpecialSlotMediator::SetSiren(const ISpecialSlotModel* model, bool enabled) {
    if (const ViewConstructionPair* pair = FindPair(model)) {
        pair->view->SetSirenEnabled(enabled);
    }
}

void SpecialSlotMediator::OnTutorialStateChanged(state::TutorialState step) {
    // Earlier steps may come more than once: a site that has its sign, or whose object is
    // inactive, ignores the call. If the canvas is not found, nothing happens and the next step
    // tries again.
    if (step >= state::TutorialState::SpecialTrucks) {
        StopConstructionSigns();
    } else if (SceneObject* canvas = _contextView->FindDescendant(SignCanvasName)) {
        for (const ViewConstructionPair& pair : _pairs) {
            pair.construction->Initialize(*canvas, *_camera);
        }
    }
}

// The static call reaches the sites of other segments too, while just this mediator stops
// listening. Another one may still call Initialize on its sites, which then return early because
// they are stopped.
void SpecialSlotMediator::StopConstructionSigns() {
    ConstructionSlotBehaviour::StopAllSigns();
    _tutorialStateChanged->RemoveListener(this, &SpecialSlotMediator::OnTutorialStateChanged);
}

} // namespace quayvale::playfield
