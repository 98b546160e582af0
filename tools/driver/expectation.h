#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace quayvale::driver {

class Arguments;

/// A test of one field of the status, read from a script: `balances.SC >= 120`, `segments_unlocked.1 == 1`,
/// `texts has Well done`, `texts lacks Well done`. A leading `+` tests how far the field has moved since the last mark:
/// `+balances.SC == 6`.
class Expectation {
public:
    using Json = nlohmann::ordered_json;

    /// Takes FIELD OP VALUE, which is everything that is left.
    explicit Expectation(Arguments& arguments);

    /// Empty while it holds; otherwise what was found in its place. `marked` is the status at the last mark, if any.
    std::optional<std::string> Failure(const Json& status, const Json* marked) const;
    bool Holds(const Json& status, const Json* marked) const { return !Failure(status, marked); }

private:
    enum class Comparison { Equal, Unequal, Less, LessOrEqual, Greater, GreaterOrEqual, Has, Lacks };

    std::optional<double> Change(const Json& status, const Json* marked, std::string& failure) const;
    bool Compares(const Json& found) const;
    bool Contains(const Json& found) const;

    std::string _field;
    bool _isChange = false;
    Comparison _comparison = Comparison::Equal;
    std::string _value;
    std::optional<double> _number;
};

} // namespace quayvale::driver
