#pragma once

#include "engine/assets/element.h"

namespace quayvale::inline engine {

/// The root element of an XML text just as it is written, with `file` as the place that errors name.
/// Throws `TemplateError` if the text is malformed.
Element ReadXml(std::string_view text, std::string file);

} // namespace quayvale::inline engine
