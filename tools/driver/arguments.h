#pragma once

#include "engine/assets/element.h"

#include <deque>

namespace quayvale::driver {

/// The words of one line of a script, taken from the front. Double quotes keep blanks within a word.
/// Asking for what is not there throws a `DriverError`.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    std::string Word();
    /// The next word, if there is one.
    std::optional<std::string> OptionalWord();
    /// Takes the next word if it is this one, and answers whether it was.
    bool Skip(std::string_view word);
    double Number();
    std::optional<double> OptionalNumber();
    /// All that is left, as one name.
    std::string Rest();
    /// All that is left, each written "name=value".
    std::vector<Element::Attribute> Settings();

    void RejectLeftovers() const;

private:
    std::deque<std::string> _words;
};

} // namespace quayvale::driver
