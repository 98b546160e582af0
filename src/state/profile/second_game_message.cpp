#include "state/profile/second_game_message.h"

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "state/localization/localization.h"
#include "state/localization/text_dictionary.h"
#include "state/model/game_state.h"
#include "state/profile/profile_files.h"
#include "state/profile/profile_repository.h"
#include "state/profile/profile_serializer.h"

namespace quayvale::state {
namespace {

constexpr std::string_view MessageKey = "Game_Already_Running";

/// The saved game in the text, or nothing. What is wrong with it is the other game's to tell.
std::shared_ptr<GameState> Quietly(const IProfileSerializer& serializer, const std::optional<std::string>& text) {
    try {
        const std::optional<std::string> xml = text ? ProfileXmlOf(serializer, *text) : std::nullopt;
        return xml ? serializer.Deserialize(*xml) : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

/// The language of the later of the two saves, as the next start would play it.
Language SavedLanguage(const std::filesystem::path& dataFolder) try {
    const ProfileSerializerXml serializer;
    const ProfileFiles::Contents contents = ProfileFiles(dataFolder / ProfileFiles::FolderName).Read();
    const std::shared_ptr<GameState> primary = Quietly(serializer, contents.primary);
    const std::shared_ptr<GameState> backup = Quietly(serializer, contents.backup);
    const std::shared_ptr<GameState>& later =
        !primary || (backup && backup->MetaInformationState.ModificationTimestamp >
                                   primary->MetaInformationState.ModificationTimestamp)
            ? backup
            : primary;
    return later ? later->UserSettingsState.Language : Language::None;
} catch (const std::exception&) {
    return Language::None;
}

} // namespace

std::string SecondGameMessage(const std::filesystem::path& dataFolder, const std::filesystem::path& assetsFolder,
                              std::string_view deviceLanguage) {
    Language language = SavedLanguage(dataFolder);
    if (language == Language::None) {
        language = NearestLanguage(deviceLanguage);
    }
    const std::optional<std::string> sheet =
        ReadTextFile(assetsFolder / (std::string(TextDictionary::SheetPath) + ".csv"));
    const TextDictionary texts(language, sheet.value_or(""));
    const std::string* text = texts.Find(MessageKey);
    return text != nullptr ? ReplaceAll(*text, "\r\n", "\n") : std::string(MessageKey);
}

} // namespace quayvale::state
