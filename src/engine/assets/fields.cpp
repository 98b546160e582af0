#include "engine/assets/fields.h"

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/core/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

namespace quayvale::inline engine {
namespace {

template <class T>
bool Assign(const std::optional<T>& parsed, T& value) {
    value = parsed.value_or(value);
    return parsed.has_value();
}

// Every pose of every copy is read so, so the words are found without a list of them.
template <class Vector>
bool ParseVector(std::string_view text, Vector& value) {
    std::array<std::string_view, Vector::length()> words;
    std::size_t count = 0;
    for (std::string_view word = NextWord(text); !word.empty(); word = NextWord(text)) {
        if (count == words.size()) {
            return false;
        }
        words[count++] = word;
    }
    if (count != 1 && count != words.size()) {
        return false;
    }
    for (std::size_t axis = 0; axis < words.size(); ++axis) {
        if (!ParseField(words[axis % count], value[static_cast<int>(axis)])) {
            return false;
        }
    }
    return true;
}

} // namespace

bool ParseField(std::string_view text, bool& value) {
    value = text == "true";
    return value || text == "false";
}

bool ParseField(std::string_view text, int& value) {
    std::int64_t wide = 0;
    const bool fits = ParseField(text, wide) && std::in_range<int>(wide);
    value = static_cast<int>(wide);
    return fits;
}

bool ParseField(std::string_view text, std::int64_t& value) {
    return Assign(ParseInteger(Trim(text)), value);
}

bool ParseField(std::string_view text, float& value) {
    double wide = 0;
    if (!ParseField(text, wide) || std::abs(wide) > std::numeric_limits<float>::max()) {
        return false;
    }
    value = static_cast<float>(wide);
    return true;
}

bool ParseField(std::string_view text, double& value) {
    return Assign(ParseReal(Trim(text)), value);
}

bool ParseField(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool ParseField(std::string_view text, Color& value) {
    return Assign(Color::Parse(Trim(text)), value);
}

bool ParseField(std::string_view text, Vec2& value) {
    return ParseVector(text, value);
}

bool ParseField(std::string_view text, Vec3& value) {
    return ParseVector(text, value);
}

bool ParseField(std::string_view text, Vec4& value) {
    return ParseVector(text, value);
}

bool ParseField(std::string_view text, const Sprite*& value) {
    value = Resources::LoadSprite(text);
    return value != nullptr || text.empty();
}

bool ParseField(std::string_view text, const Template*& value) {
    value = Resources::LoadTemplate(text);
    return value != nullptr || text.empty();
}

Fields::Fields(const Element& element, const IReferenceResolver* references, SceneObject* self)
    : _element(element), _references(references), _self(self), _takenAttributes(element.attributes.size()),
      _takenChildren(element.children.size()) {}

bool Fields::Has(std::string_view name) const {
    return _element.Find(name) != nullptr || std::ranges::count(_element.children, name, &Element::tag) > 0;
}

std::span<const Element> Fields::TakeChildren() {
    _takenChildren.SetAll();
    return _element.children;
}

void Fields::Defer(std::function<void()> check) const {
    if (_references != nullptr) {
        _references->Defer(_element, std::move(check));
    } else {
        check();
    }
}

void Fields::Validate(const Template& source) const {
    if (_references != nullptr) {
        _references->Validate(source);
    } else {
        source.Validate();
    }
}

void Fields::RejectLeftovers() const {
    for (std::size_t index = 0; index < _takenAttributes.size(); ++index) {
        if (!_takenAttributes[index]) {
            _element.Fail(fmt::format("<{}> has no field \"{}\"", _element.tag, _element.attributes[index].name));
        }
    }
    for (std::size_t index = 0; index < _takenChildren.size(); ++index) {
        if (!_takenChildren[index]) {
            const Element& child = _element.children[index];
            child.Fail(fmt::format("<{}> is no known component or field of <{}>", child.tag, _element.tag));
        }
    }
}

bool Fields::IsUntaken(std::string_view attribute) const {
    const auto found = std::ranges::find(_element.attributes, attribute, &Element::Attribute::name);
    return found != _element.attributes.end() &&
           !_takenAttributes[static_cast<std::size_t>(found - _element.attributes.begin())];
}

const std::string* Fields::TakeAttribute(std::string_view name) {
    ++asked;
    for (std::size_t index = 0; index < _takenAttributes.size(); ++index) {
        if (_element.attributes[index].name == name) {
            _takenAttributes.Set(index);
            return &_element.attributes[index].value;
        }
    }
    return nullptr;
}

const Element* Fields::TakeChild(std::string_view name) {
    for (std::size_t index = 0; index < _takenChildren.size(); ++index) {
        if (_element.children[index].tag == name) {
            _takenChildren.Set(index);
            return &_element.children[index];
        }
    }
    return nullptr;
}

void Fields::RequirePresent(std::string_view name) const {
    if (!Has(name)) {
        _element.Fail(fmt::format("<{}> needs the field \"{}\"", _element.tag, name));
    }
}

SceneObject* Fields::ResolveReference(std::string_view name, std::string_view text) const {
    if (text.empty() || text == "-") {
        return nullptr;
    }
    SceneObject* object = text == "." ? _self : nullptr;
    if (text.starts_with('#') && _references != nullptr) {
        object = _references->Resolve(text.substr(1), _element);
    }
    if (object == nullptr) {
        _element.Fail(fmt::format("\"{}\" in the field \"{}\" refers to no object", text, name));
    }
    return object;
}

std::vector<std::string_view> Fields::SplitList(std::string_view text, bool blankSeparated) {
    if (blankSeparated || Trim(text).empty()) {
        return SplitWords(text);
    }
    std::vector<std::string_view> items = Split(text, ',');
    std::ranges::transform(items, items.begin(), Trim);
    return items;
}

void Fields::FailValue(std::string_view name, std::string_view text) const {
    _element.Fail(fmt::format("\"{}\" is no valid value for the field \"{}\" of <{}>", text, name, _element.tag));
}

void Fields::FailComponent(std::string_view name, std::string_view text, std::string_view type) const {
    _element.Fail(fmt::format("\"{}\" in the field \"{}\" has no {}", text, name, type));
}

} // namespace quayvale::inline engine
