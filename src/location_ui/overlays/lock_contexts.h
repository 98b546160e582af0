#pragma once

#include "engine/assets/sprite.h"
#include "engine/binding/binding_context.h"
#include "state/offers/unlock_requirements.h"

namespace quayvale::location_ui {

/// The padlock of one locked segment.
struct LockItemContext final : BindingContext {
    void OnLockButtonFinishedAnimation() { LockButtonFinishedAnimation.Raise(UnlockRequirements); }

    std::shared_ptr<state::IUnlockRequirements> UnlockRequirements;
    /// True from the first tap on, whether or not that tap opened the lock.
    bool IsClicked = false;

    Property<bool> IsReputationRequirement{this, "IsReputationRequirement"};
    Property<bool> IsItemCountRequirement{this, "IsItemCountRequirement"};
    /// A condition of one step, whose description stands in place of a count.
    Property<bool> IsCustomRequirementsShown{this, "IsCustomRequirementsShown"};
    Property<bool> IsReasonShown{this, "IsReasonShown"};
    Property<std::string> ProgressString{this, "ProgressString"};
    /// The description, of any kind of condition.
    Property<std::string> ReputationString{this, "ReputationString"};
    /// The segment can be unlocked now.
    Property<bool> IsButtonActive{this, "IsButtonActive"};
    Property<const Sprite*> LockReasonSprite{this, "LockReasonSprite"};

    Event<> LockButtonClicked;
    Event<std::shared_ptr<state::IUnlockRequirements>> LockButtonFinishedAnimation;

    Operation OnLockButtonClicked{this, "OnLockButtonClicked", [this] {
                                      IsClicked = true;
                                      LockButtonClicked.Raise();
                                  }};
};

/// The padlocks of a location. The list changes in place, and the overlay reads it in every frame.
struct LockOverlayContext final : BindingContext {
    std::vector<std::shared_ptr<LockItemContext>> LockItemContexts;
};

/// The padlocks over a location's locked segments, as the frame and the tutorial's hand see them.
class ILockOverlay {
public:
    virtual ~ILockOverlay() = default;

    virtual const LockOverlayContext& Context() const = 0;
    /// Moves the hand that points at a padlock which can be opened.
    virtual void Update(float deltaTime) = 0;
};

} // namespace quayvale::location_ui
