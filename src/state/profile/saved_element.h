#pragma once

#include "engine/core/enum.h"
#include "engine/core/ticks.h"
#include "engine/core/type_id.h"

#include <pugixml.hpp>

#include <memory>
#include <optional>

namespace quayvale::state {

/// One element of the profile, being written or being read. A saved class lists its members once, in a function
/// `Members(SavedElement, T&)`, and that list serves both directions. Writing changes nothing that it is given.
class SavedElement {
public:
    enum class Direction { Write, Read };

    SavedElement(pugi::xml_node node, Direction direction) : _node(node), _direction(direction) {}

    bool IsReading() const { return _direction == Direction::Read; }
    bool Has(const char* name) const { return !_node.child(name).empty(); }

    template <class T>
    void operator()(const char* name, T& value) const {
        if (const pugi::xml_node child = IsReading() ? _node.child(name) : Append(name)) {
            SavedElement(child, _direction).Transfer(value);
        }
    }

    /// No text has no element, and an empty one has an empty element.
    void operator()(const char* name, std::optional<std::string>& text) const;
    /// Unreadable, it is the present moment.
    void Timestamp(const char* name, Ticks& moment) const;
    /// Unreadable, it is 0.
    void TimeSpan(const char* name, Ticks& duration) const;
    void Attribute(const char* name, std::string& text) const;
    /// The text of a child as the file holds it, before what XML cannot hold is left out of it as it is read.
    std::string_view StoredText(const char* name) const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    void Transfer(std::string& text) const;
    void Transfer(bool& value) const;
    void Transfer(int& value) const;
    void Transfer(std::int64_t& value) const;
    void Transfer(double& value) const;

    /// A value without a name is kept as its number, rather than make the whole profile unreadable.
    template <NamedEnum E>
    void Transfer(E& value) const {
        if (!IsReading()) {
            SetText(EnumName(value));
        } else if (const std::optional<E> named = ParseEnum<E>(Word())) {
            value = *named;
        } else {
            int number = 0;
            Transfer(number);
            value = static_cast<E>(number);
        }
    }

    template <class T>
    void Transfer(T& value) const {
        if constexpr (std::ranges::range<T>) {
            TransferList(value);
        } else {
            Members(*this, value);
        }
    }

    template <class List>
    void TransferList(List& list) const {
        const std::string itemName(ItemName<typename List::value_type>());
        if (!IsReading()) {
            for (auto& item : list) {
                (*this)(itemName.c_str(), item);
            }
            return;
        }
        list.clear();
        for (const pugi::xml_node child : _node.children(itemName.c_str())) {
            SavedElement(child, _direction).Transfer(list.emplace_back());
        }
    }

    /// The items of a list are named after their class, so renaming a saved class changes the file.
    template <class Item>
    static constexpr std::string_view ItemName() {
        if constexpr (std::is_same_v<Item, std::string>) {
            return "string";
        } else if constexpr (requires { typename Item::element_type; }) {
            return TypeName<typename Item::element_type>();
        } else {
            return TypeName<Item>();
        }
    }

    template <class Integer>
    void TransferInteger(Integer& value) const;

    pugi::xml_node Append(const char* name) const;
    std::string_view Text() const;
    /// The text of a value that is one of a few names, without what XML cannot hold, as every text is read.
    std::string Word() const;
    void SetText(const std::string& text) const;

    pugi::xml_node _node;
    Direction _direction;
};

template <class T>
void Members(SavedElement element, std::shared_ptr<T>& shared) {
    if (!shared) {
        shared = std::make_shared<T>();
    }
    Members(element, *shared);
}

} // namespace quayvale::state
