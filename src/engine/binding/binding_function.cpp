#include "engine/binding/binding_function.h"

#include <map>

namespace quayvale::inline engine {
namespace {

/// Filled before `main`, and only read afterwards.
std::map<std::string_view, BindingFunction::Body>& KnownFunctions() {
    static std::map<std::string_view, BindingFunction::Body> functions;
    return functions;
}

} // namespace

BindingFunction::BindingFunction(std::string_view name, Body body) {
    KnownFunctions().emplace(name, body);
}

BindingFunction::Body BindingFunction::Find(std::string_view name) {
    const auto found = KnownFunctions().find(name);
    return found != KnownFunctions().end() ? found->second : nullptr;
}

} // namespace quayvale::inline engine
