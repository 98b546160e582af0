#pragma once

#include <cstdint>
#include <string>

namespace quayvale::state {

class IPriceFormatter {
public:
    virtual ~IPriceFormatter() = default;

    virtual std::string Format(std::int64_t value, int significantDigits = 0) const = 0;
};

/// Shows up to six characters in full. Each suffix then covers six more, although it only divides by a thousand:
/// 1234567 is "1234.6k". The number of digits asked for makes no difference.
class ShortFormNotationPriceFormatter final : public IPriceFormatter {
public:
    std::string Format(std::int64_t value, int significantDigits = 0) const override;
};

} // namespace quayvale::state
