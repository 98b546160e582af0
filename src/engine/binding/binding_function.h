#pragma once

#include "engine/binding/value.h"
#include "engine/core/event.h"
#include "engine/scene/scene.h"

#include <span>

namespace quayvale::inline engine {

class Binding;

/// How the numbers that templates show are written. The game gives it the player's device's digits, with the percent
/// sign of the language shown; a template that is looked at on its own writes them the invariant way.
struct ShownNumbers final : SceneSystem {
    static NumberCulture& Culture() { return Scene::Current().System<ShownNumbers>().culture; }

    NumberCulture culture;
};

/// One use of a function in a binding.
class BindingCall {
public:
    BindingCall(Binding& binding, std::span<const Value> arguments) : _binding(binding), _arguments(arguments) {}

    int Count() const { return static_cast<int>(_arguments.size()); }
    /// Nothing for an argument that was left out.
    const Value& operator[](int index) const;

    /// Fills the "{0}" placeholders of a text with the arguments from `first` on, with the numbers as they are shown;
    /// with none, leaves it as it is.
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
