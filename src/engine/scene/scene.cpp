/*
 * Runs a scene's frame in a fixed order and takes its objects down in stages. A component that
 * starts running waits among the newcomers until the next admission, then stays scheduled while it
 * runs and still wants a frame callback. Destroyed trees are switched off, their components told,
 * their handles emptied, and their memory freed last. Systems are owned in the order they were
 * made and also found by number.
 */
#include "engine/scene/scene.h"

#include "engine/core/log.h"

#include <algorithm>
#include <atomic>

// Callbacks may add to any of the scene's lists, so those are walked by index or as copies.

namespace quayvale::inline engine {

Scene::Scene() {
    current = this;
}

Scene::~Scene() {
    // `OnDestroyed` may create or doom further objects, so this repeats until none are left. The
    // roots are copied because `Retire` unlinks them.
    while (!_roots.empty() || !_retired.empty()) {
        Retire(std::vector(_roots));
        DestroyDoomed();
    }
    _routines.clear();
    _beforeFrame.clear();
    _afterFrame.clear();
    _afterLateFrame.clear();
    while (!_systems.empty()) {
        // The newest system goes first, and its slot is emptied before it is freed at the end of
        // the pass, so its destructor can still reach the older ones.
        const auto last = std::move(_systems.back());
        _systems.pop_back();
        _numbered[last.first] = nullptr;
    }
    current = nullptr;
}

Scene& Scene::NoScene() {
    throw std::logic_error("Scene: no application is running.");
}

void Scene::RunFrame() {
    // Raised first, so that a routine started during this frame carries its number and
    // `RunRoutines` can tell it from older ones.
    ++_frame;
    RunSystems(_beforeFrame, &SceneSystem::BeforeFrame);
    AdmitNewcomers();
    RunComponents(&Component::OnFrame, &Component::_wantsFrame);
    RunRoutines();
    RunSystems(_afterFrame, &SceneSystem::AfterFrame);
    RunComponents(&Component::OnLateFrame, &Component::_wantsLateFrame);
    RunSystems(_afterLateFrame, &SceneSystem::AfterLateFrame);
    RunComponents(&Component::OnBeforeDraw, &Component::_wantsBeforeDraw);
    // Must follow all three component passes, since the default callbacks clear their wishes as
    // they are reached.
    DropIdleComponents();
    DestroyDoomed();
}

SceneObject* Scene::Find(std::string_view name) const {
    for (SceneObject* root : _roots) {
        if (!root->IsActiveSelf()) {
            continue;
        }
        if (SceneObject* found = root->Name() == name ? root : root->FindDescendant(name, Inactive::Skip)) {
            return found;
        }
    }
    return nullptr;
}

std::size_t Scene::NumberSystem() {
    // Shared by all scenes, hence atomic. A scene may therefore see numbers with holes between
    // them: number 7 after three slots grows `_numbered` to 8 and leaves slots 3 to 6 null.
    static std::atomic<std::size_t> numbered{0};
    return numbered++;
}

SceneSystem& Scene::AddSystem(std::size_t number, std::unique_ptr<SceneSystem> system, Steps steps) {
    SceneSystem& added = *_systems.emplace_back(number, std::move(system)).second;
    if (number >= _numbered.size()) {
        _numbered.resize(number + 1);
    }
    _numbered[number] = &added;
    for (const auto& [works, systems] :
         {std::pair(steps.beforeFrame, &_beforeFrame), std::pair(steps.afterFrame, &_afterFrame),
          std::pair(steps.afterLateFrame, &_afterLateFrame)}) {
        if (works) {
            systems->push_back(&added);
        }
    }
    return added;
}

// A system made during a step joins that step's walk.
void Scene::RunSystems(const std::vector<SceneSystem*>& systems, void (SceneSystem::*step)()) {
    for (std::size_t index = 0; index < systems.size(); ++index) {
        RunGuarded([&] { (systems[index]->*step)(); });
    }
}

// The two lists trade places each frame, so that neither is grown anew in every frame that wakes something.
void Scene::AdmitNewcomers() {
    // What wakes during the callbacks below lands in the other list and waits for the next frame,
    // so this walk is not disturbed.
    _admitting.swap(_newcomers);
    for (Handle<Component>& handle : _admitting) {
        Component* component = handle.Get();
        if (component == nullptr) {
            continue;
        }
        if (!component->_running) {
            // Switched off again before its first frame; with the flag cleared,
            // `Component::Refresh` can enlist it anew.
            component->_scheduled = false;
            continue;
        }
        _scheduled.push_back(std::move(handle));
        // Marked before the callbacks, so a component that is later disabled and enabled again
        // does not get a second first frame.
        if (!std::exchange(component->_started, true)) {
            RunGuarded([component] { component->OnAttach(true); });
            RunGuarded([component] { component->OnFirstFrame(); });
        }
    }
    _admitting.clear();
}

void Scene::RunComponents(void (Component::*callback)(), bool Component::*wanted) {
    for (const Handle<Component>& handle : _scheduled) {
        Component* component = handle.Get();
        // Read at each turn, so a component that an earlier one has just disabled or destroyed is
        // passed over.
        if (component != nullptr && component->_running && component->*wanted) {
            RunGuarded([&] { (component->*callback)(); });
        }
    }
}

void Scene::RunRoutines() {
    for (std::size_t index = 0; index < _routines.size(); ++index) {
        // `StartRoutine` has already taken this frame's step.
        if (_routines[index].startFrame == _frame) {
            continue;
        }
        // Moved out while it runs, since a step that starts another routine may grow the list and
        // relocate its entries.
        Routine routine = std::move(_routines[index]);
        bool goesOn = false;
        // `StopRoutines` raises the owner's generation: a routine started at 2 ends here once the
        // owner stands at 3.
        if (routine.owner && routine.owner->_routineGeneration == routine.generation) {
            // A step that throws leaves `goesOn` false, which ends its routine.
            RunGuarded([&] { goesOn = routine.step(); });
        }
        _routines[index] = goesOn ? std::move(routine) : Routine{};
    }
    std::erase_if(_routines, [](const Routine& routine) { return !routine.step; });
}

void Scene::DropIdleComponents() {
    std::erase_if(_scheduled, [](const Handle<Component>& handle) {
        Component* component = handle.Get();
        if (component != nullptr) {
            // Clearing the flag along with the entry lets a component that stopped be scheduled
            // again when it next runs.
            component->_scheduled = component->_running && component->WantsFrames();
        }
        return component == nullptr || !component->_scheduled;
    });
}

void Scene::DestroyDoomed() {
    while (!_doomed.empty()) {
        std::vector<SceneObject*> trees;
        for (const Handle<SceneObject>& handle : std::exchange(_doomed, {})) {
            if (handle) {
                trees.push_back(handle.Get());
            }
        }
        Retire(trees);
    }

    // Whatever was put below an object after it had been destroyed goes with it.
    for (std::size_t index = 0; index < _retired.size(); ++index) {
        // `Bury` appends to `_retired`, so the outer loop reaches these children's late additions
        // too.
        for (SceneObject* child : _retired[index]->_children) {
            Bury(*child);
        }
    }
    // Parents were buried before their children, so freeing from the back takes children first.
    for (auto retired = std::exchange(_retired, {}); !retired.empty();) {
        retired.pop_back();
    }
}

// Each pass covers all trees before the next begins, so `OnDestroyed` still finds everything that
// is destroyed along with it.
void Scene::Retire(std::span<SceneObject* const> trees) {
    for (SceneObject* tree : trees) {
        tree->_doomed = true;
        tree->_retired = true;
        tree->RefreshActivity();
    }
    for (const SceneObject* tree : trees) {
        for (Component* component : tree->CollectComponents(Inactive::Include)) {
            // Keeps `OnDestroyed` to one call when a tree and a branch of it are both listed, and
            // skips what never woke.
            if (std::exchange(component->_created, false)) {
                RunGuarded([component] { component->OnDestroyed(); });
            }
        }
    }
    for (SceneObject* tree : trees) {
        tree->Unlink();
        Bury(*tree);
    }
}

// The memory stays until the end of the frame, for the callbacks that are still under way.
void Scene::Bury(SceneObject& object) {
    // Ownership moves from `_objects` to `_retired`. An object already buried, as with a child
    // listed beside its parent, is no longer found and is left alone.
    auto owner = _objects.extract(&object);
    if (owner.empty()) {
        return;
    }
    _retired.push_back(std::move(owner.mapped()));
    object._doomed = true;
    object._retired = true;
    // From here handles to the object read empty, although its memory remains.
    object.Expire();
    for (const auto& component : object._components) {
        component->Expire();
    }
    for (SceneObject* child : object._children) {
        Bury(*child);
    }
}

} // namespace quayvale::inline engine
