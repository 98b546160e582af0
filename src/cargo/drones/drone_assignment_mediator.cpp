/*
 * Connects the assignment screen to the stock and the catalogue. A tap on a drone selects its
 * slot, fills the one context that serves every opening, and opens the menu on it. Choosing a card
 * or fusing only dispatches a signal; the context is filled again right after, so it shows what
 * the signal's listeners have changed by then. The selected slot is the state that the methods
 * share, and closing the screen clears it.
 */
#include "cargo/drones/drone_assignment_mediator.h"

#include "cargo/drones/drone.h"
#include "cargo/drones/drone_assignment_screen.h"
#include "cargo/drones/drone_inventory.h"
#include "cargo/drones/drone_inventory_configuration.h"
#include "engine/assets/resources.h"
#include "shell/gui/gui_parameters.h"
#include "shell/gui/popups.h"
#include "state/localization/localized_text.h"

#include <fmt/format.h>

namespace quayvale::cargo {
namespace {

using state::DroneIdentity;

constexpr const char* MenuPath = "MenuPrefabs/DroneAssignmentMV";
constexpr const char* ReassignPopupPath = "PopupPrefabs/DroneReassignPopupMV";

const Sprite* PictureOf(const std::string& viewName) {
    return Resources::LoadSprite("GUI/Illustrations/" + viewName);
}

} // namespace

void DroneAssignmentMediator::PostConstruct() {
    // The context has to exist before the listeners are added, since both of them hand it to a
    // menu.
    _context = std::make_shared<DroneAssignmentContext>();
    _context->CloseSelected.Subscribe(this, &DroneAssignmentMediator::CloseAssignmentScreen);
    _context->FuseSelected.Subscribe(this, &DroneAssignmentMediator::OnFuseSelected);
    _droneInteracted->AddListener(this, &DroneAssignmentMediator::OpenAssignmentScreen);
    _locationActivated->AddListener(this, &DroneAssignmentMediator::WarmUpDroneAssignmentScreen);
}

void DroneAssignmentMediator::OpenAssignmentScreen(IDroneModel* drone) {
    // The slot is set first, because UpdateContext does nothing without one and the menu would
    // open on old contents.
    _selectedDrone = drone;
    UpdateContext();
    _createMenu->Dispatch(shell::MakeMenu<DroneAssignmentMV>(_context, MenuPath));
}

void DroneAssignmentMediator::CloseAssignmentScreen() {
    _closeMenu->Dispatch(_context);
    // A reassign question may still be open at this point. Accepting it then has no effect,
    // because Assign checks for a slot.
    _selectedDrone = nullptr;
}

void DroneAssignmentMediator::WarmUpDroneAssignmentScreen() {
    _selectedDrone = nullptr;
    _preInitializeMenu->Dispatch(shell::MakeMenu<DroneAssignmentMV>(_context, MenuPath), _context);
}

void DroneAssignmentMediator::UpdateContext() {
    if (!_selectedDrone) {
        return;
    }
    UpdateAssignedDrone();

    const auto saved = _inventory->DroneIdsInStock();
    std::vector<DroneIdentity> stock(saved.begin(), saved.end());
    // Drones of a kind that the catalogue does not list get no card.
    std::erase_if(stock,
                  [this](const DroneIdentity& drone) { return !_catalogue->DroneIdIndexMap(drone.ConfigurationId()); });
    // Ids are compared as text, highest first. The sort is stable, so drones of one kind stay
    // oldest first, as the stock has them: A1, B1, A1 becomes B1 and then both A1 in their old
    // order.
    std::ranges::stable_sort(stock, std::greater(), &DroneIdentity::ConfigurationId);

    const std::vector<DroneIdentity> freeDrones = _inventory->DroneIdsAvailableToAssign();
    // The first card stands for no drone of the stock. It has a default identity and counts as
    // free, so choosing it never leads to the reassign question.
    std::vector cards{MakeCard({}, true)};
    for (const DroneIdentity& drone : stock) {
        cards.push_back(MakeCard(drone, std::ranges::count(freeDrones, drone) > 0));
    }
    _context->DronesInStock.Assign(std::move(cards));
    // Either pair is enough to enable fusing: the slot's own drone with a free partner, or two
    // free drones.
    _context->ReadyToFuse = _inventory->AssignedDroneCanBeFused(*_selectedDrone) || _inventory->IsReadyToFuse();
}

void DroneAssignmentMediator::UpdateAssignedDrone() {
    const std::string& kind = _selectedDrone->Identity().ConfigurationId();
    _context->AssignedDroneId = kind;
    const std::optional<int> ownRow = _catalogue->DroneIdIndexMap(kind);
    // A slot whose kind is not listed is described by the default row, while AssignedDroneId keeps
    // the slot's own id.
    const std::optional<int> row = ownRow ? ownRow : _catalogue->DroneIdIndexMap(DroneIdentity::DefaultConfgirationId);
    if (!row) {
        return;
    }
    std::string description = _localization->GetText(_catalogue->DroneDescriptionLocaKey[*row]);
    const std::string& abilityKey = _catalogue->DroneSpecialAbilityLocaKey[*row];
    // The text found here is not used; the call only tells whether the kind has an ability line.
    // Parameters of 5 and 25 go into that line as 5 and 0.25.
    if (std::string format; _localization->TryGet(abilityKey, format)) {
        // The second parameter is a percent, which the text writes as a share, as the game writes a percent.
        const std::string ability = state::FormatLocalized(
            *_localization, abilityKey,
            {_catalogue->DroneSpecialAbilityParameter1[*row], _catalogue->DroneSpecialAbilityParameter2[*row] / 100.0});
        description += fmt::format("\n<color=#E2BA36>{}</color>", ability);
    }
    _context->AssignedDroneName = _localization->GetText(_catalogue->DroneNameLocaKey[*row]);
    _context->AssignedDroneDescription = description;
    _context->AssignedDronePicture = PictureOf(_catalogue->DroneViewName[*row]);
    _context->AssignedDroneStars = _catalogue->DroneStars[*row];
}

std::shared_ptr<DroneInventoryItemContext> DroneAssignmentMediator::MakeCard(const DroneIdentity& identity,
                                                                             bool isFree) {
    // The row is missing for the card without a drone, which then gets no picture and no stars.
    const std::optional<int> row = _catalogue->DroneIdIndexMap(identity.ConfigurationId());
    const auto card = std::make_shared<DroneInventoryItemContext>();
    card->DroneIdentity = identity;
    card->DroneId = identity.ConfigurationId();
    card->Picture = row ? PictureOf(_catalogue->DroneViewName[*row]) : nullptr;
    card->Stars = row ? _catalogue->DroneStars[*row] : 0;
    card->Assigned = _selectedDrone->Identity() == identity;
    // The drone in the edited slot is not free either, so it has to be told apart from those that
    // other segments carry.
    card->IsUsedByOthers = !isFree && !card->Assigned;
    // The card's own event holds this handler, so capturing a shared pointer would keep the card
    // alive for good.
    card->AssignSelected.Subscribe(this, [this, chosen = card.get()] { OnAssignSelected(*chosen); });
    return card;
}

void DroneAssignmentMediator::OnAssignSelected(const DroneInventoryItemContext& card) {
    if (!_selectedDrone || card.Assigned) {
        return;
    }
    // A copy, because assigning replaces the cards.
    const DroneIdentity identity = card.DroneIdentity;
    if (card.IsUsedByOthers) {
        AskToReassign(identity);
    } else {
        Assign(identity);
    }
}

void DroneAssignmentMediator::AskToReassign(const DroneIdentity& identity) {
    const auto question = std::make_shared<DronePopupReassigningContext>();
    // The identity is captured by value, because the card may be gone when the answer comes. The
    // popup is a plain pointer for the same reason as in MakeCard.
    question->Accepted.Subscribe(this, [this, identity, popup = question.get()] {
        Assign(identity);
        popup->Close();
    });
    _createPopup->Dispatch(shell::MakePopup<shell::PopupClosableMV>(question, ReassignPopupPath));
}

void DroneAssignmentMediator::Assign(const DroneIdentity& identity) {
    if (_selectedDrone) {
        _assignDrone->Dispatch(_selectedDrone.Get(), identity);
        UpdateContext();
    }
}

void DroneAssignmentMediator::OnFuseSelected() {
    _autoFuse->Dispatch(_selectedDrone.Get());
    UpdateContext();
}

} // namespace quayvale::cargo
