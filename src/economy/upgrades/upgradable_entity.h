#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/ticks.h"

#include <memory>
#include <span>
#include <string>

namespace quayvale::state {
class IOffer;
} // namespace quayvale::state

namespace quayvale::playfield {
class EntityLevelModel;
class IInteractable;
struct UpdateItemParam;
} // namespace quayvale::playfield

namespace quayvale::economy {

class TimeAddEntry;

/// The card that the upgrade screen shows of a truck, train, crane, conveyor, storage or special slot.
/// The defaults are those of an entity that is never locked and works for no company.
class IUpgradableEntity : public virtual Trackable {
public:
    /// Empty if there is no level to buy.
    virtual std::shared_ptr<state::IOffer> UpgradeOffer() const = 0;
    /// The kind of entity. It selects the title and the preview picture.
    virtual std::string EntityId() const = 0;
    /// The stat rows, in the order they are shown.
    virtual std::span<const playfield::UpdateItemParam> UpgradeProperties() const = 0;
    virtual const playfield::EntityLevelModel& LevelModel() const = 0;

    virtual bool IsUnlocked() const { return true; }
    /// Whether the entity earns reputation at its present level.
    virtual bool IsCompanyStickerShown() const { return false; }
    virtual std::string CompanyType() const { return {}; }
    virtual int ReputationActivationLevelIndex() const { return -1; }
    virtual bool HasReachedReputationActivation() const { return false; }
    /// Whether upgrades can make the entity earn reputation.
    virtual bool HasReputationActivation() const { return false; }
};

/// The card of a crane, which may run on operating time that the player buys.
class ITimedUpgradableEntity : public IUpgradableEntity {
public:
    virtual bool IsUsingRemainingTime() const = 0;
    virtual Ticks CurrentRemainingTime() const = 0;
    virtual Ticks MaxRemainingTime() const = 0;
    /// One row for each way of buying time, each with its present offer.
    virtual std::span<const std::shared_ptr<TimeAddEntry>> TimeAddEntries() const = 0;
};

/// A scene view over which an arrow floats while its next upgrade can be bought. It is found in the view registry.
class IUpgradableEntityView : public virtual Trackable {
public:
    /// What a tap on the arrow interacts with.
    virtual playfield::IInteractable* Entity() = 0;
    virtual bool IsUnlocked() const = 0;
    virtual bool IsLevelMaxed() const = 0;
    virtual std::shared_ptr<state::IOffer> UpgradeOffer() const = 0;
    virtual Vec3 UpgradeOverlayWorldSpacePosition() const = 0;
};

} // namespace quayvale::economy
