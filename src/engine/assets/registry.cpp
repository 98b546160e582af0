#include "engine/assets/registry.h"

#include <fmt/format.h>

#include <map>
#include <vector>

namespace quayvale::inline engine {
namespace {

[[noreturn]] void ThrowRegisteredTwice(std::string_view tag) {
    throw std::logic_error(fmt::format("TypeRegistry: <{}> is registered twice.", tag));
}

template <class Factory>
class FactoryTable {
public:
    void Add(std::string_view tag, Factory factory) {
        if (!_factories.emplace(tag, factory).second) {
            ThrowRegisteredTwice(tag);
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
    FactoryTable<TypeRegistry::AssetFactory> assets;
    FactoryTable<TypeRegistry::ChildReader> childReaders;
    /// What each tag of a component or an object kind makes, and where it stands, which elements keep.
    std::vector<TypeRegistry::Meaning> meanings;
    std::map<std::string, int, std::less<>> meaningAt;
};

// Classes register while the program starts, in no fixed order, so the tables are made on first use.
Tables& Registered() {
    static Tables tables;
    return tables;
}

const TypeRegistry::Meaning* FindMeaning(std::string_view tag) {
    const Tables& tables = Registered();
    const auto found = tables.meaningAt.find(tag);
    return found != tables.meaningAt.end() ? &tables.meanings[found->second] : nullptr;
}

// A tag may name both a component and an object kind; each registration fills in its half.
void AddMeaning(std::string_view tag, TypeRegistry::ComponentFactory TypeRegistry::Meaning::*half,
                TypeRegistry::ComponentFactory factory) {
    Tables& tables = Registered();
    auto found = tables.meaningAt.find(tag);
    if (found == tables.meaningAt.end()) {
        found = tables.meaningAt.emplace(tag, static_cast<int>(tables.meanings.size())).first;
        tables.meanings.push_back({.tag = std::string(tag)});
    }
    TypeRegistry::ComponentFactory& made = tables.meanings[found->second].*half;
    if (made != nullptr) {
        ThrowRegisteredTwice(tag);
    }
    made = factory;
}

} // namespace

void TypeRegistry::AddComponent(std::string_view tag, ComponentFactory factory) {
    AddMeaning(tag, &Meaning::component, factory);
}

void TypeRegistry::AddObjectKind(std::string_view tag, ComponentFactory factory) {
    AddMeaning(tag, &Meaning::objectKind, factory);
}

void TypeRegistry::AddAsset(std::string_view tag, AssetFactory factory) {
    Registered().assets.Add(tag, factory);
}

void TypeRegistry::AddChildReader(std::string_view tag, ChildReader reader) {
    Registered().childReaders.Add(tag, reader);
}

TypeRegistry::ComponentFactory TypeRegistry::FindComponent(std::string_view tag) {
    const Meaning* meaning = FindMeaning(tag);
    return meaning != nullptr ? meaning->component : nullptr;
}

const TypeRegistry::Meaning& TypeRegistry::MeaningOf(const Element& element) {
    const Tables& tables = Registered();
    // An element copied from another and given a new tag keeps the other's index, so the tag there is compared.
    if (element.meaning >= 0 && static_cast<std::size_t>(element.meaning) < tables.meanings.size() &&
        tables.meanings[element.meaning].tag == element.tag) {
        return tables.meanings[element.meaning];
    }
    if (const auto found = tables.meaningAt.find(element.tag); found != tables.meaningAt.end()) {
        element.meaning = found->second;
        return tables.meanings[found->second];
    }
    static const Meaning nothing;
    return nothing;
}

TypeRegistry::AssetFactory TypeRegistry::FindAsset(std::string_view tag) {
    return Registered().assets.Find(tag);
}

TypeRegistry::ChildReader TypeRegistry::FindChildReader(std::string_view tag) {
    return Registered().childReaders.Find(tag);
}

} // namespace quayvale::inline engine
