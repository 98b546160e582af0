#pragma once

#include "state/model/enumerations.h"

#include <map>

namespace quayvale::state {

/// The texts of one language, read from the localisation sheet. What has no translation is there in English, and
/// without the sheet there is nothing.
class TextDictionary {
public:
    /// Where the sheet lies among the assets.
    static constexpr std::string_view SheetPath = "Configuration/Local/Sheet/Localization";

    explicit TextDictionary(Language language);
    /// From the text of the sheet, where the game's assets are not loaded.
    TextDictionary(Language language, std::string_view sheet);

    const std::string* Find(std::string_view key) const;
    /// A missing text is shown as its key, which a development build makes stand out.
    std::string GetText(std::string_view key) const;
    /// Every character that a font needs for this language.
    std::string UniqueCharacters() const;

private:
    std::map<std::string, std::string, std::less<>> _texts;
};

} // namespace quayvale::state
