#include "engine/assets/template.h"

#include "engine/assets/registry.h"
#include "engine/scene/scene.h"

#include <fmt/format.h>

#include <algorithm>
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
        return Wake(_root, _rootIsActive, keep);
    }

    /// Lets the copy live on switched off, to be woken later; answers whether its root is written to be active.
    bool Shelve() {
        _released = true;
        return _rootIsActive;
    }

    SceneObject& Root() const { return _root; }

    /// Switches on a copy that was built and kept off, below the parent that it now has.
    static SceneObject& Wake(SceneObject& root, bool active, Keep keep) {
        if (keep == Keep::WorldPose) {
            root.SetWorldPose(root.LocalPosition(), root.LocalRotation(), root.LocalScale());
        }
        root.AwakenTree(active);
        return root;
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

/// Copies built ahead for `Template::Take`, below a switched-off object of their own, which the searches of the scene
/// for what is active pass by. A copy is handed out once and never comes back: it is destroyed as any other object is,
/// and the handles to it then read as empty.
class Spares final : public SceneSystem {
public:
    struct Spare {
        Handle<SceneObject> root;
        bool active = true;
    };

    /// Nothing if no copy is ready; then the template is built at once.
    std::optional<Spare> Take(const Template& source) {
        Stock& stock = StockOf(source);
        if (stock.frame != _frame) {
            stock.frame = _frame;
            stock.takenInFrame = 0;
        }
        stock.wanted = std::clamp(++stock.takenInFrame, stock.wanted, MostKept);
        DropGone(stock);
        if (stock.ready.empty()) {
            return std::nullopt;
        }
        Spare spare = std::move(stock.ready.front());
        stock.ready.erase(stock.ready.begin());
        return spare;
    }

    // A copy that went with the scene is found gone when it is next taken.
    void BeforeFrame() override {
        ++_frame;
        for (Stock& stock : _stocks) {
            if (std::ssize(stock.ready) < stock.wanted) {
                Build(stock);
                return;
            }
        }
    }

private:
    /// What a burst of takes in one frame may leave ready for the next burst.
    static constexpr int MostKept = 8;

    struct Stock {
        const Template* source = nullptr;
        std::vector<Spare> ready;
        int wanted = 0;
        int takenInFrame = 0;
        std::uint64_t frame = 0;
    };

    /// A copy may go with the whole scene, as when a test clears it.
    static void DropGone(Stock& stock) {
        std::erase_if(stock.ready, [](const Spare& spare) { return !spare.root; });
    }

    Stock& StockOf(const Template& source) {
        const auto found = std::ranges::find(_stocks, &source, &Stock::source);
        return found != _stocks.end() ? *found : _stocks.emplace_back(Stock{.source = &source});
    }

    void Build(Stock& stock) {
        if (!_shelf) {
            _shelf = &SceneObject::Create("Spares");
            _shelf->SetActive(false);
        }
        // A copy that fails to build would fail again in every frame; the takes build it at once, and say why.
        const int wanted = std::exchange(stock.wanted, 0);
        TemplateBuilder builder(stock.source->Name(), _shelf.Get());
        builder.Build(stock.source->Root());
        const bool active = builder.Shelve();
        stock.ready.push_back({&builder.Root(), active});
        stock.wanted = wanted;
    }

    // In the order of the first take, so that the same game builds its copies in the same frames.
    std::vector<Stock> _stocks;
    Handle<SceneObject> _shelf;
    std::uint64_t _frame = 0;
};

Template::Template(std::string path, const Element& root)
    : Template(std::move(path), [&root]() -> const Element& { return root; }) {
    Root();
}

Template::Template(std::string path, std::function<const Element&()> expand)
    : _path(std::move(path)), _expand(std::move(expand)) {}

const Element& Template::Root() const {
    if (_root == nullptr) {
        const Element& root = _expand();
        if (!IsObject(root)) {
            root.Fail(fmt::format("<{}> is no object, so it cannot be the root of a template", root.tag));
        }
        const std::string* name = root.Find("name");
        _name = name != nullptr ? *name : _path.substr(_path.rfind('/') + 1);
        _root = &root;
        _expand = nullptr;
    }
    return *_root;
}

const std::string& Template::Name() const {
    Root();
    return _name;
}

SceneObject& Template::Instantiate(SceneObject* parent, Keep keep) const {
    TemplateBuilder builder(Name(), parent);
    builder.Build(Root());
    return builder.Release(keep);
}

SceneObject& Template::Take(SceneObject* parent, Keep keep) const {
    std::optional<Spares::Spare> spare = Scene::Current().System<Spares>().Take(*this);
    if (!spare) {
        return Instantiate(parent, keep);
    }
    spare->root->SetParent(parent);
    return TemplateBuilder::Wake(*spare->root, spare->active, keep);
}

void Template::Validate() const {
    TemplateBuilder(Name(), nullptr).Build(Root());
}

} // namespace quayvale::inline engine
