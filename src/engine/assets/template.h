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

    /// As `Instantiate`, for what comes and goes often. The copy was built in an earlier frame and waited, switched
    /// off, until now, so that taking it costs only its waking: it is as fresh as one built now, since none is used
    /// twice. The first take of a template builds at once; after that, as many copies are kept ready as were once taken
    /// in a single frame, and one is built ahead in each frame that lacks one. Its fields are read when it is built,
    /// and what its components look up in the scene when it wakes, as a new one's are.
    SceneObject& Take(SceneObject* parent = nullptr, Keep keep = Keep::LocalPose) const;

    template <class T>
    T& Take(SceneObject* parent = nullptr, Keep keep = Keep::LocalPose) const {
        return Take(parent, keep).RequireComponent<T>();
    }

    /// Builds and discards a copy without running any callback; throws the `TemplateError` that a real one would.
    void Validate() const;

private:
    friend class Spares;

    const Element& Root() const;

    std::string _path;
    mutable std::string _name;
    mutable const Element* _root = nullptr;
    mutable std::function<const Element&()> _expand;
};

} // namespace quayvale::inline engine
