#include "engine/assets/template.h"

#include "engine/assets/registry.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace quayvale::inline engine {
namespace {

constexpr std::string_view ObjectTag = "Object";

/// What a class registered for the element's tag makes of it, found once for each element; an `<Object>` makes none.
const TypeRegistry::Meaning& MeaningOf(const Element& element) {
    static const TypeRegistry::Meaning plainObject;
    return element.tag == ObjectTag ? plainObject : TypeRegistry::MeaningOf(element);
}

bool IsObject(const Element& element) {
    return element.tag == ObjectTag || MeaningOf(element).objectKind != nullptr;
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
        _made.push_back({.object = &_root});
        _indexOf.emplace(&_root, 0);
    }

    /// Reads the template again into a switched-off copy of it, whose objects `made` are, in the order they were made,
    /// and which `SceneObject::StripForReuse` has readied.
    TemplateBuilder(const std::string& name, std::span<const MadeObject> made,
                    std::span<const std::pair<int, std::string_view>> ids)
        : _root(*made.front().object), _reused(made) {
        Renew(_root, name);
        _made.reserve(made.size());
        _made.push_back(made.front());
        // As many components as the template gave it, each read as a part.
        std::size_t components = 0;
        for (const MadeObject& each : made) {
            components += static_cast<std::size_t>(each.components);
        }
        _parts.reserve(components);
        // What is kept is not read again, but the rest may refer to it.
        for (const auto& [index, id] : ids) {
            if (made[index].kept) {
                _objectsById.emplace(id, made[index].object);
            }
            _ids.emplace_back(index, id);
        }
    }

    TemplateBuilder(const TemplateBuilder&) = delete;
    TemplateBuilder& operator=(const TemplateBuilder&) = delete;

    ~TemplateBuilder() override {
        // A copy on its way to be checked lies below this one, and goes with it.
        if (_validating && !_released) {
            _validating->Abandon();
        }
        if (!_released) {
            _root.DestroyImmediately();
        }
        _parts.clear();
        SpareParts().push_back(std::move(_parts));
    }

    /// Builds the whole copy now.
    void Build(const Element& root) {
        Start(root);
        Continue(std::numeric_limits<int>::max());
    }

    /// Readies the copy to be built piece by piece by `Continue`.
    void Start(const Element& root) {
        _source = &root;
        // Room for the nesting of a usual template, so that laying one out seldom grows it.
        _open.reserve(16);
    }

    /// Builds on for about `work` more, in weights that follow what each piece costs, and answers what is left, which
    /// the last piece may take below nothing. An object laid out weighs three and three for each of its attributes, a
    /// component laid out two, a kept part passed over one, the fields of a component read one and one for each name
    /// it looks for, and a check one; a copy that is checked and thrown away weighs what its own pieces do. What is
    /// built so far stays switched off and holds nothing outside it, so the rest may follow in another frame.
    int Continue(int work) {
        while (work > 0 && _stage != Stage::Done) {
            switch (_stage) {
            case Stage::Root:
                Enter(_root, *_source);
                _stage = Stage::Laying;
                work -= 3 * Weight(*_source);
                break;
            case Stage::Laying:
                if (_open.empty()) {
                    _stage = Stage::Reading;
                } else {
                    work -= LayNext();
                }
                break;
            case Stage::Reading:
                if (_read == _parts.size()) {
                    _stage = Stage::Checking;
                } else {
                    Part& part = _parts[_read++];
                    _reading = &part.component->Object();
                    const std::uint64_t asked = Fields::Asked();
                    RunAt(part.fields.Source(), [&] { ReadFields(part); });
                    part.component->_readWeight = 1 + static_cast<int>(Fields::Asked() - asked);
                    work -= part.component->_readWeight;
                }
                break;
            case Stage::Checking:
                // A check may defer another, and a copy that is checked may hold more to check.
                if (_checked < _checks.size()) {
                    const auto [element, check] = std::move(_checks[_checked++]);
                    RunAt(*element, check);
                    --work;
                } else if (_validated < _validations.size()) {
                    work = ContinueValidating(work);
                } else {
                    _stage = Stage::Done;
                }
                break;
            case Stage::Done: break;
            }
        }
        return work;
    }

    /// As `Continue`, for a copy below a switched-off object that nothing asks about: what it changes tells no one, as
    /// nothing kept elsewhere can rest on it. What its own components find while it is read is found in the tree as it
    /// is laid out, all of it before anything is read, and all they keep is asked anew once a take moves it out.
    int ContinueOutOfSight(int work) {
        const SceneObject::OutOfSight outOfSight;
        return Continue(work);
    }

    bool IsDone() const { return _stage == Stage::Done; }

    /// Leaves the copy be when the builder goes: it is gone already, or its owner destroys it.
    void Abandon() {
        _released = true;
        if (_validating) {
            _validating->Abandon();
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

    /// What a copy is made of, to be read anew from when it comes back.
    struct Made {
        /// Its objects, in the order they were made.
        std::vector<MadeObject> objects;
        /// The ids that the template gives them, each with the index of its object.
        std::vector<std::pair<int, std::string_view>> ids;
        /// Of a copy that can serve again without being read anew, what a use may change, object by object; empty
        /// for any other.
        std::vector<PristineObject> pristine;
    };

    Made TakeMade() {
        for (MadeObject& made : _made) {
            made.components = static_cast<int>(made.object->Components().size());
            made.children = made.object->ChildCount();
            made.active = made.object == &_root ? _rootIsActive : made.object->IsActiveSelf();
            if (_reused.empty() && made.object != &_root) {
                made.parent = _indexOf.at(made.object->Parent());
            }
            made.sibling = made.object == &_root ? 0 : made.object->SiblingIndex();
        }
        std::vector<PristineObject> pristine = Pristine();
        return {std::move(_made), std::move(_ids), std::move(pristine)};
    }

    /// Readies a copy that came back and can serve as it is; false if it must be read anew.
    static bool Rewind(std::span<const MadeObject> made, std::span<const PristineObject> pristine) {
        return !pristine.empty() && made.front().object->RewindForReuse(made, pristine);
    }

    /// Readies a copy that came back to be read anew, handing the components that go to `spent`; false if it cannot
    /// be.
    static bool Strip(std::span<MadeObject> made, std::vector<std::unique_ptr<Component>>& spent) {
        return made.front().object->StripForReuse(made, spent);
    }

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

    /// An object whose element's children are still being laid out, depth first, in the order they are written.
    struct Open {
        SceneObject* object = nullptr;
        const Element* element = nullptr;
        std::size_t next = 0;
    };

    enum class Stage { Root, Laying, Reading, Checking, Done };

    /// Lists of parts, kept from one builder to the next. A copy of tens of components lists some kilobytes, and a
    /// list that large asked of the heap each time makes it first gather up all the small pieces let go of since. A
    /// builder may start another, to check a template, so each borrows one of its own.
    static std::vector<std::vector<Part>>& SpareParts() {
        thread_local std::vector<std::vector<Part>> spare;
        return spare;
    }

    static std::vector<Part> BorrowParts() {
        std::vector<std::vector<Part>>& spare = SpareParts();
        if (spare.empty()) {
            return {};
        }
        std::vector<Part> parts = std::move(spare.back());
        spare.pop_back();
        return parts;
    }

    /// Makes what an object's own element says of it; its children follow.
    void Enter(SceneObject& object, const Element& element) {
        RegisterIds(object, element);
        Fields fields(element, this, &object);
        ReadIdentity(fields, object);
        for (std::size_t index = 0; index < element.children.size(); ++index) {
            const Element& child = element.children[index];
            fields._takenChildren.Set(index, IsObject(child) || MeaningOf(child).component != nullptr);
        }

        if (const auto makeKind = MeaningOf(element).objectKind) {
            _parts.push_back({std::move(fields), &object.Adopt(makeKind()), true});
        } else {
            ReadPose(fields, object);
            fields.RejectLeftovers();
        }
        _open.push_back({&object, &element});
    }

    /// Lays out the next child element of the innermost open object; answers what that weighed, nothing for closing
    /// the object or passing a field written as an element.
    int LayNext() {
        Open& open = _open.back();
        if (open.next == open.element->children.size()) {
            _open.pop_back();
            return 0;
        }
        SceneObject& object = *open.object;
        const Element& child = open.element->children[open.next++];
        if (IsObject(child) && IsKeptNext()) {
            SkipKept();
            return 1;
        }
        if (IsObject(child)) {
            Enter(MakeObject(child.tag, object), child);
            return 3 * Weight(child);
        }
        if (const auto makeComponent = MeaningOf(child).component) {
            RegisterIds(object, child);
            _parts.push_back({Fields(child, this, &object), &object.Adopt(makeComponent())});
            return 2;
        }
        return 0;
    }

    /// Reading an element costs about as much as it has attributes.
    static int Weight(const Element& element) { return 1 + static_cast<int>(element.attributes.size()); }

    SceneObject& MakeObject(const std::string& name, SceneObject& parent) {
        if (_reused.empty()) {
            SceneObject& object = SceneObject::Create(name, &parent);
            const int index = static_cast<int>(_made.size());
            _made.push_back({.object = &object, .part = &parent == &_root ? index : _made[_indexOf.at(&parent)].part});
            _indexOf.emplace(&object, index);
            return object;
        }
        SceneObject& object = PlaceNext(parent);
        Renew(object, name);
        object._activeSelf = true;
        return object;
    }

    bool IsKeptNext() const { return !_reused.empty() && _made.size() < _reused.size() && _reused[_made.size()].kept; }

    /// The next object of a copy that is read anew, put back in the order they were made, each last among its
    /// siblings, as a new one is.
    SceneObject& PlaceNext(SceneObject& parent) {
        if (_made.size() >= _reused.size()) {
            throw std::logic_error(fmt::format("A copy of \"{}\" came back with fewer objects", _root.Name()));
        }
        SceneObject& object = *_made.emplace_back(_reused[_made.size()]).object;
        object.SetParent(&parent);
        object.SetSiblingIndex(parent.ChildCount() - 1);
        return object;
    }

    /// Passes over a part that is kept as it is, putting it in its place among what is read anew around it.
    void SkipKept() {
        const int part = static_cast<int>(_made.size());
        SceneObject& head = *_reused[part].object;
        head.SetSiblingIndex(head.Parent()->ChildCount() - 1);
        while (_made.size() < _reused.size() && _reused[_made.size()].part == part) {
            _made.push_back(_reused[_made.size()]);
        }
    }

    /// The index among the made objects of the head of the part that an object lies in; 0 for the root.
    int PartOf(const SceneObject* object) const {
        const auto found = _indexOf.find(object);
        return found != _indexOf.end() ? _made[found->second].part : 0;
    }

    /// What an object made now is before the template is read into it.
    static void Renew(SceneObject& object, const std::string& name) {
        if (object._name != name) {
            object._name = name;
        }
        // Each change of pose tells all below it, so only a pose that differs is set.
        if (object._localPosition != Vec3{}) {
            object.SetLocalPosition({});
        }
        if (object._localRotation != NoRotation) {
            object.SetLocalRotation(NoRotation);
        }
        if (object._localScale != Vec3(1)) {
            object.SetLocalScale(Vec3(1));
        }
    }

    void RegisterIds(SceneObject& object, const Element& element) {
        std::string_view ids = element.id;
        for (std::string_view id = NextWord(ids); !id.empty(); id = NextWord(ids)) {
            if (!_objectsById.emplace(id, &object).second) {
                element.Fail(fmt::format("the id \"{}\" is used twice", id));
            }
            if (_reused.empty()) {
                _ids.emplace_back(&object == &_root ? 0 : _indexOf.at(&object), id);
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
                NoteReference(found->second);
                return found->second;
            }
            if (scope.empty()) {
                return nullptr;
            }
        }
    }

    /// A part that refers outside itself is read anew with the rest whenever its copy comes back; a copy in which
    /// anything refers to anything is read anew whole, since what refers holds the life it refers to.
    void NoteReference(const SceneObject* target) const {
        _refers = true;
        if (const int from = PartOf(_reading); from != 0 && from != PartOf(target)) {
            _made[from].reachesOut = true;
        }
    }

    /// A copy built now that refers to nothing and whose every component rewinds itself serves again as it is.
    std::vector<PristineObject> Pristine() const {
        std::vector<PristineObject> pristine;
        const auto rewinds = [](const MadeObject& each) {
            return std::ranges::all_of(each.object->Components(),
                                       [](const auto& component) { return component->Rewinds(); });
        };
        if (!_reused.empty() || _refers || !std::ranges::all_of(_made, rewinds)) {
            return pristine;
        }
        pristine.reserve(_made.size());
        for (const MadeObject& each : _made) {
            const SceneObject& object = *each.object;
            PristineObject& as = pristine.emplace_back(PristineObject{.name = object.Name(),
                                                                      .position = object.LocalPosition(),
                                                                      .rotation = object.LocalRotation(),
                                                                      .scale = object.LocalScale()});
            for (const auto& component : object.Components()) {
                as.enabled.push_back(component->IsEnabled());
            }
        }
        return pristine;
    }

    void Defer(const Element& from, std::function<void()> check) const override {
        _checks.emplace_back(&from, std::move(check));
    }

    void Validate(const Template& source) const override { _validations.push_back(&source); }

    /// Builds on the copy that is checked and thrown away, below this one's root so that it holds nothing outside it.
    int ContinueValidating(int work) {
        if (!_validating) {
            const Template& source = *_validations[_validated];
            _validating = std::make_unique<TemplateBuilder>(source.Name(), &_root);
            _validating->Start(source.Root());
        }
        work = _validating->Continue(work);
        if (_validating->IsDone()) {
            _validating.reset();
            ++_validated;
        }
        return work;
    }

    SceneObject& _root;
    const Element* _source = nullptr;
    Stage _stage = Stage::Root;
    std::vector<Open> _open;
    /// How many of `_parts` have had their fields read, and how many of `_checks` have run.
    std::size_t _read = 0;
    std::size_t _checked = 0;
    std::span<const MadeObject> _reused;
    mutable std::vector<MadeObject> _made;
    std::vector<std::pair<int, std::string_view>> _ids;
    /// Where each object that is built now stands among `_made`.
    std::unordered_map<const SceneObject*, int> _indexOf;
    /// Whose fields are being read.
    const SceneObject* _reading = nullptr;
    /// Whether something in the copy refers to an object of it.
    mutable bool _refers = false;
    std::vector<Part> _parts = BorrowParts();
    std::unordered_map<std::string_view, SceneObject*> _objectsById;
    mutable std::vector<std::pair<const Element*, std::function<void()>>> _checks;
    /// Templates to build a copy of and throw away, how many have been, and the builder of the one under way.
    mutable std::vector<const Template*> _validations;
    std::size_t _validated = 0;
    std::unique_ptr<TemplateBuilder> _validating;
    bool _rootIsActive = true;
    bool _released = false;
};

/// The copies of templates that come and go, for `Template::Take` and `Template::GiveBack`. Each is built once, below
/// a switched-off object of the pool's own that the searches of the scene for what is active pass by, and goes out and
/// comes back many times: one given back is read from its template again, in later frames, before it goes out again.
/// A copy is built, or read anew, a little in each frame, so that no frame pays for a whole one.
class Spares final : public SceneSystem {
public:
    /// A copy with what it is made of.
    struct Copy {
        Handle<SceneObject> root;
        /// Whether its root is written to be active.
        bool active = true;
        /// Its objects in the order they were made, the root first, and handles to them that tell if one is gone.
        std::vector<MadeObject> made;
        std::vector<Handle<SceneObject>> alive;
        std::vector<std::pair<int, std::string_view>> ids;
        std::vector<PristineObject> pristine;
        /// Of one given back: whether it has let go of its last use, to be read anew.
        bool stripped = false;
        /// Of one given back: whether it was rewound, to serve as it is.
        bool rewound = false;
        /// The frame since which it is ready.
        std::uint64_t readySince = 0;

        static Copy Of(SceneObject& root, bool active, TemplateBuilder::Made made) {
            Copy copy{.root = &root,
                      .active = active,
                      .made = std::move(made.objects),
                      .ids = std::move(made.ids),
                      .pristine = std::move(made.pristine)};
            copy.alive.reserve(copy.made.size());
            for (const MadeObject& object : copy.made) {
                copy.alive.emplace_back(object.object);
            }
            return copy;
        }
    };

    ~Spares() override {
        _spent.clear();
        _surplus.clear();
        Drop();
        _out.clear();
    }

    /// Nothing if no copy is ready; then the template is built at once, and the copy is to be handed to `Lend`.
    std::optional<Copy> Take(const Template& source) {
        Stock& stock = StockOf(source);
        stock.lastTaken = _frame;
        if (stock.frame != _frame) {
            stock.frame = _frame;
            stock.takenInFrame = 0;
        }
        stock.wanted = std::clamp(++stock.takenInFrame, stock.wanted, MostKept);
        _taken = true;
        std::erase_if(stock.ready, [](const Copy& copy) { return !copy.root; });
        // What is left of the copy on its way, or reading anew one that came back, costs less than a whole one
        // built now.
        if (stock.ready.empty() && _job && _job->source == &source) {
            Finish();
        } else if (stock.ready.empty()) {
            ReadAnewNow(stock);
        }
        // Building may have taken copies of other templates for the first time, and so moved the stocks.
        Stock& stocked = StockOf(source);
        if (stocked.ready.empty()) {
            return std::nullopt;
        }
        // The last one readied first: one that served before, rather than one built ahead that has never served.
        Copy copy = std::move(stocked.ready.back());
        stocked.ready.pop_back();
        return copy;
    }

    /// Has `count` copies built ahead before the first take; see `Template::Prepare`.
    void Prepare(const Template& source, int count) {
        Stock& stock = StockOf(source);
        stock.wanted = std::clamp(count, stock.wanted, MostKept);
        stock.lastTaken = _frame;
        _taken = true;
    }

    /// Remembers what a copy that goes out is made of, for when it comes back. The entry is one that a copy given back
    /// left, if there is one, rather than one made anew for every take.
    void Lend(const Template& source, Copy copy) {
        SceneObject* root = copy.root.Get();
        if (_spareEntries.empty()) {
            _out.insert_or_assign(root, Out{&source, std::move(copy)});
        } else {
            OutEntry entry = std::move(_spareEntries.back());
            _spareEntries.pop_back();
            entry.key() = root;
            entry.mapped() = Out{&source, std::move(copy)};
            // One that went out before and never came back, and whose root's address now serves another.
            if (auto placed = _out.insert(std::move(entry)); !placed.inserted) {
                placed.position->second = std::move(placed.node.mapped());
                _spareEntries.push_back(std::move(placed.node));
            }
        }
        if (_out.size() > 2 * _outAtSweep) {
            std::erase_if(_out, [](const auto& out) { return !out.second.copy.root; });
            _outAtSweep = std::max<std::size_t>(_out.size(), MostKept);
        }
    }

    /// False if the copy did not come from here, or its template is gone; it is then for its caller to destroy.
    bool GiveBack(SceneObject& root) {
        const auto out = _out.find(&root);
        if (out == _out.end() || out->second.copy.root != &root) {
            return false;
        }
        OutEntry entry = _out.extract(out);
        Out back = std::move(entry.mapped());
        _spareEntries.push_back(std::move(entry));
        Stock* stock = FindStock(*back.source);
        if (stock == nullptr) {
            return false;
        }
        root.SetActive(false);
        // A copy that a component of another gives back as that one is readied to serve again leaves it at once, or
        // it would go with what that one's use added.
        if (_stripping) {
            root.SetParent(&Shelf());
        }
        _givenBack = true;
        // All that comes back is kept, up to a bound, so that it serves again before anything more is built: as many
        // as were out at once are wanted again as often as not. What then waits long unused is let go by `Trim`.
        // Beyond the bound, as when a train lets go of its load, a copy is let go of in a later frame, as the pool's
        // work, rather than all of them in this one.
        if (std::ssize(stock->ready) + std::ssize(stock->back) + (IsOnItsWay(*stock) ? 1 : 0) >= MostIdle) {
            _surplus.push_back(std::move(back.copy));
        } else {
            stock->back.push_back(std::move(back.copy));
        }
        return true;
    }

    /// Lets go of what a template that is going away left here. It may go while the pool walks its stocks, as a copy
    /// that is read anew lets go of a list's own template: its stock is only marked, and leaves as the next frame
    /// starts.
    void Forget(const Template& source) {
        std::erase_if(_out, [&](const auto& out) { return out.second.source == &source; });
        if (Stock* stock = FindStock(source)) {
            Empty(*stock);
            stock->source = nullptr;
            stock->wanted = 0;
            _forgotten = true;
        }
    }

    void BeforeFrame() override {
        ++_frame;
        if (std::exchange(_forgotten, false)) {
            std::erase_if(_stocks, [](const Stock& stock) { return stock.source == nullptr; });
        }
        Trim();
        // What came back in the last frame leaves the scene's tree, and lets go of all its last use held, before
        // anything walks the tree again, as what was destroyed in it is gone. One that was rewound is ready at once.
        // That is the frame's work too, so what is built ahead in it is less.
        int work = Template::WorkAFrame;
        if (std::exchange(_givenBack, false)) {
            for (Copy& copy : _surplus) {
                if (copy.root && copy.root->Parent() != _shelf.Get()) {
                    copy.root->SetParent(&Shelf());
                }
            }
            for (Stock& stock : _stocks) {
                std::erase_if(stock.back, [&](Copy& copy) {
                    if (!copy.stripped) {
                        work -= StripWeight(copy);
                    }
                    if (!Strip(copy)) {
                        return true;
                    }
                    if (copy.rewound) {
                        Ready(stock, std::move(copy));
                        return true;
                    }
                    _toRead = true;
                    return false;
                });
            }
        }
        work = LetGoOfSpent(work);
        work = LetGoOfSurplus(work);
        if (work > 0 && (_job || Start())) {
            Work(work);
        }
    }

private:
    /// What a burst of takes in one frame may leave ready for the next burst.
    static constexpr int MostKept = 8;
    /// What may wait for a template at most, ready or to be read anew.
    static constexpr int MostIdle = 16;
    /// Copies of a template that has not been taken for this many frames, about ten minutes, are let go.
    static constexpr std::uint64_t IdleFrames = 36'000;
    /// The frames between two looks at a template's copies, a second.
    static constexpr std::uint64_t TrimEvery = 60;
    /// A copy beyond one more than a burst takes is let go once it has waited unused this long, a minute.
    static constexpr std::uint64_t SurplusFrames = 3'600;

    struct Stock {
        const Template* source = nullptr;
        std::vector<Copy> ready;
        /// Given back, to be read anew.
        std::vector<Copy> back;
        int wanted = 0;
        int takenInFrame = 0;
        std::uint64_t frame = 0;
        std::uint64_t lastTaken = 0;
    };

    struct Out {
        const Template* source = nullptr;
        Copy copy;
    };

    /// The one copy on its way, built or read anew a little in each frame.
    struct Job {
        const Template* source = nullptr;
        /// Of one read anew, what it was made of, which the builder reads into.
        Copy copy;
        bool renewing = false;
        Handle<SceneObject> root;
        std::unique_ptr<TemplateBuilder> builder;
    };

    SceneObject& Shelf() {
        if (!_shelf) {
            _shelf = &SceneObject::Create("Spares");
            _shelf->SetActive(false);
        }
        return *_shelf;
    }

    Stock* FindStock(const Template& source) {
        const auto found = std::ranges::find(_stocks, &source, &Stock::source);
        return found != _stocks.end() ? &*found : nullptr;
    }

    Stock& StockOf(const Template& source) {
        Stock* found = FindStock(source);
        return found != nullptr ? *found : _stocks.emplace_back(Stock{.source = &source, .lastTaken = _frame});
    }

    bool IsOnItsWay(const Stock& stock) const { return _job && _job->source == stock.source; }

    void Empty(Stock& stock) {
        if (IsOnItsWay(stock)) {
            Drop();
        }
        for (std::vector<Copy>* copies : {&stock.ready, &stock.back}) {
            for (const Copy& copy : std::exchange(*copies, {})) {
                if (copy.root) {
                    copy.root->Destroy();
                }
            }
        }
    }

    /// Looks at one template a second: all its copies go if it is no longer taken, and the one that has waited longest
    /// goes if there are more than it takes in a burst and that one has waited long.
    void Trim() {
        if (_stocks.empty() || _frame % TrimEvery != 0) {
            return;
        }
        Stock& stock = _stocks[_frame / TrimEvery % _stocks.size()];
        if (_frame - stock.lastTaken > IdleFrames && (!stock.ready.empty() || !stock.back.empty())) {
            Empty(stock);
            stock.wanted = 0;
        } else if (std::ssize(stock.ready) > stock.wanted + 1 &&
                   stock.ready.front().readySince + SurplusFrames < _frame) {
            if (stock.ready.front().root) {
                stock.ready.front().root->Destroy();
            }
            stock.ready.erase(stock.ready.begin());
        }
    }

    /// What readying a copy that came back weighs, in the weights of building: each of its components ends, and each
    /// of its objects begins a new life. Letting go of the components' memory follows in later frames.
    static int StripWeight(const Copy& copy) {
        int weight = 0;
        for (const MadeObject& object : copy.made) {
            weight += 2 + object.components;
        }
        return weight;
    }

    /// Lets go of the components of copies read anew that ended in earlier frames, the oldest first, each weighing what
    /// reading its fields did, as what it let go of is what it read; answers the work left. Their memory alone is left
    /// of them, so when it goes tells nothing: a cargo view's look and its model are let go of here rather than all in
    /// the frame after a truck takes a load.
    int LetGoOfSpent(int work) {
        while (work > 0 && _spentGone < _spent.size()) {
            std::unique_ptr<Component>& spent = _spent[_spentGone++];
            work -= std::max(spent->_readWeight, 1);
            spent.reset();
        }
        if (_spentGone == _spent.size()) {
            _spent.clear();
            _spentGone = 0;
        }
        return work;
    }

    /// Lets go of the oldest copy that came back beyond what its stock keeps, if the frame has work left, weighing what
    /// readying it would; answers the work left. A copy is let go of whole as the frame ends, so one frame lets go of
    /// one at most.
    int LetGoOfSurplus(int work) {
        if (work <= 0 || _surplus.empty()) {
            return work;
        }
        const Copy copy = std::move(_surplus.front());
        _surplus.erase(_surplus.begin());
        if (copy.root) {
            copy.root->Destroy();
        }
        return work - StripWeight(copy);
    }

    /// Ends the last use of a copy that came back, rewinding it or readying it to be read anew. False if it cannot
    /// serve again, and then it is destroyed: part of it was destroyed while it was out.
    bool Strip(Copy& copy) {
        if (copy.stripped) {
            return true;
        }
        if (copy.root) {
            copy.root->SetParent(&Shelf());
        }
        const bool whole = std::ranges::find(copy.alive, nullptr) == copy.alive.end();
        // What the use ends may give back copies of its own, which `GiveBack` then puts on the shelf at once.
        _stripping = true;
        if (whole && TemplateBuilder::Rewind(copy.made, copy.pristine)) {
            copy.stripped = copy.rewound = true;
        } else if (whole && TemplateBuilder::Strip(copy.made, _spent)) {
            copy.stripped = true;
        }
        _stripping = false;
        if (copy.stripped) {
            // What began a new life is held anew. One to be read anew is held whole again once it has been, as a copy
            // built is.
            copy.root = copy.made.front().object;
            if (copy.rewound) {
                for (std::size_t index = 0; index < copy.made.size(); ++index) {
                    copy.alive[index] = copy.made[index].object;
                }
            }
            return true;
        }
        if (copy.root) {
            copy.root->Destroy();
        }
        return false;
    }

    /// Sets out on the next copy: one given back to read anew, before one to build ahead for a stock that a take left
    /// short. False if there is none.
    bool Start() {
        if (_toRead) {
            for (Stock& stock : _stocks) {
                if (stock.source != nullptr && !stock.back.empty()) {
                    auto job = std::make_unique<Job>(
                        Job{.source = stock.source, .copy = std::move(stock.back.front()), .renewing = true});
                    stock.back.erase(stock.back.begin());
                    job->builder =
                        std::make_unique<TemplateBuilder>(stock.source->Name(), job->copy.made, job->copy.ids);
                    Begin(std::move(job));
                    return true;
                }
            }
            _toRead = false;
        }
        // Only a take leaves a stock short.
        if (_taken) {
            for (Stock& stock : _stocks) {
                if (stock.source != nullptr && std::ssize(stock.ready) < stock.wanted) {
                    auto job = std::make_unique<Job>(Job{.source = stock.source});
                    job->builder = std::make_unique<TemplateBuilder>(stock.source->Name(), &Shelf());
                    Begin(std::move(job));
                    return true;
                }
            }
            _taken = false;
        }
        return false;
    }

    void Begin(std::unique_ptr<Job> job) {
        job->root = &job->builder->Root();
        job->builder->Start(job->source->Root());
        _job = std::move(job);
    }

    /// Builds on the copy on its way by about `work`, and keeps it ready once it is done.
    void Work(int work) {
        // The shelf goes only with the scene, and what was on its way with it.
        if (!_job->root) {
            Drop();
            return;
        }
        try {
            _job->builder->ContinueOutOfSight(work);
        } catch (...) {
            Fail();
            throw;
        }
        if (_job->builder->IsDone()) {
            KeepDone();
        }
    }

    /// Builds all that is left of the copy on its way, for a take that would otherwise build a whole one.
    void Finish() {
        if (_job->root) {
            Work(std::numeric_limits<int>::max());
        } else {
            Drop();
        }
    }

    void KeepDone() {
        const std::unique_ptr<Job> job = std::move(_job);
        KeepBuilt(*FindStock(*job->source), *job->builder, job->renewing ? &job->copy : nullptr);
    }

    /// Readies what a builder has built; `renewed` is the copy that it read anew, if it did.
    void KeepBuilt(Stock& stock, TemplateBuilder& builder, Copy* renewed) const {
        const bool active = builder.Shelve();
        Ready(stock, Copy::Of(builder.Root(), active, builder.TakeMade()));
        // A copy that could not be rewound, since its use changed what it is made of, may be the next time.
        if (renewed != nullptr) {
            stock.ready.back().pristine = std::move(renewed->pristine);
        }
    }

    /// Reads anew at once a copy of the stock that came back before this frame began, for a take that finds none
    /// ready, while the pool is busy with another template's copy or with none.
    void ReadAnewNow(Stock& stock) {
        const auto waiting = std::ranges::find_if(stock.back, [](const Copy& copy) { return copy.stripped; });
        if (waiting == stock.back.end()) {
            return;
        }
        Copy copy = std::move(*waiting);
        stock.back.erase(waiting);
        TemplateBuilder builder(stock.source->Name(), copy.made, copy.ids);
        builder.Start(stock.source->Root());
        builder.ContinueOutOfSight(std::numeric_limits<int>::max());
        KeepBuilt(stock, builder, &copy);
    }

    /// A copy that fails to build would fail again in every frame; the takes build it at once, and say why. It says so
    /// once here, as the error leaves the frame's step.
    void Fail() {
        if (Stock* stock = FindStock(*_job->source); stock != nullptr && !_job->renewing) {
            stock->wanted = 0;
        }
        Drop();
    }

    /// Lets go of the copy on its way, and of what was built of it.
    void Drop() {
        if (const std::unique_ptr<Job> job = std::move(_job)) {
            job->builder->Abandon();
            if (job->root) {
                job->root->Destroy();
            }
        }
    }

    void Ready(Stock& stock, Copy copy) const {
        copy.stripped = copy.rewound = false;
        copy.readySince = _frame;
        stock.ready.push_back(std::move(copy));
    }

    // In the order of the first take, so that the same game builds its copies in the same frames.
    std::vector<Stock> _stocks;
    std::unordered_map<const SceneObject*, Out> _out;
    using OutEntry = std::unordered_map<const SceneObject*, Out>::node_type;
    /// Entries of `_out` that copies given back left, for the next copies to go out.
    std::vector<OutEntry> _spareEntries;
    std::size_t _outAtSweep = MostKept;
    /// Whether a copy came back, or was taken, since the last frame began; whether one may wait to be read anew.
    bool _givenBack = false;
    bool _taken = false;
    bool _toRead = false;
    /// Whether a stock was let go of since the last frame began.
    bool _forgotten = false;
    /// Whether a copy given back is being readied to serve again.
    bool _stripping = false;
    std::unique_ptr<Job> _job;
    /// Copies that came back while their stock was full, to be let go of as frames start.
    std::vector<Copy> _surplus;
    /// The components of copies read anew whose memory is still to be let go of, and how many of them have been.
    std::vector<std::unique_ptr<Component>> _spent;
    std::size_t _spentGone = 0;
    Handle<SceneObject> _shelf;
    std::uint64_t _frame = 0;
};

Template::Template(std::string path, const Element& root)
    : Template(std::move(path), [&root]() -> const Element& { return root; }) {
    Root();
}

Template::Template(std::string path, std::function<const Element&()> expand)
    : _path(std::move(path)), _expand(std::move(expand)) {}

Template::Template(Template&& other) noexcept
    : _path(std::move(other._path)), _name(std::move(other._name)), _root(other._root),
      _expand(std::move(other._expand)) {}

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
    Spares& spares = Scene::Current().System<Spares>();
    _pooled = true;
    std::optional<Spares::Copy> copy = spares.Take(*this);
    if (!copy) {
        TemplateBuilder builder(Name(), parent);
        builder.Build(Root());
        // What the template made, before waking adds to it.
        TemplateBuilder::Made made = builder.TakeMade();
        SceneObject& root = builder.Release(keep);
        spares.Lend(*this, Spares::Copy::Of(root, true, std::move(made)));
        return root;
    }
    SceneObject& root = *copy->root;
    const bool active = copy->active;
    spares.Lend(*this, *std::move(copy));
    root.SetParent(parent);
    return TemplateBuilder::Wake(root, active, keep);
}

void Template::Prepare(int count) const {
    Root();
    _pooled = true;
    Scene::Current().System<Spares>().Prepare(*this, count);
}

void Template::GiveBack(SceneObject& root) {
    if (!Scene::Current().System<Spares>().GiveBack(root)) {
        root.Destroy();
    }
}

Template::~Template() {
    if (_pooled && Scene::Exists()) {
        Scene::Current().System<Spares>().Forget(*this);
    }
}

void Template::Validate() const {
    TemplateBuilder(Name(), nullptr).Build(Root());
}

} // namespace quayvale::inline engine
