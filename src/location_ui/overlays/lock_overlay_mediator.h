#pragma once

#include "economy/reputation/reputation_signals.h"
#include "location_ui/overlays/lock_contexts.h"
#include "playfield/segments/segment_controller.h"
#include "playfield/segments/segment_signals.h"
#include "shell/gui/gui_signals.h"
#include "shell/icons/icon_provider.h"
#include "state/localization/localization.h"
#include "state/offers/offer_provider.h"
#include "state/offers/unlock_requirements.h"
#include "tutorial/core/tutorial.h"

namespace quayvale::location_ui {

/// Hangs a padlock over every locked segment that has a condition to show, and asks for the segment once the player has
/// opened it. Counts follow the game at once, but a padlock turns active only when the row is arranged or a reputation
/// reward is collected.
class LockOverlayMediator final : public ILockOverlay, public Injectable {
public:
    void PostConstruct() override;
    void Update(float deltaTime) override;

    const LockOverlayContext& Context() const override { return *_context; }

private:
    using Requirement = std::shared_ptr<state::IUnlockRequirements>;

    void Refresh();
    std::vector<Requirement> RequirementsToShow() const;
    std::shared_ptr<LockItemContext> CreateItemContext(const Requirement& requirement);
    void RefreshItem(LockItemContext& item);
    void RefreshCounts();
    void RefreshDescriptions();
    void SwitchPointer();
    void OnLockOpened(const Requirement& requirement);

    // First, because the pointer reads it, and each of the two may be handed the other before it is complete.
    std::shared_ptr<LockOverlayContext> _context = std::make_shared<LockOverlayContext>();
    Inject<state::IOfferProvider> _offers{this, playfield::LocationOfferProvider};
    Inject<shell::IIconProvider> _icons{this};
    Inject<state::ILocalizationController> _localization{this};
    Inject<economy::ReputationRewardCollectedSignal> _rewardCollected{this};
    Inject<shell::CreateOverlaySignal> _createOverlay{this};
    Inject<playfield::SegmentsArrangedSignal> _segmentsArranged{this};
    Inject<playfield::UnlockSegmentSignal> _unlockSegment{this};
    Inject<tutorial::IUnlockPointerOverlayProcessor> _pointer{this};
};

} // namespace quayvale::location_ui
