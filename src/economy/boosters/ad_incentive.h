#pragma once

#include "engine/binding/binding_context.h"

#include <memory>

namespace quayvale::economy {

/// The gift that every video offer shows. The templates decide from which count on it can be taken.
struct AdIncentiveContext final : BindingContext {
    /// The videos watched to their end since the last gift.
    Property<int> AdsViewsInARow{this, "AdsViewsInARow"};

    Event<> RewardSelected;
    Operation SelectReward{this, "SelectReward", RewardSelected};
};

/// A location's gift for watching videos.
class IAdIncentiveController {
public:
    virtual ~IAdIncentiveController() = default;

    virtual const std::shared_ptr<AdIncentiveContext>& Context() const = 0;
    /// The context of the offer menu that is open, which taking the gift closes.
    virtual const std::shared_ptr<BindingContext>& ParentContext() const = 0;
    virtual void SetParentContext(std::shared_ptr<BindingContext> context) = 0;
};

} // namespace quayvale::economy
