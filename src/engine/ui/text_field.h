#pragma once

#include "engine/ui/panel.h"
#include "engine/ui/ui_event.h"

namespace quayvale::inline engine {

class Text;

/// One line that the player types after tapping it. The first text below it shows the line.
class TextField final : public Panel, public IUiEventHandler {
public:
    TextField() : Panel(PanelLayout::Stack, true) {}

    void Describe(Fields& fields) override;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);

    bool Handles(UiEvent event) const override;
    void OnUiEvent(UiEvent event, PointerEventData& pointer) override;

    Event<std::string> TextChanged;

private:
    void OnBuilt() override;
    void Type(PointerEventData& pointer);
    void Show();

    std::string _text;
    std::string _placeholder;
    Handle<Text> _label;
    BoundOperation _onChange;
    bool _focused = false;
};

} // namespace quayvale::inline engine
