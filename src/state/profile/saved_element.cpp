/*
 * Writes XML as text, and moves single values between XML and the members of the saved state.
 * XmlOutput builds the text in the order of the calls: Open, attributes, then either one text or
 * child elements, then Close; _isTagOpen and _hasText record how far the current element has come.
 * SavedElement works on a parsed node or on such an output, and its Transfer functions read or
 * write accordingly. Numbers and flags that cannot be read end in Fail, which throws with the
 * path, while moments and durations fall back to a substitute.
 */
#include "state/profile/saved_element.h"

#include "engine/platform/time.h"
#include "framework/config/cell_numbers.h"
#include "state/profile/time_texts.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>

namespace quayvale::state {

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();
/// Enough for the longest number of either kind.
constexpr std::size_t NumberRoom = 32;
/// A late game's profile, with room.
constexpr std::size_t ExpectedProfileSize = 64 * 1024;

/// The text as it goes into a number's room.
std::string_view FormatReal(double value, std::array<char, NumberRoom>& room) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "INF" : "-INF";
    }
    // The result is a view into the caller's room, which must outlive it. The longest doubles,
    // such as -1.7976931348623157e+308, take 24 characters of the 32.
    const auto written = fmt::format_to_n(room.data(), room.size(), "{}", value);
    return {room.data(), written.out};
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

/// Appends the text as pugixml escapes it: in what an element holds `&`, `<`, `>` and the control characters but tab,
/// line feed and carriage return; in an attribute's value `&`, `<`, `"` and every control character.
void AppendEscaped(std::string& output, std::string_view text, bool isAttribute) {
    // Start of the stretch not yet copied. For a<b, the hit at 1 appends a and the escape and
    // moves this to 2, and the last append adds b.
    std::size_t plain = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Unsigned, so that the bytes of UTF-8 letters do not turn negative and pass for control
        // characters below.
        const auto byte = static_cast<unsigned char>(text[at]);
        std::array<char, 5> number{'&', '#', '0', '0', ';'};
        std::string_view escape;
        if (byte == '&') {
            escape = "&amp;";
        } else if (byte == '<') {
            escape = "&lt;";
        } else if (byte == '>' && !isAttribute) {
            escape = "&gt;";
        } else if (byte == '"' && isAttribute) {
            escape = "&quot;";
        } else if (byte < ' ' && (isAttribute || (byte != '\t' && byte != '\n' && byte != '\r'))) {
            // Control characters are below 32, so two digits are enough: a tab in an attribute
            // gets the digits 09.
            number[2] = static_cast<char>('0' + byte / 10);
            number[3] = static_cast<char>('0' + byte % 10);
            escape = {number.data(), number.size()};
        } else {
            continue;
        }
        output.append(text.substr(plain, at - plain)).append(escape);
        plain = at + 1;
    }
    output.append(text.substr(plain));
}

/// Texts are clean as they come in. This keeps the file one that others can read, whatever slips through.
void AppendClean(std::string& output, std::string_view text, bool isAttribute) {
    const bool isClean = std::ranges::all_of(
        text, [](char byte) { return (byte >= ' ' && byte < 0x7F) || byte == '\t' || byte == '\n'; });
    // The cleaned copy is a temporary that lives until the end of this statement, long enough for
    // the view into it.
    AppendEscaped(output, isClean ? text : std::string_view(XmlText(text)), isAttribute);
}

} // namespace

XmlOutput::XmlOutput(std::string_view declaration, bool isIndented) : _isIndented(isIndented) {
    _text.reserve(ExpectedProfileSize);
    _text.append(declaration);
    if (_isIndented) {
        _text += '\n';
    }
}

void XmlOutput::Open(std::string_view name) {
    assert(!_hasText);
    // Finishes the parent's opening tag, after which the parent can take no more attributes.
    EndTag();
    if (_isIndented) {
        _text.append(2 * _open.size(), ' ');
    }
    _text.append("<").append(name);
    _open.push_back(name);
    _isTagOpen = true;
}

void XmlOutput::Attribute(std::string_view name, std::string_view value) {
    assert(_isTagOpen);
    _text.append(" ").append(name).append("=\"");
    AppendClean(_text, value, true);
    _text += '"';
}

void XmlOutput::Text(std::string_view text) {
    // Finishes the opening tag even for an empty text, so Close writes a separate closing tag
    // instead of closing the element in itself.
    PlainText({});
    AppendClean(_text, text, false);
}

void XmlOutput::PlainText(std::string_view text) {
    assert(_isTagOpen);
    _text.append(">").append(text);
    _isTagOpen = false;
    _hasText = true;
}

void XmlOutput::Close() {
    assert(!_open.empty());
    const std::string_view name = _open.back();
    _open.pop_back();
    if (_isTagOpen) {
        _text.append(_isIndented ? " />" : "/>");
    } else {
        // Only an element with children has its closing tag on a line of its own. The name is
        // already popped, so the indent matches the one Open gave.
        if (!_hasText && _isIndented) {
            _text.append(2 * _open.size(), ' ');
        }
        _text.append("</").append(name).append(">");
    }
    if (_isIndented) {
        _text += '\n';
    }
    _isTagOpen = false;
    _hasText = false;
}

std::string XmlOutput::Path() const {
    std::string path;
    for (const std::string_view name : _open) {
        path.append("/").append(name);
    }
    return path;
}

void XmlOutput::EndTag() {
    if (!_isTagOpen) {
        return;
    }
    _text += '>';
    if (_isIndented) {
        _text += '\n';
    }
    _isTagOpen = false;
}

void SavedElement::operator()(const char* name, std::optional<std::string>& text) const {
    // Presence is kept apart from emptiness: an empty element gives an empty text, and on writing
    // a missing text leaves no element.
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
        // An unreadable moment becomes the present. A missing element leaves the text formatted
        // above, and so the moment the member had.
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
        // A missing attribute overwrites the text with an empty one, unlike a missing element,
        // which leaves the member alone.
        text = XmlText(_node.attribute(name).value());
    } else {
        _output->Attribute(name, text);
    }
}

std::string_view SavedElement::StoredText(const char* name) const {
    // Returned without XmlText, as a view into the parsed document. It is meant for reading, as
    // there is no node when writing.
    return _node.child(name).text().get();
}

void SavedElement::Fail(std::string_view problem) const {
    throw std::runtime_error(fmt::format("{}: {}", IsReading() ? _node.path() : _output->Path(), problem));
}

void SavedElement::Transfer(std::string& text) const {
    if (IsReading()) {
        text = XmlText(_node.text().get());
    } else {
        _output->Text(text);
    }
}

void SavedElement::Transfer(bool& value) const {
    if (!IsReading()) {
        _output->PlainText(value ? "true" : "false");
        return;
    }
    const std::string word = Word();
    // Case matters: True is refused, while 1 and 0 are accepted beside the words.
    value = word == "true" || word == "1";
    if (!value && word != "false" && word != "0") {
        Fail("neither true nor false");
    }
}

void SavedElement::WriteNumber(long long number) const {
    std::array<char, NumberRoom> room{};
    const std::to_chars_result written = std::to_chars(room.data(), room.data() + room.size(), number);
    // std::to_chars writes no terminating zero, so the end of the text comes from the pointer it
    // returns.
    _output->PlainText({room.data(), written.ptr});
}

template <class Integer>
void SavedElement::TransferInteger(Integer& value) const {
    if (!IsReading()) {
        WriteNumber(value);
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
    std::array<char, NumberRoom> room{};
    if (!IsReading()) {
        _output->PlainText(FormatReal(value, room));
    } else if (const std::optional<double> number = ReadReal(Text())) {
        value = *number;
    } else {
        Fail(fmt::format("\"{}\" is no number", Text()));
    }
}

std::string_view SavedElement::Text() const {
    return Trim(_node.text().get());
}

std::string SavedElement::Word() const {
    // Trim gives a view into the temporary from XmlText, so the word is copied before that is
    // gone.
    return std::string(Trim(XmlText(_node.text().get())));
}

} // namespace quayvale::state
