#pragma once

#include "engine/binding/binding_context.h"

// Contexts that many screens use as they are, or derive from.

namespace quayvale::shell {

struct DefaultMenuCloseOnlyContext : BindingContext {
    Event<> Closed;
    Operation Close{this, "Close", Closed};
};

struct PopupClosableContext : BindingContext {
    Event<> CloseSelected;
    Operation Close{this, "Close", CloseSelected};
};

struct PopupPromptContext : BindingContext {
    Event<> Accepted;
    Event<> Declined;
    Operation Accept{this, "Accept", Accepted};
    Operation Decline{this, "Decline", Declined};
};

/// Lets a self-closing popup close. Whoever raised the notice may withdraw it once it no longer holds: one on screen
/// then closes, and one that still waits its turn goes unseen.
struct PopupDefaultContext : BindingContext {
    void Withdraw() { isWithdrawn = true; }

    bool isWithdrawn = false;
};

/// Each list has one entry for each company.
struct PopupReputationOverviewContext : PopupClosableContext {
    Collection<int> CompanyRank{this, "CompanyRank"};
    Collection<std::string> CompanyProgressText{this, "CompanyProgressText"};
    Collection<float> CompanyBarFill{this, "CompanyBarFill"};
};

} // namespace quayvale::shell
