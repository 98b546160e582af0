#pragma once

#include "cargo/core/cargo_fwd.h"
#include "economy/idle_gains/idle_gains_provider.h"
#include "state/offers/offer_provider.h"

#include <functional>

namespace quayvale::state {
class IOfferFactory;
struct CargoCraneStateCollection;
} // namespace quayvale::state

namespace quayvale::playfield {
class EntityLevelModel;
} // namespace quayvale::playfield

namespace quayvale::economy {
class IUpgradableEntity;
} // namespace quayvale::economy

namespace quayvale::cargo {

enum class CraneType;
struct CraneConfiguration;

/// One crane: bought once, then upgraded. A box crane works, and earns, only while it has operating time.
class ICraneModel : public state::IOfferProvider, public economy::IIdleGainsProvider {
public:
    virtual playfield::EntityLevelModel& LevelModel() = 0;
    virtual economy::IUpgradableEntity& UpgradableData() = 0;
    virtual const CraneConfiguration& Configuration() const = 0;
    virtual cargo::CraneType CraneType() const = 0;
    /// Whether it has been bought.
    virtual bool IsUnlock() const = 0;
    /// Whether it is shown at all.
    virtual bool IsEnabled() const = 0;
    /// What there is to buy: the crane itself or its next level. None at the last level.
    virtual std::shared_ptr<state::IOffer> CurrentOffer() const = 0;

    /// Operating time bought with gems or a video.
    virtual Ticks ActivationTimeLeft() const = 0;
    virtual void SetActivationTimeLeft(Ticks time) = 0;
    /// Operating time bought with coins.
    virtual Ticks SCActivationTimeLeft() const = 0;
    virtual void SetSCActivationTimeLeft(Ticks time) = 0;
    virtual Ticks AllActivationTimeLeft() const = 0;
    /// Whether any operating time is left.
    virtual bool IsActivated() const = 0;

    virtual float IdleGainsMultiplier() const = 0;
    virtual float BodyMovingSpeed() const = 0;
    virtual float ArrowMovingSpeed() const = 0;
    virtual float HookMovingSpeed() const = 0;
    virtual float TowerRotatingSpeed() const = 0;
};

/// What a segment tells the controller of one of its crane groups. All that is referred to outlives the controller.
struct CraneGroup {
    state::CargoCraneStateCollection& States;
    /// Where the cranes pick cargo up.
    ICargoHolder& Holder;
    /// Where they put it down. Asked for each job, since a station gains trains.
    std::function<std::vector<ICargoReceiver*>()> Receivers;
    const CraneConfiguration& Configuration;
    state::IOfferFactory& OfferFactory;
    /// Must hold for anything of these cranes to be bought.
    std::function<bool()> OfferRequirement;
    /// Shows the cranes even if their sheet disables them.
    bool HasUnlockedCranes = true;
    /// A further requirement for the crane of each index.
    std::function<bool(int)> UnlockRule = {};
};

/// One group of cranes of a segment. It sells them and spends their operating time; their jobs run in the scene.
class ICraneController : public state::IOfferProvider, public economy::IIdleGainsProvider {
public:
    virtual void Initialize(CraneGroup group) = 0;
    /// Spends the real time that has passed, whatever the simulation's speed.
    virtual void Update(float deltaTime) = 0;
    /// Spends time bought with coins first. Time away from the game is spent only through here.
    virtual void UpdateOperatingTime(ICraneModel& crane, Ticks elapsed) = 0;

    virtual ICargoHolder& Holder() const = 0;
    virtual std::vector<ICargoReceiver*> Receivers() const = 0;
    virtual std::span<ICraneModel* const> Models() const = 0;
    /// Whether the segment has started. Its cranes still have to be bought.
    virtual bool IsUnlocked() const = 0;
    virtual void SetIsUnlocked(bool isUnlocked) = 0;
    virtual bool HasUnlockedCrane() const = 0;
    virtual Event<>& FirstCraneUnlocked() = 0;
};

} // namespace quayvale::cargo
