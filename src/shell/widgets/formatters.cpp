#include "engine/binding/binding_function.h"
#include "framework/mvc/context.h"
#include "shell/loop/timers.h"

// Functions with which bindings make texts.

namespace quayvale::shell {
namespace {

/// `replace(text, pattern, replacement, ...)`. A pair with an empty half is skipped.
Value StringReplacementFormatter(const BindingCall& call) {
    std::string text = call[0].ToText();
    for (int pair = 1; pair < call.Count(); pair += 2) {
        const std::string pattern = call[pair].ToText();
        const std::string replacement = call[pair + 1].ToText();
        if (!pattern.empty() && !replacement.empty()) {
            text = ReplaceAll(text, pattern, replacement);
        }
    }
    return text;
}

/// `switch(value, id, text, ...)`: the first text that is there and has this id.
Value StringIDPairSwitchProvider(const BindingCall& call) {
    for (int pair = 1; pair < call.Count(); pair += 2) {
        if (call[pair] == call[0] && !call[pair + 1].IsNone()) {
            return call[pair + 1];
        }
    }
    return std::string();
}

std::string FormatDuration(Ticks duration) {
    const MVCSSContext* root = MVCSSContext::First();
    if (root == nullptr) {
        throw ContextException("a duration cannot be shown before there is a context");
    }
    return root->Binder().GetInstance<ITimeFormatProvider>().FormatTime(duration);
}

const BindingFunction replaceFunction("replace", &StringReplacementFormatter);
const BindingFunction switchFunction("switch", &StringIDPairSwitchProvider);
const BindingFunction timeFunction("time", [](const BindingCall& call) -> Value {
    return FormatDuration(call[0].ToInteger());
});
const BindingFunction secondsFunction("seconds", [](const BindingCall& call) -> Value {
    return FormatDuration(SecondsToTicks(call[0].ToReal()));
});

} // namespace
} // namespace quayvale::shell
