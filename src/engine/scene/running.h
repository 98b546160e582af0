#pragma once

#include "engine/core/gap_sweep.h"
#include "engine/scene/scene.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <span>
#include <vector>

namespace quayvale::inline engine {

/// Takes an entry out of a list of what was enlisted in turn, and keeps the order of the rest. What leaves is mostly
/// among the last to have come, such as a view that comes and goes over a scene of hundreds that stay: it is looked for
/// from the end.
template <class T>
void Unlist(std::vector<T*>& list, const T* entry) {
    if (const auto found = std::find(list.rbegin(), list.rend(), entry); found != list.rend()) {
        list.erase(std::next(found).base());
    }
}

/// Where a component stands in its class's `Running` list. A class whose components come and go often among hundreds
/// that stay, as the renderers of cargo do, holds one as `_runningPlace` and befriends its `Running`: one that leaves
/// then leaves a gap where it stood, found at once, rather than being looked for and moving all behind it.
struct RunningPlace {
    std::size_t index = 0;
};

/// The components of one class that are active and enabled, in the order they became so.
/// The class adds itself in `OnEnabled` and removes itself in `OnDisabled`.
template <class T>
class Running final : public SceneSystem {
public:
    /// The live list of a class that keeps its place, passing over the gaps that those which left may leave.
    class Listed {
    public:
        class Iterator {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = T*;
            using difference_type = std::ptrdiff_t;
            using pointer = T* const*;
            using reference = T* const&;

            Iterator() = default;
            Iterator(T* const* at, T* const* end) : _at(at), _end(end) { SkipGaps(); }

            reference operator*() const { return *_at; }
            Iterator& operator++() {
                ++_at;
                SkipGaps();
                return *this;
            }
            Iterator operator++(int) {
                Iterator before = *this;
                ++*this;
                return before;
            }
            bool operator==(const Iterator& other) const { return _at == other._at; }

        private:
            void SkipGaps() {
                while (_at != _end && *_at == nullptr) {
                    ++_at;
                }
            }

            T* const* _at = nullptr;
            T* const* _end = nullptr;
        };

        using value_type = T*;
        using iterator = Iterator;
        using const_iterator = Iterator;

        explicit Listed(const std::vector<T*>& list) : _begin(list.data()), _end(list.data() + list.size()) {}

        Iterator begin() const { return {_begin, _end}; }
        Iterator end() const { return {_end, _end}; }
        bool empty() const { return begin() == end(); }

    private:
        T* const* _begin;
        T* const* _end;
    };

    /// A class that keeps no place has no gaps, and gets its list as it is.
    static auto All() {
        if constexpr (KeepsPlace) {
            return Listed(List());
        } else {
            return std::span<T* const>(List());
        }
    }
    /// The last never is a gap.
    static T* Latest() { return List().empty() ? nullptr : List().back(); }

    static void Add(T* component) {
        Running& running = Current();
        if constexpr (KeepsPlace) {
            component->_runningPlace.index = running._components.size();
        }
        running._components.push_back(component);
        running.Sweep();
    }

    static void Remove(T* component) {
        Running& running = Current();
        if constexpr (KeepsPlace) {
            running.Leave(component);
        } else {
            Unlist(running._components, component);
        }
    }

private:
    /// Whether the class keeps its place in the list.
    static constexpr bool KeepsPlace = requires(T & component) { component._runningPlace.index; };
    /// How many entries each change moves on the sweep that closes the gaps: the gaps stay a small share of the list,
    /// and no change pays for sweeping all of it.
    static constexpr int SweepSteps = 4;

    static Running& Current() { return Scene::Current().System<Running>(); }
    static std::vector<T*>& List() { return Current()._components; }

    void Leave(T* component) {
        const std::size_t index = component->_runningPlace.index;
        if (index >= _components.size() || _components[index] != component) {
            return;
        }
        _components[index] = nullptr;
        ++_gaps;
        DropTrailingGaps();
        Sweep();
    }

    /// The list never ends in a gap, so that its last is the latest.
    void DropTrailingGaps() {
        while (!_components.empty() && _components.back() == nullptr) {
            _components.pop_back();
            --_gaps;
        }
        _sweep.read = std::min(_sweep.read, _components.size());
        _sweep.written = std::min(_sweep.written, _components.size());
    }

    /// Moves each component past a gap back into it, in order, a few at a time.
    void Sweep() {
        if constexpr (KeepsPlace) {
            if (_gaps == 0) {
                _sweep = {};
                return;
            }
            const std::size_t listed = _components.size();
            const bool isSwept = _sweep.Step(
                _components, SweepSteps, [](const T* each) { return each == nullptr; }, [](const T*) {},
                [](T* each, std::size_t index) { each->_runningPlace.index = index; });
            _gaps -= isSwept ? listed - _components.size() : 0;
            DropTrailingGaps();
        }
    }

    std::vector<T*> _components;
    /// The gaps in `_components`, and the sweep that closes them.
    std::size_t _gaps = 0;
    GapSweep _sweep;
};

} // namespace quayvale::inline engine
