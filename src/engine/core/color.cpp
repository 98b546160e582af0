/*
 * Converts colours between text, float channels and byte channels. `Color::Parse` sends both "#"
 * digits and the digits of a known name through `ParseHex`, which builds a `Color32` and widens
 * it. `ToHex` goes the other way through `Color32::From`, so channels above 1 come out as FF and
 * alpha is dropped.
 */
#include "engine/core/color.h"

#include "engine/core/math.h"
#include "engine/core/text.h"

#include <fmt/format.h>

#include <charconv>

namespace quayvale::inline engine {
namespace {

// Digits stand without "#", as `ParseHex` expects them.
constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"aqua", "00FFFF"},     {"black", "000000"},   {"blue", "0000FF"},   {"brown", "A52A2A"},  {"cyan", "00FFFF"},
    {"darkblue", "0000A0"}, {"fuchsia", "FF00FF"}, {"green", "008000"},  {"grey", "808080"},   {"lightblue", "ADD8E6"},
    {"lime", "00FF00"},     {"magenta", "FF00FF"}, {"maroon", "800000"}, {"navy", "000080"},   {"olive", "808000"},
    {"orange", "FFA500"},   {"purple", "800080"},  {"red", "FF0000"},    {"silver", "C0C0C0"}, {"teal", "008080"},
    {"white", "FFFFFF"},    {"yellow", "FFFF00"},
};

std::optional<Color> ParseHex(std::string_view digits) {
    // Up to four digits means one per channel, otherwise two. Thus "F80" has three channels and
    // "FF880080" four, while five or seven digits leave a remainder and two digits give too few
    // channels.
    const std::size_t width = digits.size() <= 4 ? 1 : 2;
    const std::size_t channelCount = digits.size() / width;
    if (digits.size() % width != 0 || channelCount < 3 || channelCount > 4) {
        return std::nullopt;
    }
    // Alpha stays at 255 when only three channels are given.
    std::uint8_t channels[] = {255, 255, 255, 255};
    for (std::size_t index = 0; index < channelCount; ++index) {
        const char* start = digits.data() + index * width;
        // `from_chars` stops quietly at the first character that is no digit, so "1G" would pass
        // as 1 if the end were not compared.
        if (std::from_chars(start, start + width, channels[index], 16).ptr != start + width) {
            return std::nullopt;
        }
        // Doubles a single digit: F becomes FF and 8 becomes 88.
        channels[index] *= width == 1 ? 0x11 : 1;
    }
    return Color32{channels[0], channels[1], channels[2], channels[3]}.ToColor();
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) {
        return ParseHex(text.substr(1));
    }
    for (const auto& [name, digits] : NamedColors) {
        if (EqualsIgnoringCase(name, text)) {
            return ParseHex(digits);
        }
    }
    return std::nullopt;
}

std::string Color::ToHex() const {
    const Color32 bytes = Color32::From(*this);
    return fmt::format("{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}

Color32 Color32::From(const Color& color) {
    const auto toByte = [](float channel) {
        // Adding a half before the cut rounds to the nearest byte: 0.5 gives 127.5, then 128.
        return static_cast<std::uint8_t>(Saturate<int>(Clamp01(channel) * 255 + 0.5f));
    };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

Color32 Color32::Lerp(Color32 from, Color32 to, float factor) {
    const auto blend = [factor](float start, float end) {
        // No half is added here, so halfway from 0 to 255 gives 127. The qualified name is needed
        // because this method hides the free `Lerp`.
        return static_cast<std::uint8_t>(Saturate<int>(engine::Lerp(start, end, factor)));
    };
    return {blend(from.r, to.r), blend(from.g, to.g), blend(from.b, to.b), blend(from.a, to.a)};
}

Color Color32::ToColor() const {
    const auto toUnit = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
    return {toUnit(r), toUnit(g), toUnit(b), toUnit(a)};
}

} // namespace quayvale::inline engine
