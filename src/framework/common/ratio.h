#pragma once

#include <string_view>

namespace quayvale::inline framework {

/// Two whole numbers, which sheets write as "1:20".
struct Ratio {
    int FirstValue = 0;
    int SecondValue = 0;

    /// A text that is no ratio leaves 1:1.
    static bool TryParse(std::string_view text, Ratio& result);

    float GetFloatValue() const { return static_cast<float>(FirstValue) / static_cast<float>(SecondValue); }
    bool operator==(const Ratio&) const = default;
};

} // namespace quayvale::inline framework
