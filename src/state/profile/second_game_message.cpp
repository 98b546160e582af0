#include "state/profile/second_game_message.h"

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "state/localization/localization.h"
#include "state/localization/text_dictionary.h"
#include "state/profile/profile_files.h"
#include "state/profile/profile_repository.h"
#include "state/profile/profile_serializer.h"

namespace quayvale::state {
namespace {

constexpr std::string_view MessageKey = "Game_Already_Running";

/// What tells the save in the text from the other, and the language that it speaks, without a running game. What is
/// wrong with the file is the other game's to tell.
struct Saved {
    SaveStamp stamp;
    Language language = Language::None;
};

std::optional<Saved> Peek(const IProfileSerializer& serializer, const std::optional<std::string>& text) {
    try {
        const std::optional<std::string> xml = text ? ProfileXmlOf(serializer, *text) : std::nullopt;
        const std::optional<SaveStamp> stamp = xml ? SaveStampOf(*xml) : std::nullopt;
        return stamp ? std::optional(Saved{*stamp, SavedLanguageOf(*xml).value_or(Language::None)}) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// The language of the save that the next start would play. Without a running game there is no clock to tell of one set
/// back, which only files saved before saves were counted need.
Language SavedLanguage(const std::filesystem::path& dataFolder) {
    const ProfileSerializerXml serializer;
    const ProfileFiles::Contents contents = ProfileFiles(dataFolder / ProfileFiles::FolderName).Read();
    const std::optional<Saved> primary = Peek(serializer, contents.unfinished ? contents.unfinished : contents.primary);
    const std::optional<Saved> backup = Peek(serializer, contents.backup);
    const std::optional<Saved>& played =
        !primary || (backup &&
                     OrderOf(backup->stamp, primary->stamp, std::numeric_limits<Ticks>::max()) == SaveOrder::After)
            ? backup
            : primary;
    return played ? played->language : Language::None;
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
