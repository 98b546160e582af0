#pragma once

#include "engine/core/event.h"

#include <string>

namespace quayvale::state {

class IOfferProvider;

/// How far something has come, such as 3 of 5 trucks.
class Progression {
public:
    Progression() = default;
    Progression(std::string type, int currentValue, int targetValue)
        : ProgressionType(std::move(type)), TargetValue(targetValue), _currentValue(currentValue) {}

    int CurrentValue() const { return _currentValue; }
    void SetCurrentValue(int value);

    std::string ProgressionType;
    int TargetValue = 0;
    /// Raised when the current value changes.
    Event<Progression*> ProgressionChanged;

private:
    int _currentValue = 0;
};

/// The names under which the two kinds of `IUnlockRequirements` are bound, a new one for each request.
enum class OfferRequirementTypes { UnlockedItems, ReputationRequirements };

/// A condition that is shown on the padlock of a locked segment.
class IUnlockRequirements {
public:
    virtual ~IUnlockRequirements() = default;

    virtual OfferRequirementTypes Kind() const = 0;
    virtual std::string RequirementId() const = 0;
    virtual const std::shared_ptr<Progression>& Progress() const = 0;
    virtual void SetProgress(std::shared_ptr<Progression> progress) = 0;
    /// The locked segment; nothing before `Initialize`.
    virtual IOfferProvider* OfferProvider() const = 0;
    /// Anything but a segment is reported and ignored.
    virtual void Initialize(IOfferProvider& requirementsProvider) = 0;
};

} // namespace quayvale::state
