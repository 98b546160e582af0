#pragma once

#include "framework/mvc/instance_provider.h"

namespace quayvale::state {

enum class RequirementState { Undefined, Fulfilled, Unfulfilled };

/// One row of "Requirement_Config".
struct RequirementData {
    /// The answer once the observed fact is known: a positive `MinAmount` asks for the fact, any other for its absence.
    RequirementState StateFor(bool factHolds) const {
        return factHolds == (MinAmount > 0) ? RequirementState::Fulfilled : RequirementState::Unfulfilled;
    }

    std::string Id{};
    /// The kind of evaluator that answers it.
    std::string RequirementType{};
    std::int64_t MinAmount = 0;
    std::int64_t MaxAmount = 0;
    std::string ObservedDefinition{};
    std::string ObservedProperty{};
    std::vector<std::string> SubRequirements{};
};

/// Answers the requirements of one kind by looking at the running game.
class IRequirement {
public:
    virtual ~IRequirement() = default;

    virtual RequirementState GetRequirememtState(const RequirementData& data) const = 0;
};

/// Answers conditions that are written in a sheet. Anything but `Fulfilled` means not met.
class IRequirementContoller {
public:
    virtual ~IRequirementContoller() = default;

    virtual RequirementState GetRequirementState(std::string_view id) const = 0;
};

using RequirementFactory = std::shared_ptr<IRequirement> (*)(IInstanceProvider& instances);

void AddRequirementKind(std::string_view name, RequirementFactory factory);

/// Makes an injectable evaluator known, from its own source file:
/// `const RequirementKind<HappyHourRequirement> happyHourKind("HappyHour");`
template <class Evaluator>
struct RequirementKind {
    explicit RequirementKind(std::string_view name) {
        AddRequirementKind(name, [](IInstanceProvider& instances) -> std::shared_ptr<IRequirement> {
            return instances.Make<Evaluator>();
        });
    }
};

} // namespace quayvale::state
