/*
 * Demangles the name of a run-time class and strips its namespaces, keeping the raw name where
 * demangling fails.
 */
#include "engine/core/type_id.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace quayvale::inline engine {

std::string ClassName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return std::string(WithoutNamespaces(readable ? readable.get() : type.name()));
}

} // namespace quayvale::inline engine
