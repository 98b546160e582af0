#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quayvale::inline engine {

/// A mistake in a template or data asset. The message starts with the file and line.
class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An XML element of a template, after includes, repeats and expressions have been expanded.
/// It lives as long as the resources do, so its address can key a cache.
struct Element {
    struct Attribute {
        std::string name;
        std::string value;
    };

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    std::string text;

    /// The id with the ids of the includes around it in front: "lane1/anchor". The root of an include answers to the
    /// include's id too, which follows after a blank.
    std::string id;
    /// What is put in front of the ids that this element refers to: "lane1/".
    std::string scope;
    std::shared_ptr<const std::string> file;
    int line = 0;
    /// Where the registry keeps what the tag names, once a copy has been built from the element; see
    /// `TypeRegistry::MeaningOf`.
    mutable int meaning = -1;

    const std::string* Find(std::string_view attribute) const;
    /// "file:line".
    std::string Location() const;
    [[noreturn]] void Fail(std::string_view message) const;
};

} // namespace quayvale::inline engine
