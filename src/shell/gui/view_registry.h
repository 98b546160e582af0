#pragma once

#include "engine/core/handle.h"

#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

namespace quayvale::shell {

/// What else a view is found under. Its class says so once: `using Interfaces = ViewInterfaces<ICargoView>;`.
template <class... Interfaces>
struct ViewInterfaces {};

struct RegisteredView {
    void* view = nullptr;
    /// Empty once the view has left the registry.
    Trackable::Token alive;
    /// Counts up in the order views are registered.
    std::uint64_t order = 0;

    bool IsGone() const { return !alive || !*alive; }
};

/// The live list of the views registered under `T`, in their order, as `T*`. Views that were destroyed or have left are
/// passed over, and views may be added while it is walked.
template <class T>
class Views {
public:
    class Iterator {
    public:
        using value_type = T*;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(const std::vector<RegisteredView>* list) : _list(list) { SkipDestroyed(); }

        T* operator*() const { return static_cast<T*>(_list->at(_index).view); }
        bool operator==(std::default_sentinel_t) const { return _list == nullptr || _index >= _list->size(); }
        void operator++(int) { ++*this; }

        Iterator& operator++() {
            ++_index;
            SkipDestroyed();
            return *this;
        }

    private:
        void SkipDestroyed() {
            while (*this != std::default_sentinel && (*_list)[_index].IsGone()) {
                ++_index;
            }
        }

        const std::vector<RegisteredView>* _list = nullptr;
        std::size_t _index = 0;
    };

    explicit Views(const std::vector<RegisteredView>* list = nullptr) : _list(list) {}

    Iterator begin() const { return Iterator(_list); }
    std::default_sentinel_t end() const { return {}; }
    bool IsEmpty() const { return begin() == end(); }
    T* First() const { return IsEmpty() ? nullptr : *begin(); }
    int Count() const { return static_cast<int>(std::ranges::distance(begin(), end())); }

    /// A copy, for a walk that removes views.
    std::vector<T*> ToVector() const {
        std::vector<T*> views;
        for (T* view : *this) {
            views.push_back(view);
        }
        return views;
    }

private:
    const std::vector<RegisteredView>* _list;
};

/// A context's directory of live views. A view is found under the type it was registered as and that type's
/// `Interfaces`, never under a subclass. Registering twice lists it twice.
class IViewRegistry {
public:
    virtual ~IViewRegistry() = default;

    template <class T>
    Views<T> GetViews() const {
        return Views<T>(FindList(TypeOf<T>()));
    }

    /// Nothing, and a warning, if no view was ever registered under `T`.
    template <class T>
    std::optional<Views<T>> GetViewsList() const {
        const std::vector<RegisteredView>* list = RequireList(TypeOf<T>());
        return list != nullptr ? std::optional(Views<T>(list)) : std::nullopt;
    }

    template <class T>
    void Register(T* view) {
        ForEachKey(view, [&](TypeId key, void* address) { Add(key, {address, LifeTokenOf(*view)}); });
    }

    template <class T>
    void Register(const std::vector<T*>& views) {
        for (T* view : views) {
            Register(view);
        }
    }

    template <class T>
    void RemoveFromRegistry(T* view) {
        ForEachKey(view, [&](TypeId key, void* address) { Remove(key, address); });
    }

private:
    template <class T, class Action>
    static void ForEachKey(T* view, Action action) {
        if constexpr (requires { typename T::Interfaces; }) {
            [&]<class... Keys>(ViewInterfaces<Keys...>) {
                (action(TypeOf<Keys>(), static_cast<Keys*>(view)), ...);
            }(typename T::Interfaces{});
        }
        action(TypeOf<T>(), view);
    }

    virtual const std::vector<RegisteredView>* FindList(TypeId key) const = 0;
    virtual const std::vector<RegisteredView>* RequireList(TypeId key) const = 0;
    virtual void Add(TypeId key, RegisteredView view) = 0;
    virtual void Remove(TypeId key, const void* view) = 0;
};

} // namespace quayvale::shell
