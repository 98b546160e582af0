/*
 * Finds a template's text in the running game, or in an English dictionary when there is no game,
 * and passes language changes on to whoever watches the provider.
 */
#include "state/localization/localized_text_provider.h"

#include "framework/mvc/context.h"
#include "state/localization/localization.h"

namespace quayvale::state {

void LocalizedTextProvider::Attach(ILocalizationController& controller) {
    _controller = &controller;
    controller.LanguageChanged().Subscribe(this, [this] { LanguageChanged.Raise(); });
}

Language LocalizedTextProvider::ShownLanguage() const {
    return _controller && _controller->Language() != Language::None ? _controller->Language() : Language::English;
}

std::string LocalizedTextProvider::GetLocalizedText(std::string_view key) {
    // A controller whose language is `None` has no dictionary yet, and asking it would log an
    // error for each text.
    if (_controller && _controller->Language() != Language::None) {
        return _controller->GetText(key);
    }
    if (MVCSSContext::First() != nullptr) {
        return {};
    }
    if (!_previewTexts) {
        _previewTexts.emplace(Language::English);
    }
    return _previewTexts->GetText(key);
}

} // namespace quayvale::state
