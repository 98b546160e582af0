#pragma once

#include "engine/core/type_id.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quayvale::inline engine {

struct Element;
class Asset;
class Sprite;
class Template;

struct TextResource {
    /// The file's name without folder and extension.
    std::string name;
    std::string text;
};

/// What is worked out from the files once and kept for as long as they are.
class ResourceLibrary {
public:
    virtual ~ResourceLibrary() = default;
};

/// Everything under the assets folder, by resource path: no extension, any letter case, "/" or "\" between folders.
/// What is not there is answered with nothing. What was loaded stays at its address until the application ends.
class Resources {
public:
    explicit Resources(const std::filesystem::path& folder);
    ~Resources();

    /// Files of this folder hide those of the same path in the folders added before.
    static void AddFolder(const std::filesystem::path& folder);

    /// Answers any file that is there; it is expanded only when first built, and a mistake in it throws
    /// `TemplateError` then.
    static const Template* LoadTemplate(std::string_view path);
    /// For a template that the game cannot do without: throws if it is missing.
    static const Template& RequireTemplate(std::string_view path);

    /// Nothing also if the asset is of another class.
    template <class T>
    static const T* Load(std::string_view path) {
        return dynamic_cast<const T*>(LoadAsset(path));
    }

    static const Sprite* LoadSprite(std::string_view path);
    /// The pictures in a folder and below it, ordered by path.
    static std::vector<const Sprite*> LoadSprites(std::string_view folder);

    /// A ".csv", ".json" or ".txt" file.
    static std::optional<TextResource> LoadText(std::string_view path);

    /// The file behind a path, for loaders of other kinds. The extension includes its dot.
    static std::optional<std::filesystem::path> FindFile(std::string_view path, std::string_view extension);

    /// Carries out the includes and expressions of an element that comes from no file. For tools.
    static Element Expand(const Element& written);

    /// Loads and validates every template and data asset, and answers the mistakes found.
    static std::vector<std::string> ValidateAll();

    /// Whether an application's resources are there, to keep a library in.
    static bool Open();

    /// The one library of this class for these resources, made on first use.
    template <class T>
    static T& Library() {
        ResourceLibrary* found = FindLibrary(TypeOf<T>());
        return static_cast<T&>(found != nullptr ? *found : AddLibrary(TypeOf<T>(), std::make_unique<T>()));
    }

private:
    struct Store;

    static Store& CurrentStore();
    static ResourceLibrary* FindLibrary(TypeId type);
    static ResourceLibrary& AddLibrary(TypeId type, std::unique_ptr<ResourceLibrary> library);
    static const Asset* LoadAsset(std::string_view path);

    std::unique_ptr<Store> _store;
};

} // namespace quayvale::inline engine
