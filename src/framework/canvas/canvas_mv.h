#pragma once

#include "engine/binding/binding_context.h"
#include "framework/mvc/view.h"

namespace quayvale::inline framework {

/// How a screen is hidden: by deactivating its objects, or by switching off only its canvas while they keep running.
enum class EnablingHandling { EnablingSceneObject, EnablingCanvas };

/// The view model of a screen. Its template can bind its `Property`, `Computed` and `Operation` members just as it
/// binds those of the context.
class CanvasMV : public View, public BindingSource {
public:
    BindingSource* AsBindingSource() override { return this; }
    virtual EnablingHandling GetEnablingHandling() const { return EnablingHandling::EnablingSceneObject; }
    /// Once a frame while the screen is shown, from its controller.
    virtual void ModelUpdate(float /*deltaTime*/) {}
    /// As soon as the screen has its facade.
    virtual void OnWrapped() { RegisterWithContext(); }
    /// With the context of each request for this screen, which may be none.
    virtual void Initialize(const ContextPtr& /*context*/) {}

    /// Hands a context to the holder on this object. Does nothing if either is missing.
    void SetContext(const ContextPtr& context);

    bool Enabled() const { return _shown; }
    void ForceOnEnable() { OnEnabled(); }
    void ForceOnDisable() { OnDisabled(); }

protected:
    // An override calls these first.
    void OnEnabled() override { _shown = true; }
    void OnDisabled() override { _shown = false; }

private:
    bool _shown = false;
};

} // namespace quayvale::inline framework
