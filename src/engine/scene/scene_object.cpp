#include "engine/scene/scene_object.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"

#include <boost/container/small_vector.hpp>

#include <algorithm>
#include <iterator>
#include <optional>
#include <tuple>

namespace quayvale::inline engine {
namespace {

/// A flattened axis cannot be undone, and gives 0.
Vec3 DivideByScale(const Vec3& value, const Vec3& scale) {
    const auto divide = [](float amount, float factor) { return factor != 0 ? amount / factor : 0; };
    return {divide(value.x, scale.x), divide(value.y, scale.y), divide(value.z, scale.z)};
}

} // namespace

// Scenes hold thousands of objects, and the walks over their trees are as fast as the objects are small.
static_assert(sizeof(SceneObject) <= 240);

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() {
    while (!_components.empty()) {
        const auto last = std::move(_components.back());
        _components.pop_back();
        TellOfHierarchyChange();
    }
}

std::uint64_t SceneObject::HierarchyVersion() {
    return Scene::Current()._versions.hierarchy;
}

void SceneObject::TellOfHierarchyChange() {
    SceneVersions& versions = Scene::Current()._versions;
    if (versions.outOfSight == 0) {
        ++versions.hierarchy;
    }
}

SceneObject::OutOfSight::OutOfSight() {
    ++Scene::Current()._versions.outOfSight;
}

SceneObject::OutOfSight::~OutOfSight() {
    --Scene::Current()._versions.outOfSight;
}

std::uint64_t SceneObject::QuietPoseChanges() {
    return Scene::Current()._versions.quietPoseChanges;
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    std::unique_ptr<SceneObject> owner(new SceneObject(std::move(name)));
    SceneObject& object = *owner;
    Scene::Current()._objects.emplace(&object, std::move(owner));
    object.Link(parent);
    object._activeInHierarchy = parent == nullptr || parent->_activeInHierarchy;
    return object;
}

void SceneObject::Destroy() {
    if (!std::exchange(_doomed, true)) {
        Scene::Current()._doomed.emplace_back(this);
    }
}

void SceneObject::DestroyImmediately() {
    if (!_retired) {
        Scene::Current().Retire(std::array{this});
    }
}

std::string SceneObject::Path() const {
    return _parent != nullptr ? _parent->Path() + '/' + _name : _name;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) {
        RefreshActivity();
    }
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (parent == _parent || _retired) {
        return;
    }
    if (parent != nullptr && parent->IsWithin(*this)) {
        throw std::invalid_argument(fmt::format("SceneObject: {} cannot be put below itself.", Path()));
    }
    // Only a pose kept in the world needs it worked out: a local one is kept as it stands.
    std::optional<std::tuple<Vec3, Quat, Vec3>> world;
    if (keep == Keep::WorldPose) {
        world.emplace(Position(), Rotation(), WorldScale());
    }
    Unlink();
    Link(parent);
    if (world) {
        const auto& [position, rotation, scale] = *world;
        SetWorldPose(position, rotation, scale);
    }
    RefreshActivity();
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw std::out_of_range(fmt::format("SceneObject: {} has no child {}.", Path(), index));
    }
    return *_children[static_cast<std::size_t>(index)];
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = Siblings();
    if (std::erase(siblings, this) > 0) {
        siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
    }
}

SceneObject* SceneObject::FindDescendant(std::string_view name, Inactive inactive) const {
    for (SceneObject* child : _children) {
        if (inactive == Inactive::Skip && !child->_activeSelf) {
            continue;
        }
        if (SceneObject* found = child->_name == name ? child : child->FindDescendant(name, inactive)) {
            return found;
        }
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent != nullptr && _parent->IsWithin(ancestor));
}

template <class T>
void SceneObject::Settle(const T& before, const T& after) {
    if (before != after) {
        InvalidateWorldMatrix();
    } else if (!SameBits(before, after)) {
        // Only a zero's sign has changed: the pose kept is as good as before, but a place worked back into this
        // frame may not be.
        ++Scene::Current()._versions.quietPoseChanges;
    }
}

void SceneObject::SetLocalPosition(const Vec3& position) {
    Settle(std::exchange(_localPosition, position), position);
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
    Settle(std::exchange(_localRotation, rotation), rotation);
}

void SceneObject::SetLocalScale(const Vec3& scale) {
    Settle(std::exchange(_localScale, scale), scale);
}

Vec3 SceneObject::Position() const {
    RefreshWorldPose();
    return _worldMatrix[3];
}

Quat SceneObject::Rotation() const {
    RefreshWorldPose();
    return _worldRotation;
}

Vec3 SceneObject::WorldScale() const {
    return _parent != nullptr ? _parent->WorldScale() * _localScale : _localScale;
}

// Much is placed in the world every frame where it already stands, below parents that have not moved: the way back
// into the parent's frame is walked again only when the place asked for, the parent's pose or the local position has
// changed since it was last walked.
void SceneObject::SetPosition(const Vec3& position) {
    if (_parent == nullptr) {
        SetLocalPosition(position);
        return;
    }
    if (_kept != nullptr) {
        const KeptPoint& placed = _kept->placed;
        if (placed.kept && placed.pose == _parent->_poseVersion &&
            placed.quietChanges == _kept->versions->quietPoseChanges && SameBits(placed.world, position) &&
            SameBits(placed.local, _localPosition)) {
            return;
        }
    }
    const Vec3 local = _parent->BringIn(position);
    SetLocalPosition(local);
    // The parent's version tells of a move only from a pose that has been worked out.
    if (_parent->_worldMatrixStale) {
        if (_kept != nullptr) {
            _kept->placed.kept = false;
        }
    } else {
        KeptPoints& kept = _kept != nullptr ? *_kept : MakeKept();
        kept.placed = KeptPoint{position, local, _parent->_poseVersion, kept.versions->quietPoseChanges, true};
    }
}

void SceneObject::SetRotation(const Quat& rotation) {
    SetLocalRotation(_parent != nullptr ? glm::normalize(glm::conjugate(_parent->Rotation()) * rotation) : rotation);
}

void SceneObject::Rotate(const Vec3& axis, float degrees) {
    SetLocalRotation(glm::normalize(_localRotation * AngleAxis(degrees, axis)));
}

Mat4 SceneObject::WorldMatrix() const {
    return Mat4(WorldAffine());
}

const Affine& SceneObject::WorldAffine() const {
    RefreshWorldPose();
    return _worldMatrix;
}

void SceneObject::RefreshWorldPose() const {
    if (!_worldMatrixStale) {
        return;
    }
    const glm::mat3 axes = glm::mat3_cast(_localRotation);
    const Mat4 local(Vec4(axes[0] * _localScale.x, 0), Vec4(axes[1] * _localScale.y, 0),
                     Vec4(axes[2] * _localScale.z, 0), Vec4(_localPosition, 1));
    if (_parent != nullptr) {
        _parent->RefreshWorldPose();
        // Summed as the full matrices would be: the answer is theirs, to the bit.
        _worldMatrix = _parent->_worldMatrix * local;
        _worldRotation = _parent->_worldRotation * _localRotation;
    } else {
        _worldMatrix = Affine(local);
        _worldRotation = _localRotation;
    }
    _worldMatrixStale = false;
}

// Summed in the order that a full matrix would sum them, for the same answer to the bit.
Vec3 SceneObject::TransformPoint(const Vec3& localPoint) const {
    RefreshWorldPose();
    const Affine& toWorld = _worldMatrix;
    return (toWorld[0] * localPoint.x + toWorld[1] * localPoint.y) + (toWorld[2] * localPoint.z + toWorld[3]);
}

// A crane asks where its target is in its own frame every frame while it stands still: the last answer is kept for as
// long as the point and the pose stay the same.
Vec3 SceneObject::InverseTransformPoint(const Vec3& worldPoint) const {
    if (_kept != nullptr) {
        const KeptPoint& brought = _kept->brought;
        if (brought.kept && brought.pose == _poseVersion && brought.quietChanges == _kept->versions->quietPoseChanges &&
            SameBits(brought.world, worldPoint)) {
            return brought.local;
        }
    }
    const Vec3 local = BringIn(worldPoint);
    // The version tells of a move only from a pose that has been worked out.
    if (_worldMatrixStale) {
        if (_kept != nullptr) {
            _kept->brought.kept = false;
        }
    } else {
        KeptPoints& kept = _kept != nullptr ? *_kept : MakeKept();
        kept.brought = KeptPoint{worldPoint, local, _poseVersion, kept.versions->quietPoseChanges, true};
    }
    return local;
}

SceneObject::KeptPoints& SceneObject::MakeKept() const {
    _kept = std::make_unique<KeptPoints>(KeptPoints{.versions = &Scene::Current()._versions});
    return *_kept;
}

Vec3 SceneObject::BringIn(const Vec3& worldPoint) const {
    const Vec3 inParent = _parent != nullptr ? _parent->BringIn(worldPoint) : worldPoint;
    return DivideByScale(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

void SceneObject::SetWorldPose(Vec3 position, Quat rotation, Vec3 scale) {
    SetPosition(position);
    SetRotation(rotation);
    SetLocalScale(_parent != nullptr ? DivideByScale(scale, _parent->WorldScale()) : scale);
}

Component& SceneObject::Adopt(std::unique_ptr<Component> component) {
    component->_object = this;
    TellOfHierarchyChange();
    return *_components.emplace_back(std::move(component));
}

void SceneObject::Awaken(Component& component) {
    RunGuarded([&] { component.OnAttach(false); });
    component.Refresh();
}

void SceneObject::AwakenTree(bool active) {
    _activeSelf = active;
    WakingLists lists;
    GatherWaking(lists.all, lists.affected);
    for (Component* component : lists.all) {
        RunGuarded([component] { component->OnAttach(false); });
    }
    for (Component* component : lists.affected) {
        component->Refresh();
    }
}

SceneObject::WakingLists::WakingLists() : all(Borrow()), affected(Borrow()) {}

SceneObject::WakingLists::~WakingLists() {
    Return(std::move(all));
    Return(std::move(affected));
}

// A callback of one waking may wake another tree, so each waking borrows lists of its own.
std::vector<std::vector<Component*>>& SceneObject::WakingLists::Spare() {
    thread_local std::vector<std::vector<Component*>> spare;
    return spare;
}

std::vector<Component*> SceneObject::WakingLists::Borrow() {
    std::vector<std::vector<Component*>>& spare = Spare();
    if (spare.empty()) {
        return {};
    }
    std::vector<Component*> list = std::move(spare.back());
    spare.pop_back();
    return list;
}

void SceneObject::WakingLists::Return(std::vector<Component*> list) {
    list.clear();
    Spare().push_back(std::move(list));
}

// Below an object whose activity stays as it was, the children's stays too, so the walk that collects every component
// can tell at each object whether it changed.
void SceneObject::GatherWaking(std::vector<Component*>& all, std::vector<Component*>& affected) {
    const bool active = _activeSelf && !_retired && (_parent == nullptr || _parent->_activeInHierarchy);
    const bool changed = std::exchange(_activeInHierarchy, active) != active;
    for (const auto& component : _components) {
        all.push_back(component.get());
        if (changed) {
            affected.push_back(component.get());
        }
    }
    for (SceneObject* child : _children) {
        child->GatherWaking(all, affected);
    }
}

bool SceneObject::StripForReuse(std::span<MadeObject> made, std::vector<std::unique_ptr<Component>>& spent) {
    if (std::ranges::any_of(made, [](const MadeObject& each) { return each.object->_doomed; })) {
        return false;
    }
    const auto parentOf = [&](const MadeObject& each) { return each.parent >= 0 ? made[each.parent].object : nullptr; };
    // A part is kept whole only if every object in it is where it was put, with what it was given, and none of them
    // woke. The root is always read anew.
    // A copy is read anew whenever it comes back, as often as cargo is loaded: its lists are kept off the heap.
    boost::container::small_vector<bool, 64> touched(made.size(), false);
    touched[0] = true;
    bool grown = false;
    for (const MadeObject& each : made) {
        const SceneObject& object = *each.object;
        const bool moved = &object != this && object._parent != parentOf(each);
        const bool woke = std::ranges::any_of(object._components, [](const auto& component) {
            return component->_created || component->IsBoundWhereItWoke();
        });
        const bool grew = std::ssize(object._components) != each.components || object.ChildCount() != each.children;
        grown = grown || grew;
        if (moved || woke || grew || made[each.part].reachesOut) {
            touched[each.part] = true;
        }
    }
    for (MadeObject& each : made) {
        each.kept = !touched[each.part];
        // An object with nothing to wake may still have been switched; the copy is off, so this tells nothing.
        if (each.kept) {
            each.object->_activeSelf = each.active;
        }
    }

    for (const MadeObject& each : made) {
        if (!each.kept) {
            for (const auto& component : each.object->_components) {
                if (std::exchange(component->_created, false)) {
                    RunGuarded([&component] { component->OnDestroyed(); });
                }
            }
        }
    }
    // One of the template's own objects that the use put elsewhere comes back before what the use added goes.
    for (const MadeObject& each : made) {
        if (each.object != this && each.object->_parent != parentOf(each)) {
            each.object->SetParent(parentOf(each));
            grown = true;
        }
    }
    if (grown) {
        // A copy is made of tens of objects, so a sorted list finds them for less than a set built anew would.
        boost::container::small_vector<const SceneObject*, 64> kept;
        kept.reserve(made.size());
        for (const MadeObject& each : made) {
            kept.push_back(each.object);
        }
        std::ranges::sort(kept);
        boost::container::small_vector<SceneObject*, 8> added;
        for (const MadeObject& each : made) {
            if (each.object->ChildCount() > 0) {
                std::ranges::copy_if(each.object->_children, std::back_inserter(added), [&](const SceneObject* child) {
                    return !std::ranges::binary_search(kept, child);
                });
            }
        }
        if (!added.empty()) {
            Scene::Current().Retire(added);
        }
    }
    for (const MadeObject& each : made) {
        if (!each.kept) {
            for (auto& component : each.object->_components) {
                component->Expire();
                spent.push_back(std::move(component));
            }
            each.object->_components.clear();
            each.object->Renew();
            each.object->_kept.reset();
        }
    }
    TellOfHierarchyChange();
    return true;
}

bool SceneObject::RewindForReuse(std::span<const MadeObject> made, std::span<const PristineObject> pristine) {
    const auto parentOf = [&](const MadeObject& each) { return each.parent >= 0 ? made[each.parent].object : nullptr; };
    const bool asMade = std::ranges::all_of(made, [&](const MadeObject& each) {
        const SceneObject& object = *each.object;
        return !object._doomed &&
               (&object == this || (object._parent == parentOf(each) && object.SiblingIndex() == each.sibling)) &&
               std::ssize(object._components) == each.components && object.ChildCount() == each.children &&
               std::ranges::all_of(object._components, [](const auto& component) {
                   return component->Rewinds() && !component->IsBoundWhereItWoke();
               });
    });
    if (!asMade) {
        return false;
    }
    for (std::size_t index = 0; index < made.size(); ++index) {
        SceneObject& object = *made[index].object;
        const PristineObject& as = pristine[index];
        for (std::size_t at = 0; at < object._components.size(); ++at) {
            Component& component = *object._components[at];
            component.BeginAnotherUse();
            component._enabled = as.enabled[at];
        }
        object.Renew();
        object._kept.reset();
        object._activeSelf = made[index].active;
        if (object._name != as.name) {
            object._name = as.name;
        }
        // Each change of pose tells all below it, so only a pose that differs is set.
        if (object._localPosition != as.position) {
            object.SetLocalPosition(as.position);
        }
        if (object._localRotation != as.rotation) {
            object.SetLocalRotation(as.rotation);
        }
        if (object._localScale != as.scale) {
            object.SetLocalScale(as.scale);
        }
    }
    TellOfHierarchyChange();
    return true;
}

void SceneObject::Link(SceneObject* parent) {
    TellOfHierarchyChange();
    _parent = parent;
    if (_kept != nullptr) {
        _kept->placed.kept = false;
    }
    Siblings().push_back(this);
    InvalidateWorldMatrix();
}

// An object stands once among its siblings, and what leaves is mostly among the last to have come, as a copy taken
// from the pool's shelf is: it is looked for from the end, and the search stops there.
void SceneObject::Unlink() {
    TellOfHierarchyChange();
    std::vector<SceneObject*>& siblings = Siblings();
    if (const auto found = std::ranges::find(siblings.rbegin(), siblings.rend(), this); found != siblings.rend()) {
        siblings.erase(std::next(found).base());
    }
    _parent = nullptr;
    if (_kept != nullptr) {
        _kept->placed.kept = false;
        _kept->brought.kept = false;
    }
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return _parent != nullptr ? _parent->_children : Scene::Current()._roots;
}

// The whole tree knows its new state before the first callback runs.
void SceneObject::RefreshActivity() {
    std::vector<Component*> affected;
    PropagateActivity(affected);
    for (Component* component : affected) {
        component->Refresh();
    }
}

void SceneObject::PropagateActivity(std::vector<Component*>& affected) {
    const bool active = _activeSelf && !_retired && (_parent == nullptr || _parent->_activeInHierarchy);
    if (std::exchange(_activeInHierarchy, active) == active) {
        return;
    }
    for (const auto& component : _components) {
        affected.push_back(component.get());
    }
    for (SceneObject* child : _children) {
        child->PropagateActivity(affected);
    }
}

// Below a stale matrix all are stale, so there is no need to go on from one.
void SceneObject::InvalidateWorldMatrix() {
    if (!std::exchange(_worldMatrixStale, true)) {
        ++_poseVersion;
        for (SceneObject* child : _children) {
            child->InvalidateWorldMatrix();
        }
    }
}

std::vector<Component*> SceneObject::CollectComponents(Inactive inactive) const {
    std::vector<Component*> found;
    CollectComponents(inactive, found);
    return found;
}

void SceneObject::CollectComponents(Inactive inactive, std::vector<Component*>& found) const {
    for (const auto& component : _components) {
        found.push_back(component.get());
    }
    for (const SceneObject* child : _children) {
        if (inactive == Inactive::Include || child->_activeSelf) {
            child->CollectComponents(inactive, found);
        }
    }
}

void SceneObject::ThrowMissingComponent(std::string_view typeName) const {
    throw std::logic_error(fmt::format("SceneObject: {} has no {}.", Path(), typeName));
}

} // namespace quayvale::inline engine
