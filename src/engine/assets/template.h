#pragma once

#include "engine/assets/element.h"
#include "engine/scene/scene_object.h"

namespace quayvale::inline engine {

/// A tree of objects and components described in an XML file; docs/templates.md has the format.
class Template {
public:
    Template(std::string path, const Element& root);

    const std::string& Path() const { return _path; }
    /// The name of the root object.
    const std::string& Name() const { return _name; }

    /// Builds a copy. Its views are injected when this returns and, if it is active, its components created and
    /// enabled. `keep` says whether the root's authored pose is relative to the parent or to the world.
    SceneObject& Instantiate(SceneObject* parent = nullptr, Keep keep = Keep::LocalPose) const;

    /// Builds a copy and answers a component that its root must have.
    template <class T>
    T& Instantiate(SceneObject* parent = nullptr, Keep keep = Keep::LocalPose) const {
        return Instantiate(parent, keep).RequireComponent<T>();
    }

    /// Builds and discards a copy without running any callback; throws the `TemplateError` that a real one would.
    void Validate() const;

private:
    std::string _path;
    std::string _name;
    const Element& _root;
};

} // namespace quayvale::inline engine
