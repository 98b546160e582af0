#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace quayvale::inline engine {

/// The name of a type with its namespaces. Works with a type that is only forward-declared.
template <class T>
constexpr std::string_view FullTypeName() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::size_t start = signature.find("T = ") + 4;
    return signature.substr(start, signature.find_first_of(";]", start) - start);
}

constexpr std::string_view WithoutNamespaces(std::string_view name) {
    const std::size_t separator = name.substr(0, name.find('<')).rfind("::");
    return separator == std::string_view::npos ? name : name.substr(separator + 2);
}

template <class T>
constexpr std::string_view TypeName() {
    return WithoutNamespaces(FullTypeName<T>());
}

struct TypeInfo {
    std::string_view name;
};

/// Identifies a type by address. Unlike `typeid` it needs only a forward declaration.
using TypeId = const TypeInfo*;

template <class T>
inline constexpr TypeInfo TypeInfoOf{FullTypeName<T>()};

template <class T>
constexpr TypeId TypeOf() {
    return &TypeInfoOf<T>;
}

/// The readable name of a run-time class, without namespaces.
std::string ClassName(const std::type_info& type);

template <class T>
std::string ClassNameOf(const T& object) {
    return ClassName(typeid(object));
}

} // namespace quayvale::inline engine
