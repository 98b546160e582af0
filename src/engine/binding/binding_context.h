#pragma once

#include "engine/binding/value.h"
#include "engine/core/event.h"

#include <algorithm>
#include <vector>

// What a screen shows and can do, one line for each thing that its template names:
//
//     struct ShopContext : BindingContext {
//         Property<int> Level{this, "Level"};                           // text="{Level}"
//         Collection<std::shared_ptr<RowContext>> Rows{this, "Rows"};   // <ItemList items="{Rows}">
//         Event<> CloseSelected;
//         Operation Close{this, "Close", CloseSelected};                // onClick="Close"
//     };

namespace quayvale::inline engine {

class BindingContext;
class BindingSource;

/// Something that a template can name. The name must outlive it, as a literal does.
class BindingMember {
public:
    BindingMember(const BindingMember&) = delete;
    BindingMember& operator=(const BindingMember&) = delete;
    virtual ~BindingMember() = default;

    std::string_view Name() const { return _name; }
    virtual Value Read() { return {}; }

    Event<> Changed;

protected:
    BindingMember() = default;
    BindingMember(BindingSource* owner, std::string_view name);

private:
    friend class BindingSource;

    std::string_view _name;
    BindingMember* _next = nullptr;
};

/// The base of whatever has members for templates to bind. A component that derives from it, as every view model does,
/// is seen by the bindings on its own object and below.
class BindingSource : public virtual Trackable {
public:
    virtual BindingMember* FindMember(std::string_view name);

    /// True while its members are yet to come, so that a name it lacks is no mistake.
    virtual bool IsPending() const { return false; }

    /// The context whose members it gives, if it holds one, which a binding keeps while it reads them.
    virtual std::shared_ptr<BindingContext> HeldContext() const { return nullptr; }

    /// Announces a change of the member of this name. Only a `Computed` needs it.
    void OnPropertyChanged(std::string_view name);

private:
    friend class BindingMember;

    BindingMember* _firstMember = nullptr;
};

/// The data of one screen or list item. It is shared between its mediator and a `ContextHolder`, and compared by
/// identity.
class BindingContext : public BindingSource {};

using ContextPtr = std::shared_ptr<BindingContext>;

/// An observable value: read it with `Level()` and write it with `Level = 3`. Only a real change is announced.
template <class T>
class Property final : public BindingMember {
public:
    Property(BindingSource* owner, std::string_view name, T initial = {})
        : BindingMember(owner, name), _value(std::move(initial)) {}

    const T& Get() const { return _value; }
    const T& operator()() const { return _value; }
    operator const T&() const { return _value; }

    void Set(T value) {
        if constexpr (std::equality_comparable<T>) {
            if (_value == value) {
                return;
            }
        }
        // The old value lives until everyone has let go of it.
        std::swap(_value, value);
        Changed.Raise();
    }

    Property& operator=(T value) {
        Set(std::move(value));
        return *this;
    }

    Value Read() override { return _value; }

private:
    T _value;
};

/// A value that a method of the owner works out. The owner calls `OnPropertyChanged` when the answer may differ.
class Computed final : public BindingMember {
public:
    template <class Owner, class Getter>
    Computed(Owner* owner, std::string_view name, Getter getter)
        : BindingMember(owner, name), _read([owner, getter] { return Value(std::invoke(getter, owner)); }) {}

    Value Read() override { return _read(); }

private:
    std::function<Value()> _read;
};

/// The side of a `Collection` that templates see.
class CollectionBase : public BindingMember, public Trackable {
public:
    virtual int Count() const = 0;
    virtual Value ReadItem(int index) const = 0;

    Value Read() override { return this; }

protected:
    CollectionBase() = default;
    using BindingMember::BindingMember;
};

/// An observable list of contexts or plain values. One that belongs to no context has no name, and is lent to a screen
/// through a `Property<Collection<T>*>`.
template <class T>
class Collection final : public CollectionBase {
public:
    Collection() = default;
    Collection(BindingSource* owner, std::string_view name) : CollectionBase(owner, name) {}

    const std::vector<T>& Items() const { return _items; }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    const T& operator[](int index) const { return _items.at(index); }
    int Count() const override { return static_cast<int>(_items.size()); }
    bool IsEmpty() const { return _items.empty(); }
    bool Contains(const T& item) const { return std::ranges::find(_items, item) != _items.end(); }

    void Add(T item) { Insert(Count(), std::move(item)); }

    /// An index outside the list counts as its nearest end.
    void Insert(int index, T item) {
        _items.insert(_items.begin() + Clamp(index, 0, Count()), std::move(item));
        Changed.Raise();
    }

    void Set(int index, T item) {
        _items.at(index) = std::move(item);
        Changed.Raise();
    }

    bool Remove(const T& item) {
        const auto found = std::ranges::find(_items, item);
        if (found == _items.end()) {
            return false;
        }
        _items.erase(found);
        Changed.Raise();
        return true;
    }

    /// Contexts that stay in the list keep their objects on screen, which `Clear` and `Add` would build anew.
    void Assign(std::vector<T> items) {
        _items.swap(items);
        Changed.Raise();
    }

    void Clear() { Assign({}); }

    Value ReadItem(int index) const override { return _items.at(index); }

private:
    std::vector<T> _items;
};

/// Something that a control can ask for by name. It raises an event, or calls a method of its owner that takes nothing
/// or the one argument that the template gives: `onClick="Filter('Coin')"`. Code calls it like a method.
class Operation final : public BindingMember {
public:
    Operation(BindingSource* owner, std::string_view name, Event<>& event)
        : BindingMember(owner, name), _call([&event](const Value&) { event.Raise(); }) {}

    template <class Owner, std::invocable<Owner*> Method>
    Operation(Owner* owner, std::string_view name, Method method)
        : BindingMember(owner, name), _call([owner, method](const Value&) { std::invoke(method, owner); }) {}

    template <class Owner, class Class, class Argument>
    Operation(Owner* owner, std::string_view name, void (Class::*method)(Argument))
        : BindingMember(owner, name),
          _call([owner, method](const Value& value) { (owner->*method)(value.As<std::decay_t<Argument>>()); }) {}

    /// The closure takes nothing: `[this] { Selected.Raise(Id); }`.
    template <std::invocable Closure>
    Operation(BindingSource* owner, std::string_view name, Closure closure)
        : BindingMember(owner, name), _call([closure](const Value&) { closure(); }) {}

    void operator()(const Value& argument = {}) const { _call(argument); }

private:
    std::function<void(const Value&)> _call;
};

} // namespace quayvale::inline engine
