/*
 * Turns XML text into a tree of `Element`s that carry the file and line they came from. `ReadXml`
 * indexes the line ends, lets pugixml parse the text, and then copies the document depth first.
 * The same index places parse errors and elements alike, and failures leave through
 * `Element::Fail`.
 */
#include "engine/assets/xml_reader.h"

#include "engine/core/text.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>

namespace quayvale::inline engine {
namespace {

constexpr int MaxDepth = 100;

class ElementReader {
public:
    ElementReader(std::string_view text, std::string file) : _file(std::make_shared<std::string>(std::move(file))) {
        for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', end + 1)) {
            _lineEnds.push_back(static_cast<std::ptrdiff_t>(end));
        }
    }

    Element PlaceAt(std::ptrdiff_t offset) const {
        Element element;
        element.file = _file;
        element.line = 1 + static_cast<int>(std::ranges::lower_bound(_lineEnds, offset) - _lineEnds.begin());
        return element;
    }

    Element Read(const pugi::xml_node& node, int depth) const {
        Element element = PlaceAt(node.offset_debug());
        // The root has depth 0, so 101 levels pass. The check comes before the children are read
        // and so bounds the recursion.
        if (depth > MaxDepth) {
            element.Fail("elements are nested too deeply");
        }
        element.tag = node.name();
        element.text = Trim(node.text().get());
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            // pugixml accepts a repeated attribute, so it is looked for among those already
            // copied.
            if (element.Find(attribute.name()) != nullptr) {
                element.Fail(fmt::format("\"{}\" is given twice", attribute.name()));
            }
            element.attributes.push_back({attribute.name(), attribute.value()});
        }
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() == pugi::node_element) {
                element.children.push_back(Read(child, depth + 1));
            }
        }
        return element;
    }

private:
    std::shared_ptr<const std::string> _file;
    std::vector<std::ptrdiff_t> _lineEnds;
};

} // namespace

Element ReadXml(std::string_view text, std::string file) {
    const ElementReader reader(text, std::move(file));
    pugi::xml_document document;
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        reader.PlaceAt(result.offset).Fail(result.description());
    }
    // Without a root element pugixml reports an error, so there is one here.
    return reader.Read(document.document_element(), 0);
}

} // namespace quayvale::inline engine
