#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace quayvale::inline engine {

enum class Inactive { Skip, Include };

struct SceneVersions;

/// What stays the same when an object gets a new parent.
enum class Keep { LocalPose, WorldPose };

/// One object of a copy of a template, as the copy was made.
struct MadeObject {
    SceneObject* object = nullptr;
    /// The part of the copy that it lies in: the index among the made objects of the child of the root that it is or
    /// lies below, and 0 for the root.
    int part = 0;
    /// The index of its parent among the made objects; the root has none.
    int parent = -1;
    /// How many components and children the template gave it, and its place among its siblings.
    int components = 0;
    int children = 0;
    int sibling = 0;
    /// Whether the template switches it on.
    bool active = true;
    /// Of the object that heads a part: whether something in the part refers to an object outside it.
    bool reachesOut = false;
    /// Answered by `SceneObject::StripForReuse`: the part is left as it is, since nothing in it ever woke.
    bool kept = false;
};

/// What a use may change of an object of a copy that serves again without being read anew, as the template left it.
struct PristineObject {
    std::string name;
    Vec3 position{};
    Quat rotation = NoRotation;
    Vec3 scale{1};
    /// Whether each of its components is enabled, in their order.
    std::vector<bool> enabled;
};

/// A node of the scene: a name, a pose, components and ordered children. The scene owns it; keep a `Handle`.
/// Its pose can be read and written whether or not it is active.
class SceneObject final : public Trackable {
public:
    /// An empty, active object below `parent`, or at the top of the scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    /// The object and all below it live on until the end of the frame.
    void Destroy();
    void DestroyImmediately();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top of the scene down to here, joined by "/".
    std::string Path() const;

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    /// Enables or disables the affected components at once, in hierarchy order.
    void SetActive(bool active);

    SceneObject* Parent() const { return _parent; }
    void SetParent(SceneObject* parent, Keep keep = Keep::LocalPose);
    /// A live view: copy it before adding, moving or immediately destroying children.
    std::span<SceneObject* const> Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// The first object of this name below this one, depth first.
    SceneObject* FindDescendant(std::string_view name, Inactive inactive = Inactive::Include) const;
    bool IsWithin(const SceneObject& ancestor) const;
    /// Counts up whenever an object anywhere in the scene gains or loses a parent or a component, so that what is found
    /// by walking up the tree may be kept until it does.
    static std::uint64_t HierarchyVersion();

    const Vec3& LocalPosition() const { return _localPosition; }
    const Quat& LocalRotation() const { return _localRotation; }
    const Vec3& LocalScale() const { return _localScale; }
    Vec3 LocalEulerAngles() const { return ToEuler(_localRotation); }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    Vec3 WorldScale() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }
    /// Turns about an axis of the object's own frame.
    void Rotate(const Vec3& axis, float degrees);

    Vec3 Forward() const { return Rotation() * ForwardAxis; }
    Vec3 Right() const { return Rotation() * RightAxis; }
    Vec3 Up() const { return Rotation() * UpAxis; }
    Mat4 WorldMatrix() const;
    /// The same without its bottom row, for what reads only the axes and the position.
    const Affine& WorldAffine() const;
    /// Counts up whenever the pose in the world may have changed, the object's own or an ancestor's, from one that has
    /// been looked at: what is worked out from the pose may be kept for as long as this stays the same.
    std::uint64_t PoseVersion() const { return _poseVersion; }
    /// Counts local poses, anywhere in the scene, that changed only in the sign of a zero, which leaves the versions
    /// be: what is worked out from local poses, and not from the poses in the world that are kept, is kept while this
    /// stays too.
    static std::uint64_t QuietPoseChanges();
    Vec3 TransformPoint(const Vec3& localPoint) const;
    Vec3 InverseTransformPoint(const Vec3& worldPoint) const;

    /// The component's creation callbacks have run when this returns, if the object is active.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Awaken(Adopt(std::move(component)));
        return added;
    }

    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    /// The first component of a class or with an interface.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (auto* found = ComponentAs<T>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    /// The component as one of a class or with an interface, or none. Components are looked for many times a frame:
    /// a class that nothing derives from is told by its type alone, an interface element by asking it, and anything
    /// else by what a cast gave for the first component of its class, all far cheaper than a cast, which walks the
    /// tree of classes.
    template <class T>
    static T* ComponentAs(Component* component) {
        using Plain = std::remove_cv_t<T>;
        if constexpr (std::is_same_v<Plain, RectTransform>) {
            return component->AsElement();
        } else if constexpr (std::is_final_v<Plain> && std::is_base_of_v<Component, Plain>) {
            return typeid(*component) == typeid(Plain) ? static_cast<T*>(component) : nullptr;
        } else {
            return CastsOf<T>().Cast(component);
        }
    }

    template <class T>
    T& RequireComponent() const {
        T* found = GetComponent<T>();
        if (found == nullptr) {
            ThrowMissingComponent(TypeName<T>());
        }
        return *found;
    }

    /// Searches this object and then its ancestors, active or not.
    template <class T>
    T* GetComponentInParents() const {
        T* found = GetComponent<T>();
        return found != nullptr || _parent == nullptr ? found : _parent->GetComponentInParents<T>();
    }

    /// Searches depth first, this object first. `Skip` leaves out the children that are switched off themselves.
    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        AddComponentsInChildren<T>(found, inactive);
        return found;
    }
    /// As `GetComponentsInChildren`, onto the end of a list of the caller's, such as one kept off the heap.
    template <class T, class List>
    void AddComponentsInChildren(List& found, Inactive inactive = Inactive::Skip) const {
        VisitInChildren<T>(inactive, [&found](T* match) {
            found.push_back(match);
            return false;
        });
    }

    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        T* first = nullptr;
        VisitInChildren<T>(inactive, [&first](T* match) {
            first = match;
            return true;
        });
        return first;
    }

    ~SceneObject() override;

private:
    friend class Scene;
    friend class TemplateBuilder;

    explicit SceneObject(std::string name);

    /// Within one class of component, a cast to `T` lands the same distance away, or fails, for every component, so
    /// each class is cast once and remembered by the address of its type.
    template <class T>
    class ComponentCasts {
    public:
        T* Cast(Component* component) {
            const std::type_info* type = &typeid(*component);
            auto found = _offsets.find(type);
            if (found == _offsets.end()) {
                T* cast = dynamic_cast<T*>(component);
                found = _offsets.emplace(type, cast != nullptr ? AddressOf(cast) - AddressOf(component) : NotOne).first;
            }
            return found->second == NotOne ? nullptr : reinterpret_cast<T*>(AddressOf(component) + found->second);
        }

    private:
        static constexpr std::ptrdiff_t NotOne = std::numeric_limits<std::ptrdiff_t>::min();

        template <class U>
        static char* AddressOf(U* pointer) {
            return reinterpret_cast<char*>(const_cast<std::remove_cv_t<U>*>(pointer));
        }

        std::unordered_map<const std::type_info*, std::ptrdiff_t> _offsets;
    };

    template <class T>
    static ComponentCasts<T>& CastsOf() {
        static ComponentCasts<T> casts;
        return casts;
    }

    /// Hands each component of the class below, in the order of `GetComponentsInChildren`, to `visit` until it answers
    /// true; answers whether it did. A view that wakes looks below itself for others, so this walks the tree without
    /// listing every component first.
    template <class T, class Visit>
    bool VisitInChildren(Inactive inactive, Visit&& visit) const {
        for (const auto& component : _components) {
            if (auto* match = ComponentAs<T>(component.get()); match != nullptr && visit(match)) {
                return true;
            }
        }
        for (const SceneObject* child : _children) {
            if ((inactive == Inactive::Include || child->_activeSelf) && child->VisitInChildren<T>(inactive, visit)) {
                return true;
            }
        }
        return false;
    }

    Component& Adopt(std::unique_ptr<Component> component);
    static void Awaken(Component& component);
    void AwakenTree(bool active);
    /// Readies a switched-off copy of a template to be read from it again, as if it had just been made: every component
    /// ends as a destroyed one does, and goes; the objects that a use added go; those of the template, `made`, stay,
    /// with their components gone and a new life each, so that no handle or subscription of the last use reaches the
    /// next. A part below the root that gained nothing, refers to nothing outside itself, never woke and holds nothing
    /// that bound itself where it woke is only marked `kept` and left whole. Answers false, and leaves the copy be, if
    /// one of the template's objects is on its way out. The components that go are moved to `spent`, ended and out of
    /// every object, for their memory to be let go of in a later frame.
    bool StripForReuse(std::span<MadeObject> made, std::vector<std::unique_ptr<Component>>& spent);
    /// Readies a switched-off copy of a template, whose every component `Rewinds`, to serve again as it is, with all
    /// that a use changed put back as `pristine` tells and a new life for each object and component, so that no handle
    /// or subscription of the last use reaches the next. Answers false, and changes nothing, if the use moved, added or
    /// took away any of its objects or components, or one of them is on its way out: it is then read anew.
    bool RewindForReuse(std::span<const MadeObject> made, std::span<const PristineObject> pristine);
    /// While it lives, what changes is out of sight of all that keeps an answer until the tree changes, as a copy built
    /// below a switched-off object of the pool's own is: nothing outside it can have asked about it, so the version of
    /// the tree stays.
    class OutOfSight {
    public:
        OutOfSight();
        ~OutOfSight();
        OutOfSight(const OutOfSight&) = delete;
        OutOfSight& operator=(const OutOfSight&) = delete;
    };
    /// Counts up the version of the tree, unless the change is out of sight.
    static void TellOfHierarchyChange();
    void SetWorldPose(Vec3 position, Quat rotation, Vec3 scale);
    void Link(SceneObject* parent);
    void Unlink();
    std::vector<SceneObject*>& Siblings() const;
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& affected);
    /// Every component of the tree, for the first look for its place, and those whose object's activity changes as the
    /// tree is switched to its own.
    void GatherWaking(std::vector<Component*>& all, std::vector<Component*>& affected);
    /// The lists of a waking, kept from one to the next: a copy taken from the pool is woken whole, and making and
    /// growing two lists for each cost as much as the walk.
    struct WakingLists {
        WakingLists();
        ~WakingLists();
        WakingLists(const WakingLists&) = delete;
        WakingLists& operator=(const WakingLists&) = delete;

        std::vector<Component*> all;
        std::vector<Component*> affected;

    private:
        static std::vector<std::vector<Component*>>& Spare();
        static std::vector<Component*> Borrow();
        static void Return(std::vector<Component*> list);
    };
    void InvalidateWorldMatrix();
    /// Walks up to the root and back down, as the public form does without keeping the answer.
    Vec3 BringIn(const Vec3& worldPoint) const;
    template <class T>
    void Settle(const T& before, const T& after);
    /// Cargo and vehicles are placed in the world every frame, deep in the tree: the world's pose of each object is
    /// kept until it or an ancestor moves.
    void RefreshWorldPose() const;
    std::vector<Component*> CollectComponents(Inactive inactive) const;
    void CollectComponents(Inactive inactive, std::vector<Component*>& found) const;
    [[noreturn]] void ThrowMissingComponent(std::string_view typeName) const;

    /// A point in the world, where it lies in a frame and the pose of that frame it was worked out in.
    struct KeptPoint {
        Vec3 world{};
        Vec3 local{};
        std::uint64_t pose = 0;
        std::uint64_t quietChanges = 0;
        bool kept = false;
    };
    /// Only what is placed in the world or asks for points in its own frame, again and again, keeps these, so they
    /// stand apart from the object and are made on first use.
    struct KeptPoints {
        /// The last place asked for in the world and the local position it gave, in the parent's frame.
        KeptPoint placed;
        /// The last point brought into this object's frame.
        KeptPoint brought;
        /// Those of the scene that the object is in, which tell of a quiet change anywhere.
        const SceneVersions* versions = nullptr;
    };
    /// Makes the points to keep, the first time that there is one.
    KeptPoints& MakeKept() const;

    std::string _name;
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Vec3 _localPosition{};
    Quat _localRotation = NoRotation;
    Vec3 _localScale{1};
    /// The bottom row of a pose's matrix is always the same, so it is not kept: a scene holds many objects, and walks
    /// over them often.
    mutable Affine _worldMatrix{1};
    mutable Quat _worldRotation = NoRotation;
    mutable bool _worldMatrixStale = true;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _doomed = false;
    bool _retired = false;
    std::uint64_t _poseVersion = 0;
    mutable std::unique_ptr<KeptPoints> _kept;
};

} // namespace quayvale::inline engine
