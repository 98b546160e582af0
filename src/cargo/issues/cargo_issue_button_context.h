#pragma once

#include "cargo/issues/cargo_issues.h"
#include "engine/binding/binding_context.h"

namespace quayvale::cargo {

/// One warning: a button of the HUD, or a marker over the playfield.
struct CargoIssueButtonContext : BindingContext {
    CargoIssueReason IssueReason = CargoIssueReason::CargoStorage;

    Property<bool> IsIssueButtonActive{this, "IsIssueButtonActive"};
    Property<bool> IsIssueButtonInteractable{this, "IsIssueButtonInteractable"};
    Property<bool> IsIssueButtonShown{this, "IsIssueButtonShown"};
    Property<const Sprite*> IssueButtonSprite{this, "IssueButtonSprite"};

    Event<> IssueOnClickSelected;
    Operation IssueOnClick{this, "IssueOnClick", IssueOnClickSelected};
};

/// Keeps the HUD's warning buttons, of which only the most pressing is lit.
class ICargoIssueMediator {
public:
    virtual ~ICargoIssueMediator() = default;

    /// The most pressing first.
    virtual Collection<std::shared_ptr<CargoIssueButtonContext>>& ButtonContexts() = 0;
};

} // namespace quayvale::cargo
