#include "engine/assets/expander.h"

#include "engine/assets/expression.h"
#include "engine/core/text.h"

#include <fmt/format.h>

#include <algorithm>

namespace quayvale::inline engine {
namespace {

// No shipped file comes near these; they turn a runaway template into an error.
constexpr int MaxDepth = 160;
constexpr int MaxSteps = 200'000;

using Elements = std::vector<Element>;

/// One link in the chain of names that a place in a file can see: a value, or a `<Define>`.
struct Name {
    std::string name;
    std::string value;
    const Element* definition = nullptr;
    std::shared_ptr<const Name> outer;
};

using Names = std::shared_ptr<const Name>;
using Slots = std::map<std::string, Elements, std::less<>>;

/// What the elements at one place in a file are expanded with.
struct Surroundings {
    Names names;
    std::string scope;
    const Slots* slots = nullptr;

    void Let(std::string name, std::string value, const Element* definition = nullptr) {
        names = std::make_shared<Name>(Name{std::move(name), std::move(value), definition, names});
    }

    const Name* Find(std::string_view name, bool isDefinition) const {
        const Name* link = names.get();
        while (link != nullptr && (link->name != name || (link->definition != nullptr) != isDefinition)) {
            link = link->outer.get();
        }
        return link;
    }
};

std::string_view AttributeOr(const Element& element, std::string_view name, std::string_view fallback = {}) {
    const std::string* value = element.Find(name);
    return value != nullptr ? *value : fallback;
}

const std::string& RequireAttribute(const Element& element, std::string_view name) {
    const std::string* value = element.Find(name);
    if (value == nullptr) {
        element.Fail(fmt::format("<{}> needs the attribute \"{}\"", element.tag, name));
    }
    return *value;
}

void SetAttribute(Element& element, const std::string& name, std::string value) {
    std::erase_if(element.attributes, [&](const Element::Attribute& attribute) { return attribute.name == name; });
    element.attributes.push_back({name, std::move(value)});
}

bool IsParameter(const Element& element) {
    return element.tag == "Param";
}

bool DeclaresParameter(const Element& source, std::string_view name) {
    return std::ranges::any_of(source.children, [&](const Element& child) {
        return IsParameter(child) && AttributeOr(child, "name") == name;
    });
}

bool DeclaresSlot(const Element& source, std::string_view name) {
    return std::ranges::any_of(source.children, [&](const Element& child) {
        return child.tag == "Slot" ? AttributeOr(child, "name") == name
                                   : child.tag != "Define" && DeclaresSlot(child, name);
    });
}

} // namespace

class Expander::Expansion {
public:
    explicit Expansion(const Expander& expander) : _expander(expander) {}

    std::string Evaluate(std::string_view text, const Element& place, const Surroundings& around) const {
        const auto lookup = [&](std::string_view name) -> const std::string* {
            if (const Name* local = around.Find(name, false)) {
                return &local->value;
            }
            const auto global = _expander._globals.find(name);
            return global != _expander._globals.end() ? &global->second : nullptr;
        };
        try {
            return SubstituteExpressions(text, lookup);
        } catch (const std::invalid_argument& error) {
            place.Fail(fmt::format("in \"{}\": {}", text, error.what()));
        }
    }

    std::string Attribute(const Element& element, std::string_view name, const Surroundings& around) const {
        return Evaluate(RequireAttribute(element, name), element, around);
    }

    /// Expands a file's root or a definition, with the arguments of the element that includes it.
    Elements ExpandSource(const Element& source, Surroundings inner, const Element& include,
                          const Surroundings& outer) {
        Elements content;
        if (source.tag != "Template" && source.tag != "Define") {
            Expand(source, inner, content);
            return content;
        }
        for (const Element& child : source.children) {
            if (IsParameter(child)) {
                const std::string& name = RequireAttribute(child, "name");
                inner.Let(name, Argument(child, name, inner, include, outer));
            } else {
                Expand(child, inner, content);
            }
        }
        return content;
    }

private:
    std::string Argument(const Element& parameter, const std::string& name, const Surroundings& inner,
                         const Element& include, const Surroundings& outer) const {
        if (include.Find(name) != nullptr) {
            return Attribute(include, name, outer);
        }
        if (parameter.Find("default") == nullptr) {
            include.Fail(fmt::format("the parameter \"{}\" of {} is missing", name, parameter.Location()));
        }
        return Attribute(parameter, "default", inner);
    }

    void Expand(const Element& element, Surroundings& around, Elements& output) {
        CountStep(element);
        if (++_depth > MaxDepth) {
            element.Fail("includes are nested too deeply; does one include itself?");
        }
        if (element.tag == "Let") {
            around.Let(RequireAttribute(element, "name"), Attribute(element, "value", around));
        } else if (element.tag == "Define") {
            around.Let(RequireAttribute(element, "name"), {}, &element);
        } else if (element.tag == "If") {
            if (IsTruthy(Attribute(element, "test", around))) {
                ExpandChildren(element, around, output);
            }
        } else if (element.tag == "Repeat") {
            ExpandRepeat(element, around, output);
        } else if (element.tag == "Slot") {
            ExpandSlot(element, around, output);
        } else if (element.tag == "Include") {
            ExpandInclude(element, around, output);
        } else {
            output.push_back(ExpandPlain(element, around));
        }
        --_depth;
    }

    void ExpandChildren(const Element& element, Surroundings& around, Elements& output) {
        for (const Element& child : element.children) {
            Expand(child, around, output);
        }
    }

    Element ExpandPlain(const Element& element, Surroundings around) {
        Element plain{.tag = element.tag, .scope = around.scope, .file = element.file, .line = element.line};
        plain.text = Evaluate(element.text, element, around);
        plain.attributes.reserve(element.attributes.size());
        for (const auto& [name, value] : element.attributes) {
            if (name != "id") {
                plain.attributes.push_back({name, Evaluate(value, element, around)});
            }
        }
        plain.id = FullId(element, around);
        ExpandChildren(element, around, plain.children);
        plain.children.shrink_to_fit();
        return plain;
    }

    std::string FullId(const Element& element, const Surroundings& around) const {
        const std::string id = Evaluate(AttributeOr(element, "id"), element, around);
        return id.empty() ? id : around.scope + id;
    }

    void ExpandRepeat(const Element& repeat, const Surroundings& around, Elements& output) {
        const std::string text = Attribute(repeat, "count", around);
        const std::optional<std::int64_t> count = ParseInteger(text);
        if (!count) {
            repeat.Fail(fmt::format("\"{}\" is no count", text));
        }
        for (std::int64_t index = 0; index < *count; ++index) {
            CountStep(repeat);
            Surroundings round = around;
            round.Let(std::string(AttributeOr(repeat, "as", "i")), std::to_string(index));
            ExpandChildren(repeat, round, output);
        }
    }

    /// A slot that is given nothing shows its own children.
    void ExpandSlot(const Element& slot, Surroundings& around, Elements& output) {
        if (around.slots != nullptr) {
            if (const auto given = around.slots->find(AttributeOr(slot, "name")); given != around.slots->end()) {
                CountCopies(given->second);
                output.insert(output.end(), given->second.begin(), given->second.end());
                return;
            }
        }
        ExpandChildren(slot, around, output);
    }

    void ExpandInclude(const Element& include, const Surroundings& around, Elements& output) {
        const std::string path = Attribute(include, "template", around);
        const Name* local = around.Find(path, true);
        const Element* source = local != nullptr ? local->definition : _expander._loadFile(path);
        if (source == nullptr) {
            include.Fail(fmt::format("there is no template \"{}\"", path));
        }

        Slots slots = FillSlots(include, around);
        const std::string id = FullId(include, around);
        const std::string scope = id.empty() ? fmt::format("{}~{}/", around.scope, ++_unnamedIncludes) : id + '/';
        const Surroundings inner{local != nullptr ? local->outer : nullptr, scope, &slots};
        Elements content = ExpandSource(*source, inner, include, around);

        if (!id.empty() && !content.empty()) {
            content.front().id += ' ' + id;
        }
        for (const auto& [name, value] : include.attributes) {
            if (name != "template" && name != "id" && !DeclaresParameter(*source, name)) {
                OverrideRoot(content, include, name, Evaluate(value, include, around));
            }
        }
        for (auto& [name, elements] : slots) {
            if (!DeclaresSlot(*source, name)) {
                AppendToRoot(content, include, name, elements);
            }
        }
        std::ranges::move(content, std::back_inserter(output));
    }

    Slots FillSlots(const Element& include, Surroundings around) {
        Elements children;
        ExpandChildren(include, around, children);
        Slots slots;
        for (Element& child : children) {
            // A reference is some component's field that happens to be called "slot".
            std::string name(AttributeOr(child, "slot"));
            if (name.starts_with('#') || name == ".") {
                name.clear();
            } else {
                std::erase_if(child.attributes, [](const auto& attribute) { return attribute.name == "slot"; });
            }
            slots[name].push_back(std::move(child));
        }
        return slots;
    }

    static void OverrideRoot(Elements& content, const Element& include, const std::string& name, std::string value) {
        if (content.size() > 1) {
            include.Fail(fmt::format("\"{}\" is no parameter, and the template has no single root to set it on", name));
        }
        if (!content.empty()) {
            SetAttribute(content.front(), name, std::move(value));
        }
    }

    static void AppendToRoot(Elements& content, const Element& include, std::string_view slot, Elements& elements) {
        if (!slot.empty() || content.size() != 1) {
            include.Fail(fmt::format("the template has no slot \"{}\"", slot));
        }
        std::ranges::move(elements, std::back_inserter(content.front().children));
    }

    void CountCopies(const Elements& elements) {
        for (const Element& element : elements) {
            CountStep(element);
            CountCopies(element.children);
        }
    }

    void CountStep(const Element& place) {
        if (++_steps > MaxSteps) {
            place.Fail("the template grows too large");
        }
    }

    const Expander& _expander;
    int _depth = 0;
    int _steps = 0;
    int _unnamedIncludes = 0;
};

void Expander::AddGlobals(const Element& root) {
    for (const Element& let : root.children) {
        if (let.tag != "Let") {
            let.Fail("a style file holds only <Let> elements");
        }
        const std::string& name = RequireAttribute(let, "name");
        if (!_globals.emplace(name, Expansion(*this).Attribute(let, "value", {})).second) {
            let.Fail(fmt::format("\"{}\" is defined twice", name));
        }
    }
}

Element Expander::Expand(const Element& root) const {
    const Element noArguments{.file = root.file, .line = root.line};
    Elements content = Expansion(*this).ExpandSource(root, {}, noArguments, {});
    if (content.size() != 1) {
        root.Fail("the file must come to exactly one element");
    }
    return std::move(content.front());
}

} // namespace quayvale::inline engine
