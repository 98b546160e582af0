#include "engine/binding/binding_function.h"
#include "framework/mvc/context.h"
#include "state/localization/localized_text_provider.h"
#include "state/offers/price_formatter.h"

// How templates show amounts.

namespace quayvale::state {

namespace {

/// The game's formatter, or the usual one for a screen that is previewed with no game running. The game's is looked up
/// once for as long as its context lives, since every amount on screen asks for it whenever the amount changes.
const IPriceFormatter& CurrentFormatter() {
    static const ShortFormNotationPriceFormatter usual;
    static Handle<MVCSSContext> foundIn;
    static const IPriceFormatter* found = nullptr;
    MVCSSContext* root = MVCSSContext::First();
    if (root == nullptr) {
        return usual;
    }
    if (foundIn != root) {
        found = root->GetComponent<IPriceFormatter>();
        // Until the context has bound one, it is asked again.
        foundIn = found != nullptr ? root : nullptr;
    }
    return found != nullptr ? *found : usual;
}

/// `price(amount)` or `price(amount, significantDigits)`.
const BindingFunction priceFunction("price", [](const BindingCall& call) -> Value {
    call.Watch(LocalizedTextProvider::Current().LanguageChanged);
    return CurrentFormatter().Format(call[0].ToInteger(), call[1].As<int>());
});

/// `cash(amount, roundsUp, 'k', 'M', ...)`: to one decimal, with a prefix of the template's for each factor of 1000.
const BindingFunction cashFunction("cash", [](const BindingCall& call) -> Value {
    constexpr int FirstPrefix = 2;
    constexpr double Step = 1000;
    double tenths = call[0].ToReal() * 10;
    std::string prefix;
    for (int next = FirstPrefix; next < call.Count() && std::abs(tenths) >= Step * 10; ++next) {
        tenths /= Step;
        prefix = call[next].ToText();
    }
    const double shown = (call[1].ToBool() ? std::ceil(tenths) : std::floor(tenths)) / 10;
    return FormatNumber(shown, {}, ShownNumbers::Culture()) + prefix;
});

} // namespace

} // namespace quayvale::state
