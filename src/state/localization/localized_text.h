#pragma once

#include "engine/core/text.h"
#include "state/localization/localization.h"

namespace quayvale::state {

/// A translated text with its "{0}" and "{1}" filled. A translation with a bad placeholder is reported and shown as it
/// stands.
std::string FormatLocalized(const ILocalizationController& localization, std::string_view key,
                            std::initializer_list<FormatArgument> arguments);

} // namespace quayvale::state
