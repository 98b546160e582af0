/*
 * Ties a component's fields to the contexts around it. While its fields are described, `Bind`
 * stores a `Binding` for each that needs one, unconnected. The first `OnAttach` runs `OnBuilt` and
 * then connects them all; `Rebind` does so again when names must be looked up anew.
 */
#include "engine/binding/bindable.h"

#include "engine/assets/registry.h"
#include "engine/binding/binding.h"

namespace quayvale::inline engine {
namespace {

const ComponentType<ContextCommand> contextCommandType;

std::string TakeText(Fields& fields, std::string_view name) {
    std::string text;
    fields(name, text);
    return text;
}

} // namespace

void BoundOperation::Invoke(const Value& argument) const {
    if (_binding) {
        _binding->Invoke(argument);
    }
}

Bindable::Bindable() = default;
Bindable::~Bindable() = default;

void Bindable::RebindOthers() {
    // Applying a binding can add and remove list items.
    const std::vector<Bindable*> found = Object().GetComponentsInChildren<Bindable>(Inactive::Include);
    // Handles, not the pointers found, because a component may be destroyed by the rebinding of
    // one before it. One that is not built yet is passed over: its own `OnAttach` will connect it.
    for (const Handle<Bindable>& bindable : std::vector<Handle<Bindable>>(found.begin(), found.end())) {
        if (bindable && bindable->_built && bindable != this) {
            bindable->Rebind();
        }
    }
}

void Bindable::Bind(Fields& fields, std::string_view name, BoundOperation& operation) {
    const std::string text = TakeText(fields, name);
    if (!text.empty()) {
        // The null setter marks an operation: such a binding watches nothing and acts only through
        // `Invoke`.
        _bindings.push_back(std::make_unique<Binding>(Object(), fields.Source(), ParseOperation(text), nullptr));
        operation._binding = _bindings.back().get();
    }
}

void Bindable::OnAttach(bool /*lastChance*/) {
    if (!std::exchange(_built, true)) {
        OnBuilt();
        Rebind();
    }
}

bool Bindable::IsBinding(const Fields& fields, std::string_view name) {
    const std::string* text = fields.Source().Find(name);
    return text != nullptr && IsBindingText(*text);
}

void Bindable::AddBinding(Fields& fields, std::string_view name, std::function<void(const Value&)> apply) {
    BindingTerm term = ParseBinding(TakeText(fields, name));
    _bindings.push_back(std::make_unique<Binding>(Object(), fields.Source(), std::move(term), std::move(apply)));
}

void Bindable::Rebind() {
    for (const auto& binding : _bindings) {
        // A component that is itself a source is left out of its own lookup, so its names resolve
        // in the other sources.
        binding->Connect(AsBindingSource());
    }
}

} // namespace quayvale::inline engine
