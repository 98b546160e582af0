#pragma once

#include "engine/core/text.h"

#include <cstdint>
#include <string>

namespace quayvale::state {

class IPriceFormatter {
public:
    virtual ~IPriceFormatter() = default;

    virtual std::string Format(std::int64_t value, int significantDigits = 0) const = 0;
};

/// Shows up to six characters in full. Each suffix then covers six more, although it only divides by a thousand:
/// 1234567 is "1234.6k", or "1234,6k" where the culture writes a decimal comma. The number of digits asked for makes
/// no difference.
class ShortFormNotationPriceFormatter final : public IPriceFormatter {
public:
    explicit ShortFormNotationPriceFormatter(const NumberCulture& culture = InvariantNumbers) : _culture(culture) {}

    std::string Format(std::int64_t value, int significantDigits = 0) const override;

private:
    NumberCulture _culture;
};

} // namespace quayvale::state
