#pragma once

#include <memory>
#include <span>
#include <vector>

namespace quayvale::inline engine {

/// A list that owns its entries at stable addresses and lends them out as `Shown`, which is their interface.
template <class T, class Shown = T>
class OwnedList {
public:
    template <class... Args>
    T& Emplace(Args&&... args) {
        T& added = *_owned.emplace_back(std::make_unique<T>(std::forward<Args>(args)...));
        _shown.push_back(&added);
        return added;
    }

    std::span<Shown* const> Items() const { return _shown; }
    int Count() const { return static_cast<int>(_owned.size()); }
    bool IsEmpty() const { return _owned.empty(); }
    T& operator[](int index) const { return *_owned.at(index); }
    auto begin() const { return _owned.begin(); }
    auto end() const { return _owned.end(); }

private:
    std::vector<std::unique_ptr<T>> _owned;
    std::vector<Shown*> _shown;
};

} // namespace quayvale::inline engine
