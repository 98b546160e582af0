#pragma once

#include "engine/scene/scene_object.h"

#include <type_traits>
#include <unordered_map>

namespace quayvale::inline engine {

/// State that many components share, such as the running tweens or the list of colliders.
/// It is made on first use and ends with the scene, after every object. The scene calls a system in each step of the
/// frame that its class writes, and in no other: most systems only keep what their components share.
class SceneSystem {
public:
    virtual ~SceneSystem() = default;

    virtual void BeforeFrame() {}
    virtual void AfterFrame() {}
    virtual void AfterLateFrame() {}
};

/// What counts up as the tree changes, so that what is worked out from it may be kept until it does.
struct SceneVersions {
    /// An object gained or lost a parent or a component.
    std::uint64_t hierarchy = 0;
    /// A local pose changed only in the sign of a zero, which moves nothing and so leaves the objects' versions be.
    std::uint64_t quietPoseChanges = 0;
    /// Above zero while what changes is out of sight of all that is kept until the tree or a layout changes.
    int outOfSight = 0;
};

/// Owns every scene object and takes their components through a frame: first-frame callbacks, `OnFrame`, routines,
/// `OnLateFrame`, `OnBeforeDraw`, and last the destruction that was asked for. A component enabled during a frame joins
/// in the next.
class Scene {
public:
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    static Scene& Current() { return current != nullptr ? *current : NoScene(); }
    static bool Exists() { return current != nullptr; }

    void RunFrame();

    std::span<SceneObject* const> Roots() const { return _roots; }
    std::size_t ObjectCount() const { return _objects.size(); }

    /// The first active object of this name.
    SceneObject* Find(std::string_view name) const;

    /// Walks the whole scene, so it is no call for every frame.
    template <class T>
    std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        for (const SceneObject* root : _roots) {
            if (inactive == Inactive::Include || root->IsActiveSelf()) {
                const std::vector<T*> below = root->GetComponentsInChildren<T>(inactive);
                found.insert(found.end(), below.begin(), below.end());
            }
        }
        return found;
    }

    template <class T>
    T& System() {
        // Each class of system is numbered once, as it is first asked for, and found by its number in every scene.
        static const std::size_t number = NumberSystem();
        if (number < _numbered.size() && _numbered[number] != nullptr) {
            return static_cast<T&>(*_numbered[number]);
        }
        return static_cast<T&>(AddSystem(number, std::make_unique<T>(), StepsOf<T>()));
    }

private:
    friend class Component;
    friend class SceneObject;

    struct Routine {
        Handle<Component> owner;
        int generation = 0;
        int startFrame = 0;
        std::function<bool()> step;
    };

    /// The scene that objects are made in now: there is one while an application runs.
    static inline Scene* current = nullptr;

    /// The steps of a frame that a class of system writes its own work for.
    struct Steps {
        bool beforeFrame = false;
        bool afterFrame = false;
        bool afterLateFrame = false;
    };

    /// A class that leaves a step as the base class wrote it names the base class's member.
    template <class T>
    static constexpr Steps StepsOf() {
        using Idle = void (SceneSystem::*)();
        return {.beforeFrame = !std::is_same_v<decltype(&T::BeforeFrame), Idle>,
                .afterFrame = !std::is_same_v<decltype(&T::AfterFrame), Idle>,
                .afterLateFrame = !std::is_same_v<decltype(&T::AfterLateFrame), Idle>};
    }

    [[noreturn]] static Scene& NoScene();
    static std::size_t NumberSystem();
    SceneSystem& AddSystem(std::size_t number, std::unique_ptr<SceneSystem> system, Steps steps);
    void RunSystems(const std::vector<SceneSystem*>& systems, void (SceneSystem::*step)());
    void AdmitNewcomers();
    void RunComponents(void (Component::*callback)(), bool Component::*wanted);
    void RunRoutines();
    void DropIdleComponents();
    void DestroyDoomed();
    void Retire(std::span<SceneObject* const> trees);
    void Bury(SceneObject& object);

    /// In the order they were made, each with the number of its class.
    std::vector<std::pair<std::size_t, std::unique_ptr<SceneSystem>>> _systems;
    /// Each system by the number of its class; none where the class has no system in this scene.
    std::vector<SceneSystem*> _numbered;
    /// Those of `_systems` that have work in each step, in the order they were made.
    std::vector<SceneSystem*> _beforeFrame;
    std::vector<SceneSystem*> _afterFrame;
    std::vector<SceneSystem*> _afterLateFrame;
    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> _objects;
    std::vector<SceneObject*> _roots;
    std::vector<Handle<Component>> _newcomers;
    /// Those of the last frame being admitted, while what they enable becomes the next frame's newcomers.
    std::vector<Handle<Component>> _admitting;
    std::vector<Handle<Component>> _scheduled;
    std::vector<Routine> _routines;
    std::vector<Handle<SceneObject>> _doomed;
    std::vector<std::unique_ptr<SceneObject>> _retired;
    SceneVersions _versions;
    int _frame = 0;
};

} // namespace quayvale::inline engine
