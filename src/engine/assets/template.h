#pragma once

#include "engine/assets/element.h"
#include "engine/scene/scene_object.h"

#include <functional>

namespace quayvale::inline engine {

/// A tree of objects and components described in an XML file; docs/templates.md has the format.
class Template {
public:
    Template(std::string path, const Element& root);
    /// One whose tree is expanded when it is first built or asked for its name: a template that is only looked up, as
    /// a sheet does to see that the view it names is there, costs nothing more. A mistake in it throws then.
    Template(std::string path, std::function<const Element&()> expand);
    /// Only one that has never been taken from may move: the copies waiting for it know it by its address.
    Template(Template&& other) noexcept;
    Template& operator=(Template&&) = delete;
    ~Template();

    const std::string& Path() const { return _path; }
    /// The name of the root object.
    const std::string& Name() const;

    /// Builds a copy. Its views are injected when this returns and, if it is active, its components created and
    /// enabled. `keep` says whether the root's authored pose is relative to the parent or to the world.
    SceneObject& Instantiate(SceneObject* parent = nullptr, Keep keep = Keep::LocalPose) const;

    /// Builds a copy and answers a component that its root must have.
    template <class T>
    T& Instantiate(SceneObject* parent = nullptr, Keep keep = Keep::LocalPose) const {
        return Instantiate(parent, keep).RequireComponent<T>();
    }

    /// As `Instantiate`, for what comes and goes often: the copy waited, switched off, until now, so that taking it
    /// costs only its waking. The first take of a template builds at once; after that, as many copies are kept ready as
    /// were once taken in a single frame. While one is lacking, one that was given back is read anew, or else one is
    /// built ahead, `WorkAFrame` of it in each frame, so that no frame pays for a whole copy; a take that finds none
    /// ready but this template's copy on its way builds the rest of that one. Its fields are read then, and what its
    /// components look up in the scene when it wakes, as a new one's are. Copies of a template that is no longer taken
    /// are let go after some minutes.
    SceneObject& Take(SceneObject* parent = nullptr, Keep keep = Keep::LocalPose) const;

    /// How much of a copy kept ready is built in a frame, counted in what is read rather than timed, so that the same
    /// game does the same in the same frames: the fields of a component read weigh one and one more for each name it
    /// looks for, an object made three times what its element's attributes do, each about as costly, and copies given
    /// back and readied in the frame weigh against it, as do the components of copies read anew that are let go of,
    /// each as much as reading it did. The last piece of a frame may go beyond.
    static constexpr int WorkAFrame = 40;

    template <class T>
    T& Take(SceneObject* parent = nullptr, Keep keep = Keep::LocalPose) const {
        return Take(parent, keep).RequireComponent<T>();
    }

    /// Readies the first takes, for what is first taken in a frame of play: the template is read from its file now,
    /// and `count` copies (at most a burst's) are built ahead, a little in each frame, as copies after a take are.
    void Prepare(int count) const;

    /// Ends the use of a copy that `Take` gave, in place of destroying it. It is switched off now; as the next frame
    /// starts, it leaves its parent and lets go of all that its use gave it, as if it had been destroyed: its
    /// components end and go, with their handles and subscriptions, handles to its objects read as empty, and what the
    /// use added is destroyed. Before it is taken again it is read anew from the template, components, names, poses and
    /// switches, a little in each frame as a copy built ahead is. What did not come from `Take`, or from a template
    /// that is gone, is destroyed; what comes back beyond the copies that a template keeps is destroyed in later
    /// frames, one a frame, as the pool's work.
    static void GiveBack(SceneObject& root);

    /// Builds and discards a copy without running any callback; throws the `TemplateError` that a real one would.
    void Validate() const;

private:
    friend class Spares;
    friend class TemplateBuilder;

    const Element& Root() const;

    std::string _path;
    mutable std::string _name;
    mutable const Element* _root = nullptr;
    mutable std::function<const Element&()> _expand;
    /// Whether copies of it may wait in the scene.
    mutable bool _pooled = false;
};

} // namespace quayvale::inline engine
