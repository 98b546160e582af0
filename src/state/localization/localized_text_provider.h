#pragma once

#include "engine/core/event.h"
#include "engine/scene/scene.h"
#include "state/localization/text_dictionary.h"
#include "state/model/enumerations.h"

namespace quayvale::state {

class ILocalizationController;

/// Brings the texts to the bindings of templates, which cannot be injected. Texts are empty while the game loads, and
/// fill in when its language is known. A screen that is previewed with no game running is shown in English.
class LocalizedTextProvider final : public SceneSystem, public virtual Trackable {
public:
    static LocalizedTextProvider& Current() { return Scene::Current().System<LocalizedTextProvider>(); }

    void Attach(ILocalizationController& controller);
    std::string GetLocalizedText(std::string_view key);
    /// English while the game has none.
    Language ShownLanguage() const;

    Event<> LanguageChanged;

private:
    Handle<ILocalizationController> _controller;
    std::optional<TextDictionary> _previewTexts;
};

} // namespace quayvale::state
