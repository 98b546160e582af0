#pragma once

#include "engine/core/delegate.h"
#include "engine/core/enum.h"

namespace quayvale::shell {

/// Where a rewarded video is offered. The names go to the ads service and into analytics events.
BOOST_DEFINE_ENUM_CLASS(RVContext, None, DoubleIdle, BoostTime, Investor, HcSponsor, SpecialCargo_SpawnRate,
                        SpecialCargo_RewardMul, Rainbow)

BOOST_DEFINE_ENUM_CLASS(RVResult, Failed, Canceled, Success)

/// `{this, &Menu::OnWatched}` or `{this, [this](RVResult result) {...}}`; it lapses with its owner.
using RVCallback = Delegate<RVResult>;

/// Rewarded videos. One is pending at a time, and a second request takes the place of the first.
class IAdsProvider {
public:
    virtual ~IAdsProvider() = default;

    /// True around a video, whose length must not be paid as time away.
    virtual bool IdleGainsBlockActive() const = 0;
    virtual void Initialize() = 0;
    virtual bool GetRVAvailable() const = 0;
    /// The result comes frames later, before `RewardedVideoWatchedSignal`.
    virtual void ShowRV(RVContext placement, RVCallback onResult = {}) = 0;
    virtual void Update(float deltaTime) = 0;
};

} // namespace quayvale::shell
