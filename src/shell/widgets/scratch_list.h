#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace quayvale::shell {

/// A list that is filled anew for each use and keeps its room from one use to the next, for what is worked out many
/// times a frame, such as the obstacles of one search for a place. Each use starts by saying how many items it may add
/// at the most; it then adds them into room that is already there, and keeps nothing from the use before.
template <class T>
class ScratchList {
public:
    /// Empties it, with room for `most` items.
    void Start(std::size_t most) {
        if (_items.size() < most) {
            _items.resize(most);
        }
        _count = 0;
    }
    /// One more, within the room that the use started with: past it, the program stops, as at any index past the end
    /// of a list.
    void Add(const T& item) { _items[_count++] = item; }
    std::span<T> Items() { return std::span(_items).first(_count); }
    std::span<const T> Items() const { return std::span(_items).first(_count); }
    std::size_t Size() const { return _count; }

private:
    std::vector<T> _items;
    std::size_t _count = 0;
};

} // namespace quayvale::shell
