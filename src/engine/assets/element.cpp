#include "engine/assets/element.h"

#include <fmt/format.h>

#include <algorithm>

namespace quayvale::inline engine {

const std::string* Element::Find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    return found != attributes.end() ? &found->value : nullptr;
}

std::string Element::Location() const {
    return fmt::format("{}:{}", file ? *file : "?", line);
}

void Element::Fail(std::string_view message) const {
    throw TemplateError(fmt::format("{}: {}", Location(), message));
}

} // namespace quayvale::inline engine
