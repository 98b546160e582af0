#pragma once

#include "engine/binding/value.h"
#include "engine/core/event.h"

#include <span>

namespace quayvale::inline engine {

class Binding;

/// One use of a function in a binding.
class BindingCall {
public:
    BindingCall(Binding& binding, std::span<const Value> arguments) : _binding(binding), _arguments(arguments) {}

    int Count() const { return static_cast<int>(_arguments.size()); }
    /// Nothing for an argument that was left out.
    const Value& operator[](int index) const;

    /// Fills the "{0}" placeholders of a text with the arguments from `first` on; with none, leaves it as it is.
    std::string Format(std::string_view text, int first) const;

    /// The object that carries the binding.
    SceneObject& Object() const;

    /// Has the binding worked out again whenever the event is raised.
    void Watch(Event<>& event) const;

private:
    Binding& _binding;
    std::span<const Value> _arguments;
};

/// Adds a function to the language of bindings, from one line in a source file:
///
///     const BindingFunction priceFunction("price", [](const BindingCall& call) -> Value { ... });
///
/// The function named "loc" also serves the short form `text="@Key"`.
struct BindingFunction {
    using Body = Value (*)(const BindingCall&);

    BindingFunction(std::string_view name, Body body);

    static Body Find(std::string_view name);
};

} // namespace quayvale::inline engine
