#pragma once

#include "engine/core/enum.h"
#include "engine/core/ticks.h"
#include "engine/core/type_id.h"

#include <pugixml.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quayvale::state {

/// The XML of a profile, written element by element in one pass, byte for byte as pugixml prints the same document:
/// its texts escaped as pugixml escapes them, an element without content closed in its opening tag, and, indented,
/// each element on a line of its own. Texts are left without what XML cannot hold, as every text is read.
class XmlOutput {
public:
    /// Begins with the declaration.
    XmlOutput(std::string_view declaration, bool isIndented);

    void Open(std::string_view name);
    /// Only before what the element holds.
    void Attribute(std::string_view name, std::string_view value);
    /// All that the element holds.
    void Text(std::string_view text);
    /// A text that is known to need neither cleaning nor escaping, such as a number.
    void PlainText(std::string_view text);
    /// Closes the element opened last.
    void Close();

    /// Where the element opened last stands, as pugixml gives a path.
    std::string Path() const;
    std::string Take() && { return std::move(_text); }

private:
    /// Ends an opening tag that still waits for attributes.
    void EndTag();

    std::string _text;
    /// The names of the elements that are open, the last innermost. Each lives as long as the program.
    std::vector<std::string_view> _open;
    bool _isIndented;
    bool _isTagOpen = false;
    bool _hasText = false;
};

/// One element of the profile, being written or being read. A saved class lists its members once, in a function
/// `Members(SavedElement, T&)`, and that list serves both directions. Writing changes nothing that it is given.
class SavedElement {
public:
    /// Reads the element.
    explicit SavedElement(pugi::xml_node node) : _node(node) {}
    /// Writes into the element that the output opened last.
    explicit SavedElement(XmlOutput& output) : _output(&output) {}

    bool IsReading() const { return _output == nullptr; }
    /// Of an element being read.
    bool Has(const char* name) const { return !_node.child(name).empty(); }

    template <class T>
    void operator()(const char* name, T& value) const {
        if (!IsReading()) {
            Write(name, value);
        } else if (const pugi::xml_node child = _node.child(name)) {
            SavedElement(child).Transfer(value);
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
    template <class T>
    void Write(std::string_view name, T& value) const {
        _output->Open(name);
        Transfer(value);
        _output->Close();
    }

    void Transfer(std::string& text) const;
    void Transfer(bool& value) const;
    void Transfer(int& value) const;
    void Transfer(std::int64_t& value) const;
    void Transfer(double& value) const;

    /// A value without a name is kept as its number, rather than make the whole profile unreadable.
    template <NamedEnum E>
    void Transfer(E& value) const {
        if (!IsReading()) {
            for (const auto& [candidate, name] : Enumerators<E>()) {
                if (candidate == value) {
                    _output->PlainText(name);
                    return;
                }
            }
            WriteNumber(static_cast<long long>(value));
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
        constexpr std::string_view itemName = ItemName<typename List::value_type>();
        if (!IsReading()) {
            for (auto& item : list) {
                Write(itemName, item);
            }
            return;
        }
        list.clear();
        const std::string readName(itemName);
        for (const pugi::xml_node child : _node.children(readName.c_str())) {
            SavedElement(child).Transfer(list.emplace_back());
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
    void WriteNumber(long long number) const;

    std::string_view Text() const;
    /// The text of a value that is one of a few names, without what XML cannot hold, as every text is read.
    std::string Word() const;

    pugi::xml_node _node;
    XmlOutput* _output = nullptr;
};

template <class T>
void Members(SavedElement element, std::shared_ptr<T>& shared) {
    if (!shared) {
        shared = std::make_shared<T>();
    }
    Members(element, *shared);
}

} // namespace quayvale::state
