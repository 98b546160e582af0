#pragma once

#include "engine/assets/element.h"
#include "engine/core/color.h"
#include "engine/core/enum.h"
#include "engine/scene/scene_object.h"

namespace quayvale::inline engine {

class Sprite;
class Template;

// The text forms of field values. To make another type a field, overload `ParseField` beside it.
bool ParseField(std::string_view text, bool& value);
bool ParseField(std::string_view text, int& value);
bool ParseField(std::string_view text, std::int64_t& value);
bool ParseField(std::string_view text, float& value);
bool ParseField(std::string_view text, double& value);
bool ParseField(std::string_view text, std::string& value);
bool ParseField(std::string_view text, Color& value);
/// "1 2 3", or one number for all axes.
bool ParseField(std::string_view text, Vec2& value);
bool ParseField(std::string_view text, Vec3& value);
bool ParseField(std::string_view text, Vec4& value);
/// A resource path; empty for none.
bool ParseField(std::string_view text, const Sprite*& value);
bool ParseField(std::string_view text, const Template*& value);

template <NamedEnum E>
bool ParseField(std::string_view text, E& value) {
    const std::optional<E> parsed = ParseEnum<E>(text, LetterCase::Ignored);
    value = parsed.value_or(value);
    return parsed.has_value();
}

/// The copy of a template that is being built, as its fields see it.
class IReferenceResolver {
public:
    virtual ~IReferenceResolver() = default;
    virtual SceneObject* Resolve(std::string_view id, const Element& from) const = 0;
    virtual void Defer(const Element& from, std::function<void()> check) const = 0;
    virtual void Validate(const Template& source) const = 0;
};

/// Which of an element's attributes, or of its children, a reader has taken. Each copy of a template reads each of its
/// elements, most of which have only a few, so those are marked without the heap.
class TakenMarks {
public:
    explicit TakenMarks(std::size_t count) : _count(count) {
        if (count > InPlace) {
            _more.resize(count);
        }
    }

    std::size_t size() const { return _count; }
    bool operator[](std::size_t index) const { return _count <= InPlace ? (_bits >> index & 1) != 0 : _more[index]; }
    void Set(std::size_t index, bool taken = true) {
        if (_count > InPlace) {
            _more[index] = taken;
        } else if (taken) {
            _bits |= std::uint64_t{1} << index;
        } else {
            _bits &= ~(std::uint64_t{1} << index);
        }
    }
    void SetAll() {
        for (std::size_t index = 0; index < _count; ++index) {
            Set(index);
        }
    }

private:
    static constexpr std::size_t InPlace = 64;

    std::size_t _count;
    std::uint64_t _bits = 0;
    std::vector<bool> _more;
};

/// Reads one element into the members that a `Describe` method lists:
///
///     void Lane::Describe(Fields& fields) {
///         fields("width", _width);       // width="4.5"
///         fields("path", _path);         // path="#arrival": a Handle to that object or to a component on it
///         fields("lamps", _lamps);       // lamps="#red #green": a vector; texts and paths are separated by commas
///         fields("trolleys", _trolleys); // <trolleys><item offset="0.1"/></trolleys>: records with a Describe
///     }
///
/// A field that is left out keeps its value, and anything in the element that no field took is an error.
class Fields {
public:
    explicit Fields(const Element& element, const IReferenceResolver* references = nullptr,
                    SceneObject* self = nullptr);

    template <class T>
    void operator()(std::string_view name, T& value) {
        if (const std::string* text = TakeAttribute(name)) {
            ReadText(name, *text, value);
        } else if (const Element* child = TakeChild(name)) {
            ReadElement(*child, value);
        }
    }

    /// A field that the template must give.
    template <class T>
    void Required(std::string_view name, T& value) {
        RequirePresent(name);
        (*this)(name, value);
    }

    bool Has(std::string_view name) const;
    const Element& Source() const { return _element; }

    /// For a component with a vocabulary of its own, such as a model's shapes: takes all child elements.
    std::span<const Element> TakeChildren();

    /// Reads one of those children as a record.
    template <class T>
    void ReadRecord(const Element& element, T& record) const {
        Fields nested(element, _references, _self);
        record.Describe(nested);
        nested.RejectLeftovers();
    }

    /// Runs a check once the whole copy has its fields, for what depends on other components.
    void Defer(std::function<void()> check) const;
    /// Builds and discards a copy of a template that the element holds, to find its mistakes, once the whole copy has
    /// its fields: a little at a time, as the rest, if the copy is built so. The template must outlive the copy.
    void Validate(const Template& source) const;

    /// How many fields all readers have looked for: what reading costs follows it more closely than what is written.
    static std::uint64_t Asked() { return asked; }

    void RejectLeftovers() const;

private:
    template <class T>
    void ReadText(std::string_view name, std::string_view text, T& value) const {
        if constexpr (requires { ParseField(text, value); }) {
            if (ParseField(text, value)) {
                return;
            }
        }
        FailValue(name, text);
    }

    template <class T>
    void ReadText(std::string_view name, std::string_view text, std::optional<T>& value) const {
        ReadText(name, text, value.emplace());
    }

    template <class T>
    void ReadText(std::string_view name, std::string_view text, Handle<T>& value) const {
        SceneObject* object = ResolveReference(name, text);
        if constexpr (std::is_same_v<T, SceneObject>) {
            value = object;
        } else {
            value = object != nullptr ? object->GetComponent<T>() : nullptr;
            if (object != nullptr && !value) {
                FailComponent(name, text, TypeName<T>());
            }
        }
    }

    template <class T>
    void ReadText(std::string_view name, std::string_view text, std::vector<T>& values) const {
        constexpr bool blankSeparated = std::is_arithmetic_v<T> || std::is_enum_v<T> || IsHandle<T>;
        values.clear();
        for (const std::string_view item : SplitList(text, blankSeparated)) {
            T value{};
            ReadText(name, item, value);
            values.push_back(std::move(value));
        }
    }

    template <class T>
    void ReadElement(const Element& element, T& value) const {
        if constexpr (requires(Fields & fields) { value.Describe(fields); }) {
            ReadRecord(element, value);
        } else {
            Fields(element, _references, _self).ReadText(element.tag, element.text, value);
        }
    }

    template <class T>
    void ReadElement(const Element& element, std::vector<T>& values) const {
        values.clear();
        for (const Element& item : element.children) {
            T value{};
            ReadElement(item, value);
            values.push_back(std::move(value));
        }
    }

    template <class T>
    static constexpr bool IsHandle = requires(T value) {
        value.Get();
    };

    bool IsUntaken(std::string_view attribute) const;
    const std::string* TakeAttribute(std::string_view name);
    const Element* TakeChild(std::string_view name);
    void RequirePresent(std::string_view name) const;
    SceneObject* ResolveReference(std::string_view name, std::string_view text) const;
    static std::vector<std::string_view> SplitList(std::string_view text, bool blankSeparated);
    [[noreturn]] void FailValue(std::string_view name, std::string_view text) const;
    [[noreturn]] void FailComponent(std::string_view name, std::string_view text, std::string_view type) const;

    friend class TemplateBuilder;

    static inline std::uint64_t asked = 0;

    const Element& _element;
    const IReferenceResolver* _references;
    SceneObject* _self;
    TakenMarks _takenAttributes;
    TakenMarks _takenChildren;
};

} // namespace quayvale::inline engine
