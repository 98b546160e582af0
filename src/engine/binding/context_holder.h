#pragma once

#include "engine/binding/bindable.h"
#include "engine/binding/binding_context.h"

namespace quayvale::inline engine {

/// Gives a context to the bindings on its object and below. Code sets it, or `context="{Path}"` takes it from the
/// context above. A name that this context lacks is looked for further up.
class ContextHolder final : public Bindable, public BindingSource {
public:
    BindingSource* AsBindingSource() override { return this; }
    void Describe(Fields& fields) override;

    const std::shared_ptr<BindingContext>& Context() const { return _context; }
    void SetContext(std::shared_ptr<BindingContext> context);

    template <class T>
    std::shared_ptr<T> ContextAs() const {
        return std::dynamic_pointer_cast<T>(_context);
    }

    BindingMember* FindMember(std::string_view name) override;
    bool IsPending() const override { return _context == nullptr; }
    std::shared_ptr<BindingContext> HeldContext() const override { return _context; }

    Event<> ContextChanged;

private:
    std::shared_ptr<BindingContext> _context;
};

} // namespace quayvale::inline engine
