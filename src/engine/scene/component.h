#pragma once

#include "engine/core/handle.h"

#include <cstdint>
#include <functional>

namespace quayvale::inline engine {

class BindingSource;
class Fields;
class RectTransform;
class SceneObject;

/// A piece of behaviour on a scene object, which owns it. Everyone else holds a `Handle`.
/// Its callbacks run only while its object is active in the hierarchy and, apart from `OnCreated` and `OnDestroyed`,
/// while it is enabled. An exception that leaves one is logged, and the frame goes on.
class Component : public virtual Trackable {
public:
    SceneObject& Object() const { return *_object; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _running; }

    /// Lists the fields that a template may set. An override also calls its base class's.
    virtual void Describe(Fields& /*fields*/) {}

    /// Whether `Rewind` puts back all that a use can change in it, fields and state, to how its template left it, and
    /// no other object holds what it gave out: then a copy of a template that is made only of such components serves
    /// again without being read anew.
    virtual bool Rewinds() const { return false; }
    /// Itself as a source of names for the bindings on its object and below, if it is one: every component that is
    /// also a `BindingSource` answers itself.
    virtual BindingSource* AsBindingSource() { return nullptr; }
    /// Whether it has bound itself to the place in the scene where it woke, as a view does to its context, so that a
    /// copy given back does not keep it for a use elsewhere, even below an object that never woke.
    virtual bool IsBoundWhereItWoke() const { return false; }

    /// Calls `step` now, then once a frame after `OnFrame`, until it answers false or the object is deactivated.
    void StartRoutine(std::function<bool()> step);
    void StopRoutines();

protected:
    /// Once, with all template fields set, as soon as the object is active.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before the first `OnFrame`.
    virtual void OnFirstFrame();
    virtual void OnDisabled() {}
    /// Only for a component that was created. Everything destroyed along with it is still there.
    virtual void OnDestroyed() {}
    /// Of one that `Rewinds`: after its use has ended as a destroyed one's does, makes it again as its template
    /// left it.
    virtual void Rewind() {}

private:
    friend class Scene;
    friend class SceneObject;
    friend class Spares;
    friend class TemplateBuilder;

    /// Lets a component look for its place in the hierarchy before any other callback. It is called when the component
    /// is instantiated, even on an inactive object, again before `OnCreated`, and a last time before `OnFirstFrame`.
    virtual void OnAttach(bool lastChance);
    /// The interface element that this is, if it is one. Every layout asks each object it walks for its element, where
    /// a cast would cost more than the rest of the walk.
    virtual RectTransform* AsElement() { return nullptr; }

    // Reaching one of these defaults takes the component off that list, so only real overrides cost anything.
    virtual void OnFrame();
    virtual void OnLateFrame();
    virtual void OnBeforeDraw();

    void Refresh();
    /// Ends its use as if it were destroyed, `OnDestroyed` and all, and readies it for another, rewound: what held it
    /// reads as ended, and it is created anew when it next wakes.
    void BeginAnotherUse();
    bool WantsFrames() const { return _wantsFrame || _wantsLateFrame || _wantsBeforeDraw; }
    /// What a frame's steps find a class of component to leave as this class wrote it, each as its first component of
    /// the class reaches the default: the same for every component of the class, as it is its class's to override.
    enum IdleStep : std::uint8_t {
        AttachesIdly = 1,
        StartsIdly = 2,
        FramesIdly = 4,
        LateFramesIdly = 8,
        DrawsIdly = 16,
        AllIdle = 31
    };
    void NoteIdle(IdleStep step) const;
    /// Whether its class has been seen to do nothing in any step of a frame, from its last look for its place to
    /// drawing: then one that starts running need not be scheduled for its first frame, nor for any.
    bool IsOfIdleClass() const;

    SceneObject* _object = nullptr;
    int _routineGeneration = 0;
    /// What reading its fields from a template weighed, in the pool's weights of work: letting go of it weighs as much.
    int _readWeight = 0;
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _running = false;
    bool _scheduled = false;
    bool _wantsFrame = true;
    bool _wantsLateFrame = true;
    bool _wantsBeforeDraw = true;
};

} // namespace quayvale::inline engine
