/*
 * Keeps one line of UTF-8 text and mirrors it in a child label. Select and Deselect switch the
 * focus, while UpdateSelected applies the current input to a copy of the text and stores it if it
 * differs. Show derives the label from text, placeholder and focus, so a change to any of them
 * calls it.
 */
#include "engine/ui/text_field.h"

#include "engine/assets/registry.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"

namespace quayvale::inline engine {
namespace {

const ObjectKind<TextField> textFieldKind("TextField");

constexpr float PlaceholderAlpha = 0.45f;

void RemoveLastCharacter(std::string& text) {
    // UTF-8 continuation bytes read 10xxxxxx, so "é" (C3 A9) loses A9, then C3, and the loop
    // stops.
    const auto isContinuation = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; };
    while (!text.empty()) {
        const char removed = text.back();
        text.pop_back();
        if (!isContinuation(removed)) {
            return;
        }
    }
}

} // namespace

void TextField::Describe(Fields& fields) {
    Panel::Describe(fields);
    _label = Object().GetComponentInChildren<Text>(Inactive::Include);
    if (!_label) {
        fields.Source().Fail("<TextField> needs a <Text> to show its line");
    }
    Bind(fields, "text", &TextField::SetText);
    Bind(fields, "onChange", _onChange);
    Bind<std::string>(fields, "placeholder", [this](const std::string& placeholder) {
        _placeholder = placeholder;
        Show();
    });
}

void TextField::OnBuilt() {
    Panel::OnBuilt();
    Show();
}

void TextField::SetText(std::string text) {
    _text = std::move(text);
    Show();
}

bool TextField::Handles(UiEvent event) const {
    using enum UiEvent;
    return event == Down || event == Select || event == Deselect || event == UpdateSelected;
}

void TextField::OnUiEvent(UiEvent event, PointerEventData& pointer) {
    if (event == UiEvent::UpdateSelected) {
        Type(pointer);
    } else if (event != UiEvent::Down) {
        _focused = event == UiEvent::Select;
        Show();
    }
}

void TextField::Type(PointerEventData& pointer) {
    const Input& input = Input::Current();
    pointer.used = true;
    std::string typed = _text + input.TypedText();
    // Runs after the append: "ab" with "c" and Backspace together ends as "ab" and reports
    // nothing.
    if (input.KeyDown(KeyCode::Backspace)) {
        RemoveLastCharacter(typed);
    }
    if (input.KeyDown(KeyCode::Return) || input.CancelDown()) {
        // Cancel ends typing just as Return does and restores no earlier text.
        pointer.selected = nullptr;
    }
    if (typed != _text) {
        // Stored before reporting, so listeners that call GetText read the new line. SetText alone
        // reports nothing.
        SetText(typed);
        _onChange.Invoke(typed);
        TextChanged.Raise(typed);
    }
}

void TextField::Show() {
    // An empty focused field shows just the bar, which never enters _text.
    const bool showsPlaceholder = _text.empty() && !_focused;
    _label->SetText(showsPlaceholder ? _placeholder : _text + (_focused ? "|" : ""));
    _label->SetOpacity(showsPlaceholder ? PlaceholderAlpha : 1);
}

} // namespace quayvale::inline engine
