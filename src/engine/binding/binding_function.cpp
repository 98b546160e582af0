/*
 * Holds the table of functions that bindings can call, fills it with the general ones, and serves
 * a function while it runs. Each constant enters its function as it is constructed, and the parser
 * later fetches it by name. A running function reaches its arguments, and the binding behind them,
 * through the call.
 */
#include "engine/binding/binding_function.h"

#include "engine/binding/binding.h"

#include <map>

namespace quayvale::inline engine {
namespace {

// A local static is built on first use, so a constant in another source file can register before
// those here are initialized. The keys are views: a name must outlive the table, as a literal
// does.
std::map<std::string_view, BindingFunction::Body>& Functions() {
    static std::map<std::string_view, BindingFunction::Body> functions;
    return functions;
}

const BindingFunction numberFunction("number", [](const BindingCall& call) -> Value {
    return FormatNumber(call[0].IsNone() ? FormatArgument(0) : call[0].ToFormatArgument(), call[1].ToText(),
                        ShownNumbers::Culture());
});

/// `times(factor)`: "×2", "×1,5".
const BindingFunction timesFunction("times", [](const BindingCall& call) -> Value {
    return FormatMultiplier(call[0].ToFormatArgument(), ShownNumbers::Culture());
});

const BindingFunction formatFunction("format",
                                     [](const BindingCall& call) -> Value { return call.Format(call[0].ToText(), 1); });

// The choices count from 0: `pick(1, 'a', 'b')` gives 'b'. An index one past the last choice
// passes the test, but `operator[]` then gives nothing.
const BindingFunction pickFunction("pick", [](const BindingCall& call) -> Value {
    const std::int64_t index = call[0].ToInteger();
    return index >= 0 && index < call.Count() ? call[static_cast<int>(index) + 1] : Value();
});

const BindingFunction countFunction("count", [](const BindingCall& call) -> Value {
    const CollectionBase* collection = call[0].ToCollection();
    return collection != nullptr ? collection->Count() : 0;
});

// Compares as reals but returns the argument itself, not the converted number; of equals, the
// first.
const BindingFunction minFunction("min", [](const BindingCall& call) -> Value {
    return call[call[1].ToReal() < call[0].ToReal() ? 1 : 0];
});

const BindingFunction maxFunction("max", [](const BindingCall& call) -> Value {
    return call[call[1].ToReal() > call[0].ToReal() ? 1 : 0];
});

} // namespace

const Value& BindingCall::operator[](int index) const {
    static const Value none;
    return index >= 0 && index < Count() ? _arguments[index] : none;
}

std::string BindingCall::Format(std::string_view text, int first) const {
    std::vector<FormatArgument> arguments;
    for (int index = first; index < Count(); ++index) {
        arguments.push_back(_arguments[index].ToFormatArgument());
    }
    return arguments.empty() ? std::string(text) : FormatText(text, arguments, ShownNumbers::Culture());
}

SceneObject& BindingCall::Object() const {
    return _binding.Object();
}

void BindingCall::Watch(Event<>& event) const {
    _binding.Watch(event);
}

BindingFunction::BindingFunction(std::string_view name, Body body) {
    // `emplace` leaves an existing entry alone, so of two functions with one name the first
    // registered stays.
    Functions().emplace(name, body);
}

BindingFunction::Body BindingFunction::Find(std::string_view name) {
    const auto found = Functions().find(name);
    return found != Functions().end() ? found->second : nullptr;
}

} // namespace quayvale::inline engine
