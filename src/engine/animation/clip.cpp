/*
 * Builds clips from tracks and timed markers and plays them. Reading a track notes its target, and
 * a deferred step binds it to the property. ClipPlayback::Advance then moves the time, poses the
 * targets through the tracks and raises the markers it passed. The place in time belongs to the
 * playback, so a clip itself is not changed by being played.
 */
#include "engine/animation/clip.h"

#include "engine/assets/fields.h"

namespace quayvale::inline engine {

void AnimationClip::Track::Describe(Fields& fields) {
    AnimatedProperty property{};
    std::optional<AnimationCurve> curve;
    fields.Required("target", target);
    fields.Required("property", property);
    fields("curve", curve);
    // The common curve is the default for all axes and has to be set before the single ones are
    // read: `curve` with `y` leaves x and z on the common curve and gives y its own.
    axes.fill(curve);
    fields("x", axes[0]);
    fields("y", axes[1]);
    fields("z", axes[2]);
    fields("gradient", gradient);
    // Deferred, so the lookup need not find the target's components already read at this point.
    fields.Defer([this, property, &source = fields.Source()] {
        const std::optional<PropertyAccess> found = target ? PropertyAccess::Find(*target, property) : std::nullopt;
        if (!found) {
            source.Fail(fmt::format("the target has no {} to animate", EnumName(property)));
        }
        access = *found;
    });
}

// The time of the last key among all curves. A gradient does not count: a clip with nothing else
// takes its length from a marker or from `length`.
float AnimationClip::Track::Length() const {
    float length = 0;
    for (const std::optional<AnimationCurve>& axis : axes) {
        if (axis && !axis->Keys().empty()) {
            length = std::max(length, axis->Keys().back().time);
        }
    }
    return length;
}

void AnimationClip::Track::Sample(float time) const {
    // The access functions point into the target, so they must not be called once it is gone.
    if (!target) {
        return;
    }
    if (gradient) {
        const Color color = gradient->Evaluate(time);
        access.set({color.r, color.g, color.b, color.a});
        return;
    }
    // Starts from the present value, so axes without a curve keep what they have: a position track
    // with just y leaves x to others.
    Vec4 value = access.get();
    for (int axis = 0; const std::optional<AnimationCurve>& curve : axes) {
        value[axis] = curve ? curve->Evaluate(time) : value[axis];
        ++axis;
    }
    access.set(value);
}

void AnimationClip::Marker::Describe(Fields& fields) {
    fields.Required("time", time);
    fields.Required("name", name);
}

void AnimationClip::Describe(Fields& fields) {
    for (const Element& child : fields.TakeChildren()) {
        if (child.tag == "Track") {
            // Each track is allocated separately because its deferred step holds `this`, which
            // would dangle if a growing vector moved the track.
            fields.ReadRecord(child, *_tracks.emplace_back(std::make_unique<Track>()));
            _length = std::max(_length, _tracks.back()->Length());
        } else if (child.tag == "Event") {
            fields.ReadRecord(child, _markers.emplace_back());
            _length = std::max(_length, _markers.back().time);
        } else {
            child.Fail("a clip holds only <Track> and <Event>");
        }
    }
    // Stable, so markers at the same time are raised in the order they are written.
    std::ranges::stable_sort(_markers, {}, &Marker::time);
    fields.Required("name", _name);
    // A written length replaces the computed one: with tracks that end at 0.5, a length of 2 holds
    // the last pose for 1.5 seconds.
    fields("length", _length);
    fields("loop", _loop);
}

void AnimationClip::Sample(float time) const {
    for (const auto& track : _tracks) {
        track->Sample(time);
    }
}

void AnimationClip::RaiseEvents(float from, float to, const Event<std::string>& event) const {
    for (const Marker& marker : _markers) {
        // The end is excluded and left to the next step, which starts there. With steps 0 to 0.1
        // and 0.1 to 0.2, a marker at 0.1 is raised once, in the second.
        if (marker.time >= from && marker.time < to) {
            event.Raise(marker.name);
        }
    }
}

void ClipSet::Add(const Fields& fields, const Element& element) {
    if (element.tag != "Clip") {
        element.Fail(fmt::format("<{}> is not known here", element.tag));
    }
    fields.ReadRecord(element, *_clips.emplace_back(std::make_unique<AnimationClip>()));
}

const AnimationClip* ClipSet::Find(std::string_view name) const {
    // Of several clips with the same name, the first is found.
    const auto found = std::ranges::find(_clips, name, &AnimationClip::Name);
    return found != _clips.end() ? found->get() : nullptr;
}

bool ClipPlayback::Advance(float seconds, const Event<std::string>& events) {
    if (clip == nullptr || finished) {
        return false;
    }
    const AnimationClip& played = *clip;
    const float from = time;
    const bool ended = from + seconds >= played.Length();
    // A clip of length 0 has nothing to repeat, so even a looping one is posed once and then
    // finished.
    const bool wrapped = ended && loop && played.Length() > 0;
    // At 0.9 of a looping clip of length 1, a step of 0.3 goes on to 0.2, while without looping it
    // stops at 1.
    const float to = wrapped ? Repeat(from + seconds, played.Length()) : std::min(from + seconds, played.Length());
    time = to;
    finished = ended && !wrapped;

    // A listener may start another clip, so this playback is left alone from here on.
    played.Sample(to);
    // At the end the range is left open upwards, or a marker exactly at the clip's length would be
    // excluded and never raised. In the example above this covers 0.9 to the end, and the call
    // below covers 0 to 0.2.
    played.RaiseEvents(from, ended ? std::numeric_limits<float>::infinity() : to, events);
    if (wrapped) {
        played.RaiseEvents(0, to, events);
    }
    return ended;
}

} // namespace quayvale::inline engine
