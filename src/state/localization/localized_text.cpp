#include "state/localization/localized_text.h"

#include "engine/core/log.h"

namespace quayvale::state {

std::string FormatLocalized(const ILocalizationController& localization, std::string_view key,
                            std::initializer_list<FormatArgument> arguments) {
    std::string format = localization.GetText(key);
    try {
        return FormatText(format, arguments);
    } catch (const FormatException& exception) {
        Log::Error("Localization: text {} cannot be filled in: {}", key, exception.what());
        return format;
    }
}

} // namespace quayvale::state
