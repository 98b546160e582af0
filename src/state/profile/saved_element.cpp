#include "state/profile/saved_element.h"

#include "engine/platform/time.h"
#include "framework/config/cell_numbers.h"
#include "state/profile/time_texts.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace quayvale::state {

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

std::string FormatReal(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "INF" : "-INF";
    }
    return fmt::to_string(value);
}

std::optional<double> ReadReal(std::string_view text) {
    if (text == "NaN") {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (text == "INF" || text == "-INF") {
        return text == "INF" ? Infinity : -Infinity;
    }
    return ParseStyledNumber<double>(text);
}

/// The character at the start of the text and its length in bytes, or nothing where the text is no UTF-8 there.
std::optional<std::pair<char32_t, std::size_t>> FirstCharacter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) {
        return std::pair{char32_t{lead}, std::size_t{1}};
    }
    const std::size_t length = lead < 0xC0 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : 0;
    if (length == 0 || text.size() < length) {
        return std::nullopt;
    }
    char32_t code = lead & (0x7F >> length);
    for (const char next : text.substr(1, length - 1)) {
        if ((static_cast<unsigned char>(next) & 0xC0) != 0x80) {
            return std::nullopt;
        }
        code = code << 6 | (static_cast<unsigned char>(next) & 0x3F);
    }
    constexpr std::array<char32_t, 5> shortestOfLength{0, 0, 0x80, 0x800, 0x10000};
    if (code < shortestOfLength.at(length) || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) {
        return std::nullopt;
    }
    return std::pair{code, length};
}

bool IsXmlCharacter(char32_t code) {
    return code == '\t' || code == '\n' || (code >= 0x20 && code < 0xD800) || (code >= 0xE000 && code < 0xFFFE) ||
           code >= 0x10000;
}

/// A reader refuses the whole file for one character that XML cannot hold, such as a control character from a sheet,
/// so those are left out, and a byte that is no UTF-8 becomes the replacement character. A carriage return goes too,
/// for a reader would turn it into a line feed.
std::string XmlCharacters(std::string_view text) {
    if (std::ranges::all_of(text,
                            [](char byte) { return (byte >= ' ' && byte < 0x7F) || byte == '\t' || byte == '\n'; })) {
        return std::string(text);
    }
    std::string kept;
    kept.reserve(text.size());
    while (!text.empty()) {
        const std::optional<std::pair<char32_t, std::size_t>> character = FirstCharacter(text);
        if (!character) {
            kept += ReplacementCharacter;
            text.remove_prefix(1);
            continue;
        }
        if (IsXmlCharacter(character->first)) {
            kept += text.substr(0, character->second);
        }
        text.remove_prefix(character->second);
    }
    return kept;
}

} // namespace

void SavedElement::operator()(const char* name, std::optional<std::string>& text) const {
    if (IsReading() && Has(name)) {
        text.emplace();
    }
    if (text) {
        (*this)(name, *text);
    }
}

void SavedElement::Timestamp(const char* name, Ticks& moment) const {
    std::string text = FormatTimestamp(moment);
    (*this)(name, text);
    if (IsReading()) {
        moment = ParseTimestamp(text).value_or(Time::UtcNow());
    }
}

void SavedElement::TimeSpan(const char* name, Ticks& duration) const {
    std::string text = FormatTimeSpan(duration);
    (*this)(name, text);
    if (IsReading()) {
        duration = ParseTimeSpan(text).value_or(0);
    }
}

void SavedElement::Attribute(const char* name, std::string& text) const {
    if (IsReading()) {
        text = _node.attribute(name).value();
    } else {
        pugi::xml_node(_node).append_attribute(name) = XmlCharacters(text).c_str();
    }
}

void SavedElement::Fail(std::string_view problem) const {
    throw std::runtime_error(fmt::format("{}: {}", _node.path(), problem));
}

void SavedElement::Transfer(std::string& text) const {
    if (IsReading()) {
        text = _node.text().get();
    } else {
        SetText(text);
    }
}

void SavedElement::Transfer(bool& value) const {
    if (!IsReading()) {
        SetText(value ? "true" : "false");
        return;
    }
    value = Text() == "true" || Text() == "1";
    if (!value && Text() != "false" && Text() != "0") {
        Fail("neither true nor false");
    }
}

template <class Integer>
void SavedElement::TransferInteger(Integer& value) const {
    if (!IsReading()) {
        SetText(std::to_string(value));
    } else if (const std::optional<Integer> number = ParsePlainInteger<Integer>(Text())) {
        value = *number;
    } else {
        Fail(fmt::format("\"{}\" is no possible value", Text()));
    }
}

void SavedElement::Transfer(int& value) const {
    TransferInteger(value);
}

void SavedElement::Transfer(std::int64_t& value) const {
    TransferInteger(value);
}

void SavedElement::Transfer(double& value) const {
    if (!IsReading()) {
        SetText(FormatReal(value));
    } else if (const std::optional<double> number = ReadReal(Text())) {
        value = *number;
    } else {
        Fail(fmt::format("\"{}\" is no number", Text()));
    }
}

pugi::xml_node SavedElement::Append(const char* name) const {
    const pugi::xml_node child = pugi::xml_node(_node).append_child(name);
    if (!child) {
        throw std::bad_alloc();
    }
    return child;
}

std::string_view SavedElement::Text() const {
    return Trim(_node.text().get());
}

void SavedElement::SetText(const std::string& text) const {
    if (!_node.text().set(XmlCharacters(text).c_str())) {
        throw std::bad_alloc();
    }
}

} // namespace quayvale::state
