/*
 * Indexes the files of its folders by a normalised path key and turns each into a template, sprite
 * or asset when first asked. The static methods work on the instance that `current` points to, so
 * one must exist before files are requested. XML goes from written tree to expanded tree, from
 * which a template or an asset is made. These results stay in the file's record, so later calls
 * answer with the same pointer, while plain text is read afresh each time.
 */
#include "engine/assets/resources.h"

#include "engine/assets/expander.h"
#include "engine/assets/registry.h"
#include "engine/assets/sprite.h"
#include "engine/assets/template.h"
#include "engine/assets/xml_reader.h"
#include "engine/core/files.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <ranges>

namespace quayvale::inline engine {
namespace {

constexpr std::string_view XmlExtension = ".xml";
constexpr std::string_view SpriteExtension = ".svg";
constexpr std::string_view StyleFolder = "style/";

Resources* current = nullptr;

// `Props\Crane` with `.xml` becomes `props/crane.xml`. The extension is appended as given, so
// callers pass it in lower case to match the scanned keys.
std::string KeyOf(std::string_view path, std::string_view extension = {}) {
    std::string key = ToLowerAscii(path).append(extension);
    std::ranges::replace(key, '\\', '/');
    return key;
}

struct File {
    std::filesystem::path location;
    /// The resource path, in the file's own spelling.
    std::string path;

    // Filled on first use.
    std::optional<Element> written;
    // Templates get this tree by reference, so it has to stay in place once filled.
    std::optional<Element> expanded;
    std::optional<Template> asTemplate;
    std::optional<Sprite> asSprite;
    std::unique_ptr<Asset> asAsset;
};

} // namespace

struct Resources::Store {
    File* Find(std::string_view path, std::string_view extension) {
        const auto found = filesByKey.find(KeyOf(path, extension));
        return found != filesByKey.end() ? found->second : nullptr;
    }

    // Walks the whole map, so the result comes in key order. An empty folder key matches every
    // file with the extension.
    std::vector<File*> FindBelow(const std::string& folderKey, std::string_view extension) {
        std::vector<File*> found;
        for (const auto& [key, file] : filesByKey) {
            if (key.starts_with(folderKey) && key.ends_with(extension)) {
                found.push_back(file);
            }
        }
        return found;
    }

    void Scan(const std::filesystem::path& folder) {
        // With an error code given, a folder that cannot be opened yields no entries instead of an
        // exception.
        std::error_code unreadable;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, unreadable)) {
            if (entry.is_regular_file()) {
                std::filesystem::path relative = entry.path().lexically_relative(folder);
                // Taken before `replace_extension` below changes `relative` in place: the key
                // keeps the extension, `File::path` loses it.
                const std::string key = KeyOf(relative.generic_string());
                // A key already present is pointed at the new record, which is how a later folder
                // hides an earlier one. Growing a deque at its end leaves older records at their
                // addresses, so pointers to them hold.
                filesByKey[key] =
                    &files.emplace_back(File{entry.path(), relative.replace_extension().generic_string()});
            }
        }
        // The expander carries the globals of the style files known when it was made, so the next
        // expansion has to gather them again. Trees already expanded stay as they are.
        expander.reset();
    }

    static const Element& Written(File& file) {
        if (!file.written) {
            file.written = ReadXml(ReadTextFile(file.location).value_or(""), file.path + std::string(XmlExtension));
        }
        return *file.written;
    }

    Element Expand(const Element& written) {
        if (!expander) {
            expander = MakeExpander();
        }
        return expander->Expand(written);
    }

    const Element& Expanded(File& file) {
        if (!file.expanded) {
            // Built in a local first: if expanding throws, `file.expanded` stays empty and the
            // next call starts over.
            Element expanded = Expand(Written(file));
            LetGoOfWhatIsRead(expanded);
            file.expanded = std::move(expanded);
            // Read again should another file include it.
            file.written.reset();
        }
        return *file.expanded;
    }

    /// The shapes of a model are most of a scene's tree, and are read into its mesh once.
    static void LetGoOfWhatIsRead(Element& element) {
        if (const TypeRegistry::ChildReader read = TypeRegistry::FindChildReader(element.tag)) {
            read(element);
            element.children = {};
            return;
        }
        for (Element& child : element.children) {
            LetGoOfWhatIsRead(child);
        }
    }

    Expander MakeExpander() {
        // The captured `this` stays valid because the expander is kept in the same store.
        Expander made([this](std::string_view path) {
            File* file = Find(path, XmlExtension);
            return file != nullptr ? &Written(*file) : nullptr;
        });
        for (File* style : FindBelow(std::string(StyleFolder), XmlExtension)) {
            made.AddGlobals(Written(*style));
        }
        return made;
    }

    static const Sprite* SpriteOf(File& file) {
        return file.asSprite ? &*file.asSprite : &file.asSprite.emplace(file.location);
    }

    /// Files that are hidden by later ones stay, since what was loaded from them may be in use.
    std::deque<File> files;
    std::map<std::string, File*> filesByKey;
    std::optional<Expander> expander;
    // Declared last, so that they go first: they may hold what was read from the files.
    std::vector<std::pair<TypeId, std::unique_ptr<ResourceLibrary>>> libraries;
};

Resources::Resources(const std::filesystem::path& folder) : _store(std::make_unique<Store>()) {
    // Goes through `_store` directly, as `CurrentStore` throws until `current` is set.
    _store->Scan(folder);
    current = this;
}

Resources::~Resources() {
    // Runs before `_store` is destroyed, so `Open` already answers false while libraries and files
    // are torn down.
    current = nullptr;
}

void Resources::AddFolder(const std::filesystem::path& folder) {
    CurrentStore().Scan(folder);
}

const Template* Resources::LoadTemplate(std::string_view path) {
    File* file = CurrentStore().Find(path, XmlExtension);
    if (file == nullptr) {
        return nullptr;
    }
    if (!file->asTemplate) {
        // Hands over a way to get the tree, not the tree, so a mistake in the file does not
        // surface here.
        file->asTemplate.emplace(file->path, [file]() -> const Element& { return CurrentStore().Expanded(*file); });
    }
    return &*file->asTemplate;
}

const Template& Resources::RequireTemplate(std::string_view path) {
    const Template* found = LoadTemplate(path);
    if (found == nullptr) {
        throw TemplateError(fmt::format("There is no template \"{}\".", path));
    }
    return *found;
}

const Sprite* Resources::LoadSprite(std::string_view path) {
    File* file = CurrentStore().Find(path, SpriteExtension);
    return file != nullptr ? Store::SpriteOf(*file) : nullptr;
}

std::vector<const Sprite*> Resources::LoadSprites(std::string_view folder) {
    std::vector<const Sprite*> sprites;
    // The closing slash bounds the folder name: `icons` becomes `icons/`, which leaves out
    // `icons2/a.svg`.
    for (File* file : CurrentStore().FindBelow(KeyOf(folder, folder.ends_with('/') ? "" : "/"), SpriteExtension)) {
        sprites.push_back(Store::SpriteOf(*file));
    }
    return sprites;
}

std::optional<TextResource> Resources::LoadText(std::string_view path) {
    for (const std::string_view extension : {".csv", ".json", ".txt"}) {
        const File* file = CurrentStore().Find(path, extension);
        // A file that yields no text counts as missing, and the next extension is tried.
        if (std::optional<std::string> text = file != nullptr ? ReadTextFile(file->location) : std::nullopt) {
            return TextResource{file->location.stem().string(), std::move(*text)};
        }
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> Resources::FindFile(std::string_view path, std::string_view extension) {
    const File* file = CurrentStore().Find(path, extension);
    return file != nullptr ? std::optional(file->location) : std::nullopt;
}

Element Resources::Expand(const Element& written) {
    return CurrentStore().Expand(written);
}

std::vector<std::string> Resources::ValidateAll() {
    std::vector<std::string> mistakes;
    for (File* file : CurrentStore().FindBelow("", XmlExtension)) {
        // A `TemplateError` ends the work on its own file only, so each file adds at most one
        // mistake. Other exceptions leave the method.
        try {
            // A file with parameters makes sense only where it is included, and is checked there.
            const bool standsAlone =
                Store::Written(*file).tag != "Template" && !KeyOf(file->path).starts_with(StyleFolder);
            // Null here means that the root tag names no asset class, so the file is validated as
            // a template. An asset is checked by being loaded.
            if (standsAlone && LoadAsset(file->path) == nullptr) {
                RequireTemplate(file->path).Validate();
            }
        } catch (const TemplateError& error) {
            mistakes.push_back(fmt::format("{} (in {})", error.what(), file->path));
        }
    }
    return mistakes;
}

bool Resources::Open() {
    return current != nullptr;
}

ResourceLibrary* Resources::FindLibrary(TypeId type) {
    for (const auto& [candidate, library] : CurrentStore().libraries) {
        if (candidate == type) {
            return library.get();
        }
    }
    return nullptr;
}

ResourceLibrary& Resources::AddLibrary(TypeId type, std::unique_ptr<ResourceLibrary> library) {
    // Refers to the library itself, not to the vector's entry, so it holds when more libraries are
    // added.
    return *CurrentStore().libraries.emplace_back(type, std::move(library)).second;
}

Resources::Store& Resources::CurrentStore() {
    if (current == nullptr) {
        throw std::logic_error("Resources: no application is running.");
    }
    return *current->_store;
}

const Asset* Resources::LoadAsset(std::string_view path) {
    File* file = CurrentStore().Find(path, XmlExtension);
    if (file == nullptr) {
        return nullptr;
    }
    // The root tag decides the kind, so the file is expanded first, even if it turns out to be a
    // template.
    const Element& root = CurrentStore().Expanded(*file);
    const TypeRegistry::AssetFactory makeAsset = TypeRegistry::FindAsset(root.tag);
    if (!file->asAsset && makeAsset != nullptr) {
        // Kept only once the whole record is read, so a mistake leaves no half-filled asset behind
        // and is thrown again at the next call.
        std::unique_ptr<Asset> asset = makeAsset();
        Fields(root).ReadRecord(root, *asset);
        file->asAsset = std::move(asset);
    }
    return file->asAsset.get();
}

} // namespace quayvale::inline engine
