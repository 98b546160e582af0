#include "engine/assets/expression.h"

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace quayvale::inline engine {
namespace {

constexpr int MaxNesting = 48;
constexpr std::size_t MaxTextLength = 1 << 16;

using Value = std::variant<double, std::string>;

Value FromBool(bool condition) {
    return condition ? "true" : "false";
}

Value FromText(const std::string& text) {
    // "+5" is a label, whose sign must survive.
    const std::optional<double> number = text.starts_with('+') ? std::nullopt : ParseReal(text);
    return number ? Value(*number) : Value(text);
}

std::string ToText(const Value& value) {
    if (const double* number = std::get_if<double>(&value)) {
        // Twelve digits hide rounding noise, so that 0.1 * 30 serves as a count.
        return fmt::format("{:.12g}", std::abs(*number) < 1e-12 ? 0.0 : *number);
    }
    return std::get<std::string>(value);
}

bool IsTrue(const Value& value) {
    return IsTruthy(ToText(value));
}

bool IsDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

bool IsWordLetter(char letter) {
    return IsDigit(letter) || letter == '_' || (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z');
}

/// Evaluates while it parses, one method for each level of precedence.
class Evaluator {
public:
    Evaluator(std::string_view text, const NameLookup& lookup) : _rest(text), _lookup(lookup) {}

    /// Reads up to and including the closing brace.
    std::string Evaluate() {
        const Value value = Conditional();
        Expect("}");
        return ToText(value);
    }

    std::string_view Rest() const { return _rest; }

private:
    using Rule = Value (Evaluator::*)();

    Value Conditional() {
        Value condition = Disjunction();
        if (!Take("?")) {
            return condition;
        }
        const bool holds = IsTrue(condition);
        Value ifTrue = Nested(&Evaluator::Conditional, holds);
        Expect(":");
        Value ifFalse = Nested(&Evaluator::Conditional, !holds);
        return holds ? ifTrue : ifFalse;
    }

    Value Disjunction() {
        Value value = Conjunction();
        while (TakeWord("or")) {
            const bool left = IsTrue(value);
            value = FromBool(IsTrue(Nested(&Evaluator::Conjunction, !left)) || left);
        }
        return value;
    }

    Value Conjunction() {
        Value value = Negation();
        while (TakeWord("and")) {
            const bool left = IsTrue(value);
            value = FromBool(IsTrue(Nested(&Evaluator::Negation, left)) && left);
        }
        return value;
    }

    Value Negation() { return TakeWord("not") ? FromBool(!IsTrue(Nested(&Evaluator::Negation))) : Comparison(); }

    Value Comparison() {
        Value left = Sum();
        if (Take("==")) {
            return FromBool(ToText(left) == ToText(Sum()));
        }
        if (Take("!=")) {
            return FromBool(ToText(left) != ToText(Sum()));
        }
        if (Take("<=")) {
            return FromBool(Number(left) <= Number(Sum()));
        }
        if (Take(">=")) {
            return FromBool(Number(left) >= Number(Sum()));
        }
        if (Take("<")) {
            return FromBool(Number(left) < Number(Sum()));
        }
        return Take(">") ? FromBool(Number(left) > Number(Sum())) : left;
    }

    Value Sum() {
        Value value = Product();
        while (true) {
            if (Take("+")) {
                value = Add(value, Product());
            } else if (Take("-")) {
                value = Number(value) - Number(Product());
            } else {
                return value;
            }
        }
    }

    Value Product() {
        Value value = Signed();
        while (true) {
            if (Take("*")) {
                value = Number(value) * Number(Signed());
            } else if (Take("/")) {
                value = Number(value) / Number(Signed());
            } else if (Take("%")) {
                value = Wrap(Number(value), Number(Signed()));
            } else {
                return value;
            }
        }
    }

    Value Signed() { return Take("-") ? Value(-Number(Nested(&Evaluator::Signed))) : Primary(); }

    Value Primary() {
        if (Take("(")) {
            Value value = Nested(&Evaluator::Conditional);
            Expect(")");
            return value;
        }
        if (Take("'")) {
            std::string text(TakeWhile([](char letter) { return letter != '\''; }));
            Expect("'");
            return text;
        }
        if (Take("#")) {
            return '#' + std::string(TakeWhile(IsWordLetter));
        }
        const std::string digits(TakeWhile([](char letter) { return IsDigit(letter) || letter == '.'; }));
        if (!digits.empty()) {
            return Number(FromText(digits));
        }
        const std::string_view name = TakeWhile(IsWordLetter);
        if (name.empty()) {
            Fail("a value is missing");
        }
        return Take("(") ? Call(name, Arguments()) : Named(name);
    }

    Value Named(std::string_view name) const {
        if (name == "true" || name == "false") {
            return std::string(name);
        }
        const std::string* text = _lookup(name);
        if (text == nullptr) {
            Fail(fmt::format("\"{}\" is not defined", name));
        }
        return FromText(*text);
    }

    std::vector<Value> Arguments() {
        std::vector<Value> arguments;
        do {
            arguments.push_back(Nested(&Evaluator::Conditional));
        } while (Take(","));
        Expect(")");
        return arguments;
    }

    Value Call(std::string_view name, const std::vector<Value>& arguments) const {
        const auto byNumber = [this](const Value& value) { return Number(value); };
        if (name == "min") {
            return std::ranges::min(arguments, {}, byNumber);
        }
        if (name == "max") {
            return std::ranges::max(arguments, {}, byNumber);
        }
        if (name == "pick" && arguments.size() > 1) {
            const auto choices = static_cast<int>(arguments.size()) - 1;
            return arguments[1 + Clamp(Saturate<int>(Wrap(Number(arguments[0]), choices)), 0, choices - 1)];
        }
        if (name == "shade" && arguments.size() == 2) {
            return Shade(ToText(arguments[0]), Number(arguments[1]));
        }

        static constexpr std::pair<std::string_view, double (*)(double)> Functions[] = {
            {"sin", [](double x) { return std::sin(glm::radians(x)); }},
            {"cos", [](double x) { return std::cos(glm::radians(x)); }},
            {"abs", [](double x) { return std::abs(x); }},
            {"floor", [](double x) { return std::floor(x); }},
            {"sqrt", [](double x) { return std::sqrt(x); }},
            {"random", [](double x) -> double { return Random(std::bit_cast<std::uint64_t>(x)).Value(); }},
        };
        for (const auto& [candidate, function] : Functions) {
            if (candidate == name && arguments.size() == 1) {
                return function(Number(arguments[0]));
            }
        }
        Fail(fmt::format("there is no function \"{}\" with {} arguments", name, arguments.size()));
    }

    Value Shade(const std::string& text, double factor) const {
        const std::optional<Color> color = Color::Parse(text);
        if (!color && _counts) {
            Fail(fmt::format("\"{}\" is no colour", text));
        }
        const Color base = color.value_or(Color{});
        const std::string hex = (base * static_cast<float>(Clamp(factor, 0.0, 255.0))).ToHex();
        return base.a < 1 ? fmt::format("#{}{:02X}", hex, Color32::From(base).a) : '#' + hex;
    }

    static Value Add(const Value& left, const Value& right) {
        if (std::holds_alternative<double>(left) && std::holds_alternative<double>(right)) {
            return std::get<double>(left) + std::get<double>(right);
        }
        std::string joined = ToText(left) + ToText(right);
        if (joined.size() > MaxTextLength) {
            Fail("the text is too long");
        }
        return joined;
    }

    static double Wrap(double value, double length) { return value - std::floor(value / length) * length; }

    double Number(const Value& value) const {
        const double* number = std::get_if<double>(&value);
        if (number == nullptr && _counts) {
            Fail(fmt::format("\"{}\" is no number", ToText(value)));
        }
        return number != nullptr ? *number : 0;
    }

    /// A branch that does not count is still parsed, but may hold values of the wrong kind.
    Value Nested(Rule rule, bool counts = true) {
        if (++_nesting > MaxNesting) {
            Fail("it is nested too deeply");
        }
        const bool outerCounts = std::exchange(_counts, _counts && counts);
        Value value = (this->*rule)();
        _counts = outerCounts;
        --_nesting;
        return value;
    }

    void SkipBlanks() {
        TakeWhile([](char letter) { return letter == ' '; });
    }

    bool Take(std::string_view token) {
        SkipBlanks();
        const bool found = _rest.starts_with(token);
        _rest.remove_prefix(found ? token.size() : 0);
        return found;
    }

    bool TakeWord(std::string_view word) {
        SkipBlanks();
        return _rest.size() > word.size() && !IsWordLetter(_rest[word.size()]) && Take(word);
    }

    template <class Predicate>
    std::string_view TakeWhile(Predicate belongs) {
        const std::string_view taken(_rest.begin(), std::ranges::find_if_not(_rest, belongs));
        _rest.remove_prefix(taken.size());
        return taken;
    }

    void Expect(std::string_view token) {
        if (!Take(token)) {
            Fail(fmt::format("\"{}\" is missing", token));
        }
    }

    [[noreturn]] static void Fail(const std::string& reason) { throw std::invalid_argument(reason); }

    std::string_view _rest;
    const NameLookup& _lookup;
    int _nesting = 0;
    bool _counts = true;
};

} // namespace

std::string SubstituteExpressions(std::string_view text, const NameLookup& lookup) {
    constexpr std::string_view Opening = "${";
    std::string result;
    for (std::size_t start = text.find(Opening); start != std::string_view::npos; start = text.find(Opening)) {
        Evaluator evaluator(text.substr(start + Opening.size()), lookup);
        result.append(text.substr(0, start)).append(evaluator.Evaluate());
        text = evaluator.Rest();
        if (result.size() > MaxTextLength) {
            throw std::invalid_argument("the text is too long");
        }
    }
    return result.append(text);
}

bool IsTruthy(std::string_view text) {
    return !text.empty() && text != "false" && text != "0";
}

} // namespace quayvale::inline engine
