/*
 * Keeps the list of padlock contexts in step with a location's offers. `Refresh` drops the entries
 * whose condition is no longer shown, adds the new ones, updates them all and then switches the
 * pointer. Between refreshes a change of progress rewrites only the counts, and a change of
 * language only the descriptions. When a padlock's animation has ended, its context's event comes
 * back here and the unlock signal goes out for its segment.
 */
#include "location_ui/overlays/lock_overlay_mediator.h"

#include "shell/gui/gui_parameters.h"
#include "shell/gui/screens.h"
#include "state/offers/offer.h"

namespace quayvale::location_ui {

namespace {

// Null when the provider is not a segment. `RequirementsToShow` leaves such conditions out, which
// is why later callers use the result unchecked.
playfield::ISegment* SegmentOf(const state::IUnlockRequirements& requirement) {
    return dynamic_cast<playfield::ISegment*>(requirement.OfferProvider());
}

void ShowCount(LockItemContext& item) {
    const std::shared_ptr<state::Progression>& progress = item.UnlockRequirements->Progress();
    if (!progress) {
        return;
    }
    item.ProgressString = fmt::format("{}/{}", progress->CurrentValue(), progress->TargetValue);
    // A reputation condition shows its reason from the start, an item count only once something is
    // collected: 0/5 stays hidden, 1/5 is shown. A custom condition shows its description instead.
    item.IsReasonShown =
        (item.IsReputationRequirement || progress->CurrentValue() > 0) && !item.IsCustomRequirementsShown;
}

} // namespace

void LockOverlayMediator::PostConstruct() {
    // The overlay is handed the same context object that `Refresh` edits, so changes to the list
    // reach it without another signal.
    _createOverlay->Dispatch(shell::MakeOverlay<shell::OverlayMV>(_context, "OverlayPrefabs/LockOverlayMV"));
    _pointer->Initialize();
    _segmentsArranged->AddListener(this, &LockOverlayMediator::Refresh);
    _rewardCollected->AddListener(this, &LockOverlayMediator::Refresh);
    _localization->LanguageChanged().Subscribe(this, &LockOverlayMediator::RefreshDescriptions);
}

void LockOverlayMediator::Update(float deltaTime) {
    _pointer->Update(deltaTime);
}

void LockOverlayMediator::Refresh() {
    const std::vector<Requirement> shown = RequirementsToShow();
    auto& items = _context->LockItemContexts;
    // Entries are matched by the identity of their condition. One that is still shown keeps its
    // context, and with it `IsClicked` and the padlock on screen.
    std::erase_if(items,
                  [&](const auto& item) { return std::ranges::find(shown, item->UnlockRequirements) == shown.end(); });
    for (const Requirement& requirement : shown) {
        if (std::ranges::find(items, requirement, &LockItemContext::UnlockRequirements) == items.end()) {
            items.push_back(CreateItemContext(requirement));
        }
    }
    for (const auto& item : items) {
        RefreshItem(*item);
    }
    SwitchPointer();
}

/// Of each offer only the first condition that has a progress is shown.
auto LockOverlayMediator::RequirementsToShow() const -> std::vector<Requirement> {
    std::vector<Requirement> shown;
    for (const std::shared_ptr<state::IOffer>& offer : _offers->Offers()) {
        const auto& requirements = offer->ViewRequirements();
        // The progress found here is what `CreateItemContext` and `RefreshItem` dereference
        // without a check.
        const auto first =
            std::ranges::find_if(requirements, [](const Requirement& each) { return each->Progress() != nullptr; });
        if (first == requirements.end()) {
            continue;
        }
        // An unlocked segment may leave its conditions on its first offer.
        if (const playfield::ISegment* segment = SegmentOf(**first); segment != nullptr && segment->IsLocked()) {
            shown.push_back(*first);
        }
    }
    return shown;
}

std::shared_ptr<LockItemContext> LockOverlayMediator::CreateItemContext(const Requirement& requirement) {
    auto item = std::make_shared<LockItemContext>();
    const std::string id = requirement->RequirementId();
    item->UnlockRequirements = requirement;
    item->IsReputationRequirement = requirement->Kind() == state::OfferRequirementTypes::ReputationRequirements;
    // A condition that was already met when the location started has nothing to count.
    const bool countsItems = !item->IsReputationRequirement && !requirement->Progress()->ProgressionType.empty();
    // With an id and a target of 1, the description says it all; a target of 5 is counted instead.
    // A reputation condition is neither.
    item->IsCustomRequirementsShown = countsItems && !id.empty() && requirement->Progress()->TargetValue == 1;
    item->IsItemCountRequirement = countsItems && !item->IsCustomRequirementsShown;
    if (item->IsItemCountRequirement && !id.empty()) {
        item->LockReasonSprite = _icons->LoadLockedItemSprite(id);
    }
    item->ReputationString = _localization->GetText(id);
    item->LockButtonFinishedAnimation.Subscribe(this, &LockOverlayMediator::OnLockOpened);
    return item;
}

void LockOverlayMediator::RefreshItem(LockItemContext& item) {
    // An arrangement may give a condition another progress to follow.
    auto& progressChanged = item.UnlockRequirements->Progress()->ProgressionChanged;
    // Taken off first, because every refresh passes here and the handler would otherwise be
    // subscribed again each time.
    progressChanged.Unsubscribe(this, &LockOverlayMediator::RefreshCounts);
    progressChanged.Subscribe(this, &LockOverlayMediator::RefreshCounts);
    ShowCount(item);
    item.IsButtonActive = SegmentOf(*item.UnlockRequirements)->IsUnLockable();
}

void LockOverlayMediator::RefreshCounts() {
    // The handler is not told which progress changed, so all counts are written anew.
    for (const auto& item : _context->LockItemContexts) {
        ShowCount(*item);
    }
}

void LockOverlayMediator::RefreshDescriptions() {
    for (const auto& item : _context->LockItemContexts) {
        item->ReputationString = _localization->GetText(item->UnlockRequirements->RequirementId());
    }
}

void LockOverlayMediator::SwitchPointer() {
    // The pointer is called only when this differs from its own state, so repeated refreshes with
    // a lock still active do not enable it again.
    const bool hasActiveLock =
        std::ranges::any_of(_context->LockItemContexts, [](const auto& item) { return item->IsButtonActive(); });
    if (hasActiveLock && !_pointer->Enabled()) {
        _pointer->OnEnabled();
    } else if (!hasActiveLock && _pointer->Enabled()) {
        _pointer->OnDisabled();
    }
}

void LockOverlayMediator::OnLockOpened(const Requirement& requirement) {
    _unlockSegment->Dispatch(SegmentOf(*requirement));
}

} // namespace quayvale::location_ui
