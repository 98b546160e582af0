/*
 * Splits a script line into words once, in the constructor, and then hands them out from the front
 * of a queue, so callers must ask in the order in which the arguments are written. The optional
 * readers leave the queue as it was when the next word does not suit them, which lets a caller try
 * one reading and then another.
 */
#include "driver/arguments.h"

#include "driver/driver.h"
#include "engine/core/text.h"

#include <fmt/format.h>

namespace quayvale::driver {

Arguments::Arguments(std::string_view line) {
    bool isQuoted = false;
    bool isInWord = false;
    for (const char letter : line) {
        if (!isQuoted && (letter == ' ' || letter == '\t')) {
            isInWord = false;
            continue;
        }
        // A word begins at its first character, even at a quote, so "" gives an empty word and a"b
        // c"d gives the one word ab cd.
        if (!std::exchange(isInWord, true)) {
            _words.emplace_back();
        }
        if (letter == '"') {
            isQuoted = !isQuoted;
        } else {
            _words.back().push_back(letter);
        }
    }
}

std::string Arguments::Word() {
    if (_words.empty()) {
        throw DriverError("an argument is missing");
    }
    std::string word = std::move(_words.front());
    _words.pop_front();
    return word;
}

std::optional<std::string> Arguments::OptionalWord() {
    return _words.empty() ? std::nullopt : std::optional(Word());
}

bool Arguments::Skip(std::string_view word) {
    if (_words.empty() || _words.front() != word) {
        return false;
    }
    _words.pop_front();
    return true;
}

double Arguments::Number() {
    if (const std::optional<double> number = OptionalNumber()) {
        return *number;
    }
    throw DriverError(fmt::format("\"{}\" is no number", Word()));
}

std::optional<double> Arguments::OptionalNumber() {
    const std::optional<double> number = _words.empty() ? std::nullopt : ParseReal(_words.front());
    // An infinity or a NaN counts as no number, and the word stays at the front.
    if (!number || !std::isfinite(*number)) {
        return std::nullopt;
    }
    _words.pop_front();
    return number;
}

std::string Arguments::Rest() {
    std::string rest = Word();
    while (!_words.empty()) {
        rest.append(" ").append(Word());
    }
    return rest;
}

std::vector<Element::Attribute> Arguments::Settings() {
    std::vector<Element::Attribute> settings;
    while (!_words.empty()) {
        const std::string word = Word();
        // Only the first equals sign divides, so a=b=c gives the name a and the value b=c.
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos) {
            throw DriverError(fmt::format("\"{}\" is not written name=value", word));
        }
        settings.push_back({word.substr(0, equals), word.substr(equals + 1)});
    }
    return settings;
}

void Arguments::RejectLeftovers() const {
    if (!_words.empty()) {
        throw DriverError(fmt::format("\"{}\" is one argument too many", _words.front()));
    }
}

} // namespace quayvale::driver
