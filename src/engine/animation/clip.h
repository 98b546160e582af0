#pragma once

#include "engine/animation/animated_property.h"
#include "engine/animation/curve.h"
#include "engine/core/event.h"

namespace quayvale::inline engine {

struct Element;

/// Keyframed changes to objects of one template, with named events on the way.
class AnimationClip {
public:
    void Describe(Fields& fields);

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }
    bool Loops() const { return _loop; }

    void Sample(float time) const;
    /// Raises the events from `from` up to but not including `to`.
    void RaiseEvents(float from, float to, const Event<std::string>& event) const;

private:
    struct Track {
        void Describe(Fields& fields);
        float Length() const;
        void Sample(float time) const;

        Handle<SceneObject> target;
        std::array<std::optional<AnimationCurve>, 3> axes;
        std::optional<Gradient> gradient;
        PropertyAccess access;
    };

    struct Marker {
        void Describe(Fields& fields);

        float time = 0;
        std::string name;
    };

    std::string _name;
    float _length = 0;
    bool _loop = false;
    // Tracks find their properties after the whole template is read, so they must not move.
    std::vector<std::unique_ptr<Track>> _tracks;
    std::vector<Marker> _markers;
};

/// The clips of a component, read from its `<Clip>` elements.
class ClipSet {
public:
    void Add(const Fields& fields, const Element& element);
    const AnimationClip* Find(std::string_view name) const;
    const AnimationClip* First() const { return _clips.empty() ? nullptr : _clips.front().get(); }

private:
    std::vector<std::unique_ptr<AnimationClip>> _clips;
};

/// How far one run of a clip has got.
struct ClipPlayback {
    /// Poses the objects and raises the events passed. True if the end was reached, also that of one loop.
    bool Advance(float seconds, const Event<std::string>& events);

    const AnimationClip* clip = nullptr;
    bool loop = false;
    float time = 0;
    bool finished = false;
};

} // namespace quayvale::inline engine
