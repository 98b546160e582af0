#pragma once

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/ticks.h"

#include <algorithm>
#include <span>
#include <vector>

namespace quayvale::state {
struct Currency;
} // namespace quayvale::state

namespace quayvale::economy {

class IIdleGainsProvider;

/// The models of which a preview assumes that they stand one level higher.
using UpgradedModels = std::span<const IIdleGainsProvider* const>;

/// Anything that earns while the player is away. Every answer has at most one entry for each currency code.
class IIdleGainsProvider : public virtual Trackable {
public:
    /// Raised when the income per minute has changed.
    virtual Event<>& IdleValueChanged() = 0;

    /// The income per minute.
    virtual std::vector<state::Currency> GetIdleCurrency() const = 0;
    /// The income per minute as it would be after an upgrade of each of these models.
    virtual std::vector<state::Currency> GetIdleCurrency(UpgradedModels upgraded) const = 0;
    /// What is earned in this time. A provider may answer with its income per minute if one above it multiplies.
    virtual std::vector<state::Currency> GetIdleCurrency(Ticks idleTime) const = 0;

protected:
    bool IsAmong(UpgradedModels upgraded) const { return std::ranges::find(upgraded, this) != upgraded.end(); }
};

/// Sums the providers that were added to it. Every injection without a name is a new, empty one.
class IIdleGainsComposite : public IIdleGainsProvider {
public:
    virtual void Add(IIdleGainsProvider& provider) = 0;
};

/// The name of the composite at the root of the whole game's providers.
inline constexpr const char* MainIdleGainsComposite = "MainIdleGainsComposite";

} // namespace quayvale::economy
