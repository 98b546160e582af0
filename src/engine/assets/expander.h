#pragma once

#include "engine/assets/element.h"

#include <functional>
#include <map>

namespace quayvale::inline engine {

/// Turns elements as they are written into plain ones, by carrying out their includes, repeats, conditions and
/// expressions. docs/templates.md describes all of these.
class Expander {
public:
    /// Answers the root of a file as it is written, or nothing if there is no such file. The root must stay in place.
    using FileLoader = std::function<const Element*(std::string_view path)>;

    explicit Expander(FileLoader loadFile) : _loadFile(std::move(loadFile)) {}

    /// Makes the `<Let>` elements below this root hold in every file.
    void AddGlobals(const Element& root);

    /// Throws `TemplateError` for a mistake, and if the file does not come to exactly one element.
    Element Expand(const Element& root) const;

private:
    class Expansion;

    FileLoader _loadFile;
    std::map<std::string, std::string, std::less<>> _globals;
};

} // namespace quayvale::inline engine
