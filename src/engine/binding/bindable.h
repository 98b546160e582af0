#pragma once

#include "engine/assets/fields.h"
#include "engine/binding/value.h"

namespace quayvale::inline engine {

class Binding;
class BindingSource;

/// An operation of the context as a template names it: "Close", or "Select(2)" with an argument.
class BoundOperation {
public:
    /// Does nothing if the template gave none, or while there is no context. An argument in the template comes first.
    void Invoke(const Value& argument = {}) const;

private:
    friend class Bindable;

    Handle<Binding> _binding;
};

/// A component whose fields may be bindings, such as `text="{Level}"`. A binding is applied as soon as its context is
/// there and again whenever its value changes, even while the object is inactive.
class Bindable : public Component {
public:
    Bindable();
    ~Bindable() override;

protected:
    /// Looks up the names again, for the bindings of every other component on this object and below it.
    void RebindOthers();

    /// A field that is a constant or a binding. A constant reaches the setter during `Describe`.
    template <class Owner, class Argument>
    void Bind(Fields& fields, std::string_view name, void (Owner::*setter)(Argument)) {
        Bind<std::decay_t<Argument>>(
            fields, name, [owner = static_cast<Owner*>(this), setter](const auto& value) { (owner->*setter)(value); });
    }

    template <class T, class Setter>
    void Bind(Fields& fields, std::string_view name, Setter setter) {
        if (std::is_same_v<T, Value> ? fields.Has(name) : IsBinding(fields, name)) {
            AddBinding(fields, name, [setter](const Value& value) { setter(value.As<T>()); });
        } else if constexpr (!std::is_same_v<T, Value>) {
            if (fields.Has(name)) {
                T constant{};
                fields(name, constant);
                setter(constant);
            }
        }
    }

    void Bind(Fields& fields, std::string_view name, BoundOperation& operation);

    /// Once, when the copy is complete and before the first binding is applied.
    virtual void OnBuilt() {}

private:
    void OnAttach(bool lastChance) final;

    static bool IsBinding(const Fields& fields, std::string_view name);
    void AddBinding(Fields& fields, std::string_view name, std::function<void(const Value&)> apply);
    void Rebind();

    std::vector<std::unique_ptr<Binding>> _bindings;
    bool _built = false;
};

/// Calls an operation of the context when told to, by an animation event for instance.
class ContextCommand final : public Bindable {
public:
    void Describe(Fields& fields) override { Bind(fields, "operation", _operation); }
    void Invoke() const { _operation.Invoke(); }

private:
    BoundOperation _operation;
};

} // namespace quayvale::inline engine
