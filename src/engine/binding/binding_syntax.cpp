/*
 * Turns the text of a template's field into a tree of terms, by recursive descent over a view that
 * shrinks from the front. A field is cut into plain text and braced parts; within braces, a choice
 * reads operators, these read unary terms, and those read atoms with their paths, which lead back
 * to a choice inside brackets. An operation has its own, narrower entry. Whatever does not fit
 * throws, so a caller gets a whole tree or none.
 */
#include "engine/binding/binding_syntax.h"

#include <fmt/format.h>

namespace quayvale::inline engine {
namespace {

using Kind = BindingTerm::Kind;

struct Operator {
    std::string_view symbol;
    Kind kind;
    // The higher binds the tighter; 1 is the weakest, where `ReadChoice` starts.
    int strength;
};

// Of two symbols that start alike, the longer comes first.
constexpr Operator Operators[] = {
    {"or", Kind::Or, 1},          {"and", Kind::And, 2},           {"==", Kind::Equal, 3},   {"!=", Kind::Unequal, 3},
    {"<=", Kind::LessOrEqual, 3}, {">=", Kind::GreaterOrEqual, 3}, {"<", Kind::Less, 3},     {">", Kind::Greater, 3},
    {"+", Kind::Add, 4},          {"-", Kind::Subtract, 4},        {"*", Kind::Multiply, 5}, {"/", Kind::Divide, 5},
    {"%", Kind::Remainder, 5},
};

bool IsDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

bool IsWordLetter(char letter) {
    return IsDigit(letter) || letter == '_' || (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z');
}

BindingTerm Constant(Value value) {
    return {.constant = std::move(value)};
}

// The function is looked up during parsing, so an unknown name throws here and not when the
// binding is evaluated.
BindingTerm Call(std::string_view name, std::vector<BindingTerm> arguments) {
    const BindingFunction::Body function = BindingFunction::Find(name);
    if (function == nullptr) {
        throw std::invalid_argument(fmt::format("there is no binding function \"{}\"", name));
    }
    return {.kind = Kind::Call, .operands = std::move(arguments), .function = function};
}

class Parser {
public:
    explicit Parser(std::string_view text) : _whole(text), _rest(text) {}

    BindingTerm ReadField() {
        BindingTerm joined{Kind::Join};
        while (!_rest.empty()) {
            const std::string_view plain = Take(_rest.find('{'));
            // No plain text means that a brace comes next. `ReadAtom` stops right behind the
            // closing brace, whereas `ReadPath` would skip the blanks after it and take the full
            // stop in "{A}. Done" for a member access.
            joined.operands.push_back(plain.empty() ? ReadAtom() : Constant(plain));
        }
        // A lone part is returned unwrapped: "{A}" gives the `Name` A, but "Level {A}" a `Join` of
        // "Level " and A. An empty text gives a `Join` without operands.
        return joined.operands.size() == 1 ? joined.operands.front() : joined;
    }

    BindingTerm ReadOperation() {
        const bool braced = Accept("{");
        BindingTerm call{Kind::Call, {ReadPath({.kind = Kind::Name, .name = ReadWord()})}};
        // "Close()" gives the same term as "Close", since the second `Accept` takes the bracket
        // and no argument is read.
        if (Accept("(") && !Accept(")")) {
            call.operands.push_back(ReadUpTo(")"));
        }
        if (braced) {
            Expect("}");
        }
        if (!Trim(_rest).empty()) {
            Fail("its end");
        }
        return call;
    }

private:
    BindingTerm ReadChoice() {
        BindingTerm condition = ReadOperators(1);
        if (!Accept("?")) {
            return condition;
        }
        // A braced list is evaluated from left to right, which keeps the parts in reading order.
        // The last part is a choice again, so `A ? 1 : B ? 2 : 3` means `A ? 1 : (B ? 2 : 3)`.
        return {Kind::Choice, {std::move(condition), ReadUpTo(":"), ReadChoice()}};
    }

    BindingTerm ReadUpTo(std::string_view closer) {
        BindingTerm term = ReadChoice();
        Expect(closer);
        return term;
    }

    BindingTerm ReadOperators(int leastStrength) {
        BindingTerm left = ReadUnary();
        const auto accepted = [&](const Operator& next) {
            return next.strength >= leastStrength && Accept(next.symbol);
        };
        for (;;) {
            const Operator* found = std::ranges::find_if(Operators, accepted);
            if (found == std::end(Operators)) {
                return left;
            }
            // The right side takes only stronger operators, so equals group to the left: in `8 - 3
            // - 2` it stops at 3, the loop goes on with `(8 - 3)`, and the result is 3. In `1 + 2
            // * 3` it takes `2 * 3` whole.
            left = {found->kind, {std::move(left), ReadOperators(found->strength + 1)}};
        }
    }

    // Binds tighter than the operators of the table: `not A == B` is `(not A) == B`. A minus
    // becomes a subtraction from 0, so there is no term of its own for it.
    BindingTerm ReadUnary() {
        if (Accept("not") || Accept("!")) {
            return {Kind::Not, {ReadUnary()}};
        }
        if (Accept("-")) {
            return {Kind::Subtract, {Constant(0), ReadUnary()}};
        }
        return ReadPath(ReadAtom());
    }

    BindingTerm ReadPath(BindingTerm term) {
        for (;;) {
            if (Accept(".")) {
                term = {Kind::Member, {std::move(term)}, ReadWord()};
            } else if (Accept("[")) {
                term = {Kind::Index, {std::move(term), ReadUpTo("]")}};
            } else {
                return term;
            }
        }
    }

    BindingTerm ReadAtom() {
        if (Accept("(")) {
            return ReadUpTo(")");
        }
        // Braces group too, so that a template can build on a parameter that is itself a binding.
        if (Accept("{")) {
            return ReadUpTo("}");
        }
        if (Accept("'")) {
            // Blanks inside the quotes are kept, and there is no escape for a quote. Without a
            // closing one the rest of the text is taken and `Expect` fails.
            BindingTerm text = Constant(Take(_rest.find('\'')));
            Expect("'");
            return text;
        }
        if (Accept("#")) {
            return Require(Color::Parse('#' + ReadWord()), "a colour");
        }
        if (Accept("@")) {
            return Call("loc", {Constant(ReadWord())});
        }
        if (!_rest.empty() && IsDigit(_rest.front())) {
            const std::string_view digits = Take(_rest.find_first_not_of("0123456789."));
            return Contains(digits, ".") ? Require(ParseReal(digits), "a number")
                                         : Require(ParseInteger(digits), "a number");
        }
        return ReadNamed();
    }

    BindingTerm ReadNamed() {
        std::string word = ReadWord();
        if (word == "true" || word == "false") {
            return Constant(word == "true");
        }
        if (!Accept("(")) {
            return {.kind = Kind::Name, .name = std::move(word)};
        }
        std::vector<BindingTerm> arguments;
        // At least one argument is read, so empty brackets fail here, unlike those of an
        // operation.
        do {
            arguments.push_back(ReadChoice());
        } while (Accept(","));
        Expect(")");
        return Call(word, std::move(arguments));
    }

    std::string ReadWord() {
        SkipBlanks();
        const std::string_view word = Take(std::ranges::find_if_not(_rest, IsWordLetter) - _rest.begin());
        if (word.empty()) {
            Fail("a name");
        }
        return std::string(word);
    }

    template <class T>
    BindingTerm Require(const std::optional<T>& value, std::string_view expected) const {
        if (!value) {
            Fail(expected);
        }
        return Constant(*value);
    }

    bool Accept(std::string_view symbol) {
        SkipBlanks();
        if (!_rest.starts_with(symbol)) {
            return false;
        }
        // A symbol that is a word must end where the word ends, or `or` would be found at the
        // start of `order`.
        if (IsWordLetter(symbol.back()) && _rest.size() > symbol.size() && IsWordLetter(_rest[symbol.size()])) {
            return false;
        }
        Take(symbol.size());
        return true;
    }

    void Expect(std::string_view symbol) {
        if (!Accept(symbol)) {
            Fail(fmt::format("\"{}\"", symbol));
        }
    }

    // With nothing but blanks left, the search gives `npos`, and `Take` cuts that down to what
    // remains.
    void SkipBlanks() { Take(_rest.find_first_not_of(" \t\r\n")); }

    std::string_view Take(std::size_t length) {
        const std::string_view taken = _rest.substr(0, length);
        _rest.remove_prefix(taken.size());
        return taken;
    }

    // Shows how far the reading came: "{A + }" needs a name after "{A + ".
    [[noreturn]] void Fail(std::string_view expected) const {
        throw std::invalid_argument(fmt::format("the binding \"{}\" needs {} after \"{}\"", _whole, expected,
                                                _whole.substr(0, _whole.size() - _rest.size())));
    }

    std::string_view _whole;
    // Stays a tail of `_whole`, because `Fail` works out the position from the two lengths.
    std::string_view _rest;
};

} // namespace

// An "@" counts only at the start, a brace anywhere.
bool IsBindingText(std::string_view text) {
    return text.starts_with('@') || Contains(text, "{");
}

BindingTerm ParseBinding(std::string_view text) {
    if (text.starts_with('@')) {
        return Call("loc", {Parser(text.substr(1)).ReadField()});
    }
    return Parser(text).ReadField();
}

BindingTerm ParseOperation(std::string_view text) {
    return Parser(text).ReadOperation();
}

} // namespace quayvale::inline engine
