#pragma once

#include "engine/scene/scene_object.h"
#include "framework/mvc/inject.h"

namespace quayvale::inline framework {

class MediationException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A component that is injected, once, by the nearest context above it: as it is instantiated, active or not, after the
/// views below it and before any of its other callbacks. A view whose component is disabled is passed over, and one
/// that is outside every context by its first frame falls back on the first context.
class View : public Component, public Injectable {
public:
    /// For a view that was made outside its context and then moved below it, and is needed at once.
    void RegisterWithContext() { OnAttach(false); }
    /// Its context injected it, so a copy of a template that holds it is read anew before it serves elsewhere.
    bool IsBoundWhereItWoke() const override { return _registeredWithContext; }

protected:
    void SetRequiresContext(bool required) { _requiresContext = required; }

private:
    friend class MVCSSContext;

    void OnAttach(bool lastChance) final;

    bool _requiresContext = true;
    bool _registeredWithContext = false;
};

} // namespace quayvale::inline framework
