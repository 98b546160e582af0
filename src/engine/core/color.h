#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quayvale::inline engine {

/// An sRGB colour with straight alpha. Channels may exceed 1, and arithmetic covers all four, so `Lerp` works on it.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Grey() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    /// Reads "#" with 3, 4, 6 or 8 hexadecimal digits, or a basic colour name.
    static std::optional<Color> Parse(std::string_view text);

    /// "RRGGBB".
    std::string ToHex() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

/// A colour with eight bits to a channel.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// Clamps and rounds.
    static Color32 From(const Color& color);
    /// Clamps the factor and truncates each channel.
    static Color32 Lerp(Color32 from, Color32 to, float factor);

    Color ToColor() const;
    bool operator==(const Color32&) const = default;
};

} // namespace quayvale::inline engine
