#include "engine/assets/template.h"

#include "engine/assets/registry.h"

#include <fmt/format.h>

#include <unordered_map>

namespace quayvale::inline engine {
namespace {

constexpr std::string_view ObjectTag = "Object";

bool IsObject(const Element& element) {
    return element.tag == ObjectTag || TypeRegistry::FindObjectKind(element.tag) != nullptr;
}

/// Gives whatever goes wrong in a component's own code the place of its element.
template <class Step>
void RunAt(const Element& element, Step&& step) {
    try {
        step();
    } catch (const TemplateError&) {
        throw;
    } catch (const std::exception& error) {
        element.Fail(error.what());
    }
}

} // namespace

/// Builds one copy of a template: first every object and component, so that references can point anywhere, and then
/// their fields. The copy is switched off meanwhile, and is removed again unless it is released.
class TemplateBuilder final : private IReferenceResolver {
public:
    TemplateBuilder(const std::string& name, SceneObject* parent) : _root(SceneObject::Create(name, parent)) {
        _root.SetActive(false);
    }

    TemplateBuilder(const TemplateBuilder&) = delete;
    TemplateBuilder& operator=(const TemplateBuilder&) = delete;

    ~TemplateBuilder() override {
        if (!_released) {
            _root.DestroyImmediately();
        }
    }

    void Build(const Element& root) {
        Populate(_root, root);
        for (Part& part : _parts) {
            RunAt(part.fields.Source(), [&] { ReadFields(part); });
        }
        for (std::size_t index = 0; index < _checks.size(); ++index) {
            const auto [element, check] = std::move(_checks[index]);
            RunAt(*element, check);
        }
    }

    SceneObject& Release(Keep keep) {
        _released = true;
        if (keep == Keep::WorldPose) {
            _root.SetWorldPose(_root.LocalPosition(), _root.LocalRotation(), _root.LocalScale());
        }
        _root.AwakenTree(_rootIsActive);
        return _root;
    }

private:
    /// A component whose fields are still to be read.
    struct Part {
        Fields fields;
        Component* component = nullptr;
        /// The element stands for the component's object too.
        bool isObjectKind = false;
    };

    void Populate(SceneObject& object, const Element& element) {
        RegisterIds(object, element);
        Fields fields(element, this, &object);
        ReadIdentity(fields, object);
        for (std::size_t index = 0; index < element.children.size(); ++index) {
            const Element& child = element.children[index];
            fields._takenChildren[index] = IsObject(child) || TypeRegistry::FindComponent(child.tag) != nullptr;
        }

        if (const auto makeKind = TypeRegistry::FindObjectKind(element.tag)) {
            _parts.push_back({std::move(fields), &object.Adopt(makeKind()), true});
        } else {
            ReadPose(fields, object);
            fields.RejectLeftovers();
        }

        for (const Element& child : element.children) {
            if (IsObject(child)) {
                Populate(SceneObject::Create(child.tag, &object), child);
            } else if (const auto makeComponent = TypeRegistry::FindComponent(child.tag)) {
                RegisterIds(object, child);
                _parts.push_back({Fields(child, this, &object), &object.Adopt(makeComponent())});
            }
        }
    }

    void RegisterIds(SceneObject& object, const Element& element) {
        for (const std::string_view id : SplitWords(element.id)) {
            if (!_objectsById.emplace(id, &object).second) {
                element.Fail(fmt::format("the id \"{}\" is used twice", id));
            }
        }
    }

    void ReadIdentity(Fields& fields, SceneObject& object) {
        fields("name", object._name);
        fields("active", &object == &_root ? _rootIsActive : object._activeSelf);
    }

    /// Leaves alone what an object kind has read in a sense of its own.
    static void ReadPose(Fields& fields, SceneObject& object) {
        const auto read = [&](std::string_view name, void (SceneObject::*set)(const Vec3&)) {
            if (fields.IsUntaken(name)) {
                Vec3 value{};
                fields(name, value);
                (object.*set)(value);
            }
        };
        read("position", &SceneObject::SetLocalPosition);
        read("rotation", &SceneObject::SetLocalEulerAngles);
        read("scale", &SceneObject::SetLocalScale);
    }

    static void ReadFields(Part& part) {
        bool enabled = part.component->IsEnabled();
        part.fields("enabled", enabled);
        part.component->SetEnabled(enabled);
        part.component->Describe(part.fields);
        if (part.isObjectKind) {
            ReadPose(part.fields, part.component->Object());
        }
        part.fields.RejectLeftovers();
    }

    SceneObject* Resolve(std::string_view id, const Element& from) const override {
        for (std::string_view scope = from.scope;; scope = scope.substr(0, scope.rfind('/', scope.size() - 2) + 1)) {
            if (const auto found = _objectsById.find(std::string(scope).append(id)); found != _objectsById.end()) {
                return found->second;
            }
            if (scope.empty()) {
                return nullptr;
            }
        }
    }

    void Defer(const Element& from, std::function<void()> check) const override {
        _checks.emplace_back(&from, std::move(check));
    }

    SceneObject& _root;
    std::vector<Part> _parts;
    std::unordered_map<std::string_view, SceneObject*> _objectsById;
    mutable std::vector<std::pair<const Element*, std::function<void()>>> _checks;
    bool _rootIsActive = true;
    bool _released = false;
};

Template::Template(std::string path, const Element& root) : _path(std::move(path)), _root(root) {
    if (!IsObject(root)) {
        root.Fail(fmt::format("<{}> is no object, so it cannot be the root of a template", root.tag));
    }
    const std::string* name = root.Find("name");
    _name = name != nullptr ? *name : _path.substr(_path.rfind('/') + 1);
}

SceneObject& Template::Instantiate(SceneObject* parent, Keep keep) const {
    TemplateBuilder builder(_name, parent);
    builder.Build(_root);
    return builder.Release(keep);
}

void Template::Validate() const {
    TemplateBuilder(_name, nullptr).Build(_root);
}

} // namespace quayvale::inline engine
