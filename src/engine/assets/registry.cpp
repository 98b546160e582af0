#include "engine/assets/registry.h"

#include <fmt/format.h>

#include <map>

namespace quayvale::inline engine {
namespace {

template <class Factory>
class FactoryTable {
public:
    void Add(std::string_view tag, Factory factory) {
        if (!_factories.emplace(tag, factory).second) {
            throw std::logic_error(fmt::format("TypeRegistry: <{}> is registered twice.", tag));
        }
    }

    Factory Find(std::string_view tag) const {
        const auto found = _factories.find(tag);
        return found != _factories.end() ? found->second : nullptr;
    }

private:
    std::map<std::string, Factory, std::less<>> _factories;
};

struct Tables {
    FactoryTable<TypeRegistry::ComponentFactory> components;
    FactoryTable<TypeRegistry::ComponentFactory> objectKinds;
    FactoryTable<TypeRegistry::AssetFactory> assets;
    FactoryTable<TypeRegistry::ChildReader> childReaders;
};

// Classes register while the program starts, in no fixed order, so the tables are made on first use.
Tables& Registered() {
    static Tables tables;
    return tables;
}

} // namespace

void TypeRegistry::AddComponent(std::string_view tag, ComponentFactory factory) {
    Registered().components.Add(tag, factory);
}

void TypeRegistry::AddObjectKind(std::string_view tag, ComponentFactory factory) {
    Registered().objectKinds.Add(tag, factory);
}

void TypeRegistry::AddAsset(std::string_view tag, AssetFactory factory) {
    Registered().assets.Add(tag, factory);
}

void TypeRegistry::AddChildReader(std::string_view tag, ChildReader reader) {
    Registered().childReaders.Add(tag, reader);
}

TypeRegistry::ComponentFactory TypeRegistry::FindComponent(std::string_view tag) {
    return Registered().components.Find(tag);
}

TypeRegistry::ComponentFactory TypeRegistry::FindObjectKind(std::string_view tag) {
    return Registered().objectKinds.Find(tag);
}

TypeRegistry::AssetFactory TypeRegistry::FindAsset(std::string_view tag) {
    return Registered().assets.Find(tag);
}

TypeRegistry::ChildReader TypeRegistry::FindChildReader(std::string_view tag) {
    return Registered().childReaders.Find(tag);
}

} // namespace quayvale::inline engine
