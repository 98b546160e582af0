#pragma once

#include "engine/assets/fields.h"

// How a class becomes known to templates. One line in its source file does it:
//
//     const ComponentType<CraneView> craneViewType;

namespace quayvale::inline engine {

/// Authored data that is no part of the scene, such as a list of icons. Its file's root element is its class name.
class Asset {
public:
    virtual ~Asset() = default;
    virtual void Describe(Fields& fields) = 0;
};

/// The classes that templates can name.
class TypeRegistry {
public:
    using ComponentFactory = std::unique_ptr<Component> (*)();
    using AssetFactory = std::unique_ptr<Asset> (*)();
    /// Reads the children of an element into a form of its own, which it keeps by the element's address for as long
    /// as the resources are: a file's tree lets go of those children once it is expanded, as no copy reads them again.
    using ChildReader = void (*)(const Element&);

    static void AddComponent(std::string_view tag, ComponentFactory factory);
    static void AddObjectKind(std::string_view tag, ComponentFactory factory);
    static void AddAsset(std::string_view tag, AssetFactory factory);
    static void AddChildReader(std::string_view tag, ChildReader reader);

    static ComponentFactory FindComponent(std::string_view tag);

    /// What a tag makes of its element: a component, an object of a kind, or neither.
    struct Meaning {
        std::string tag;
        ComponentFactory component = nullptr;
        ComponentFactory objectKind = nullptr;
    };
    /// What a tag makes, component or object kind, for an element that copies are built from again and again: the
    /// element keeps where the answer stands, so that only its first look searches the tables. A tag that names
    /// nothing is searched for each time, as the names of fields written as elements are not kept.
    static const Meaning& MeaningOf(const Element& element);
    static AssetFactory FindAsset(std::string_view tag);
    static ChildReader FindChildReader(std::string_view tag);
};

template <class Base, class T>
std::unique_ptr<Base> MakeAs() {
    return std::make_unique<T>();
}

/// Makes `<T .../>` a component in templates.
template <class T>
struct ComponentType {
    explicit ComponentType(std::string_view tag = TypeName<T>()) {
        TypeRegistry::AddComponent(tag, &MakeAs<Component, T>);
    }
};

/// Makes `<tag>` stand for an `<Object>` whose first component is a `T`, which takes the remaining attributes.
template <class T>
struct ObjectKind {
    explicit ObjectKind(std::string_view tag) { TypeRegistry::AddObjectKind(tag, &MakeAs<Component, T>); }
};

/// Makes the children of `<tag>` in a file read once, as the file is expanded, by `reader`.
struct ChildrenReadOnce {
    ChildrenReadOnce(std::string_view tag, TypeRegistry::ChildReader reader) {
        TypeRegistry::AddChildReader(tag, reader);
    }
};

template <class T>
struct AssetType {
    AssetType() { TypeRegistry::AddAsset(TypeName<T>(), &MakeAs<Asset, T>); }
};

} // namespace quayvale::inline engine
