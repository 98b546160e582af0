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
        text = XmlText(_node.attribute(name).value());
    } else {
        pugi::xml_node(_node).append_attribute(name) = XmlText(text).c_str();
    }
}

std::string_view SavedElement::StoredText(const char* name) const {
    return _node.child(name).text().get();
}

void SavedElement::Fail(std::string_view problem) const {
    throw std::runtime_error(fmt::format("{}: {}", _node.path(), problem));
}

void SavedElement::Transfer(std::string& text) const {
    if (IsReading()) {
        text = XmlText(_node.text().get());
    } else {
        SetText(text);
    }
}

void SavedElement::Transfer(bool& value) const {
    if (!IsReading()) {
        SetText(value ? "true" : "false");
        return;
    }
    const std::string word = Word();
    value = word == "true" || word == "1";
    if (!value && word != "false" && word != "0") {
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

std::string SavedElement::Word() const {
    return std::string(Trim(XmlText(_node.text().get())));
}

void SavedElement::SetText(const std::string& text) const {
    // Texts are clean as they come in. This keeps the file one that others can read, whatever slips through.
    if (!_node.text().set(XmlText(text).c_str())) {
        throw std::bad_alloc();
    }
}

} // namespace quayvale::state
