/*
 * Reads a test from a script's words and applies it to the status, a JSON document. The
 * constructor settles field, comparison and value once, and `Failure` can then be asked repeatedly
 * against newer statuses. It finds the field with `FieldAt`, or for a change has `Change` subtract
 * the marked value, and passes the result to `Compares`. That compares as numbers where both sides
 * are numbers and as text otherwise.
 */
#include "driver/expectation.h"

#include "driver/arguments.h"
#include "driver/driver.h"
#include "engine/core/text.h"

#include <fmt/format.h>

namespace quayvale::driver {
namespace {

using Json = Expectation::Json;

/// The field at a dotted path, where a number picks an element of a list. Null if there is none.
const Json* FieldAt(const Json& status, std::string_view path) {
    const Json* field = &status;
    for (const std::string_view part : Split(path, '.')) {
        const std::string key(part);
        // An object's key is tried before a list index, so the `1` in `segments_unlocked.1` works
        // for an object with the key "1" as well as for a list, where it is the second element.
        if (field->is_object() && field->contains(key)) {
            field = &(*field)[key];
        } else if (const std::optional<std::int64_t> index = ParseInteger(key);
                   field->is_array() && index && *index >= 0 && *index < std::ssize(*field)) {
            field = &(*field)[static_cast<std::size_t>(*index)];
        } else {
            return nullptr;
        }
    }
    return field;
}

std::string Shown(const Json& value) {
    // Kept on one line. Bytes that are not valid UTF-8 are replaced, where the default would throw
    // in the middle of a failure message.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

Expectation::Expectation(Arguments& arguments) {
    static const std::map<std::string_view, Comparison> comparisons{
        {"==", Comparison::Equal},       {"!=", Comparison::Unequal},  {"<", Comparison::Less},
        {"<=", Comparison::LessOrEqual}, {">", Comparison::Greater},   {">=", Comparison::GreaterOrEqual},
        {"has", Comparison::Has},        {"lacks", Comparison::Lacks},
    };
    _field = arguments.Word();
    _isChange = _field.starts_with('+');
    if (_isChange) {
        // The sign is no part of the path: `+balances.SC` looks up `balances.SC`, and `Failure`
        // puts the sign back into its messages.
        _field.erase(0, 1);
    }
    const std::string comparison = arguments.Word();
    const auto found = comparisons.find(comparison);
    if (found == comparisons.end()) {
        throw DriverError(fmt::format("\"{}\" is no comparison: use ==, !=, <, <=, >, >=, has or lacks", comparison));
    }
    _comparison = found->second;
    _value = arguments.Rest();
    // Kept beside the text, because which of the two is used depends on the type of the field
    // found later.
    _number = ParseReal(_value);
    if (_isChange && (!_number || _comparison == Comparison::Has || _comparison == Comparison::Lacks)) {
        throw DriverError(fmt::format("a change, +{}, is compared with a number", _field));
    }
}

std::optional<std::string> Expectation::Failure(const Json& status, const Json* marked) const {
    std::string failure;
    if (_isChange) {
        const std::optional<double> change = Change(status, marked, failure);
        // Wrapped as a JSON number, so a change takes the same numeric path in `Compares` as a
        // plain field.
        if (change && Compares(Json(*change))) {
            return std::nullopt;
        }
        return change ? fmt::format("+{} is {}", _field, *change) : failure;
    }
    const Json* found = FieldAt(status, _field);
    // A missing field fails whatever the comparison, `!=` and `lacks` included.
    if (found == nullptr) {
        return fmt::format("there is no {}", _field);
    }
    return Compares(*found) ? std::nullopt : std::optional(fmt::format("{} is {}", _field, Shown(*found)));
}

// Writes `failure` just where it returns nothing, so the caller can tell a change of zero from one
// that cannot be worked out.
std::optional<double> Expectation::Change(const Json& status, const Json* marked, std::string& failure) const {
    if (marked == nullptr) {
        failure = fmt::format("+{} needs a mark first", _field);
        return std::nullopt;
    }
    const Json* now = FieldAt(status, _field);
    if (now == nullptr || !now->is_number()) {
        failure = fmt::format("there is no number {}", _field);
        return std::nullopt;
    }
    // A field that was not there yet, such as a currency before its first gain, was nothing.
    const Json* before = FieldAt(*marked, _field);
    // With 100 at the mark and 106 now the change is 6; with no number at the mark it is 106.
    return now->get<double>() - (before != nullptr && before->is_number() ? before->get<double>() : 0);
}

/// Whether a text holds the value, or a list has an element that does or is it.
bool Expectation::Contains(const Json& found) const {
    if (found.is_string()) {
        return found.get<std::string>().find(_value) != std::string::npos;
    }
    return found.is_array() && std::ranges::any_of(found, [&](const Json& element) {
               // Text elements match on a part: `texts has Well` is met by an element "Well done".
               // Numbers must be equal, so 12 does not match 120.
               return element.is_string() ? element.get<std::string>().find(_value) != std::string::npos
                                          : _number && element.is_number() && element.get<double>() == *_number;
           });
}

bool Expectation::Compares(const Json& found) const {
    if (_comparison == Comparison::Has || _comparison == Comparison::Lacks) {
        // `lacks` is the exact opposite of `has`. A plain number or an object contains nothing
        // here, so `lacks` holds for it.
        return Contains(found) == (_comparison == Comparison::Has);
    }
    // As numbers, 120 equals a value written `120.0`, which it would not as text.
    if (found.is_number() && _number) {
        const double value = found.get<double>();
        switch (_comparison) {
        case Comparison::Equal: return value == *_number;
        case Comparison::Unequal: return value != *_number;
        case Comparison::Less: return value < *_number;
        case Comparison::LessOrEqual: return value <= *_number;
        case Comparison::Greater: return value > *_number;
        case Comparison::GreaterOrEqual: return value >= *_number;
        case Comparison::Has:
        case Comparison::Lacks: break;
        }
        return false;
    }
    // Reached when either side is no number. A boolean is compared by its JSON text, `true` or
    // `false`, and an order such as `<` never holds for text.
    const std::string text = found.is_string() ? found.get<std::string>() : Shown(found);
    switch (_comparison) {
    case Comparison::Equal: return text == _value;
    case Comparison::Unequal: return text != _value;
    default: return false;
    }
}

} // namespace quayvale::driver
