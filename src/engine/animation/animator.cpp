/*
 * Drives state machines made of clips. Describe gathers loose clips and transitions into a base
 * layer, adds the <Layer> children and starts each layer in its first clip. Before a draw, every
 * layer in turn takes at most one open transition and then advances its clip by the frame time.
 * Triggers and bools are sets of names shared by the layers, where being in the set means being
 * on; a trigger used by one layer is gone for those after it.
 */
#include "engine/animation/animator.h"

#include "engine/assets/registry.h"
#include "engine/platform/time.h"

namespace quayvale::inline engine {

namespace {

const ComponentType<Animator> animatorType;

// Searches by view first, so a string is made only when a name is really added.
void SetMember(std::set<std::string, std::less<>>& names, std::string_view name, bool isMember) {
    const auto found = names.find(name);
    if (isMember && found == names.end()) {
        names.emplace(name);
    } else if (!isMember && found != names.end()) {
        names.erase(found);
    }
}

} // namespace

void Animator::Transition::Describe(Fields& fields) {
    fields("from", from);
    fields.Required("to", to);
    fields("trigger", trigger);
    fields("when", when);
    fields("unless", unless);
    // A transition without any condition waits for the end of its clip; otherwise it would leave
    // at once. This must follow the three reads above and precede the last one, so that a written
    // atEnd still overrides it.
    atEnd = trigger.empty() && when.empty() && unless.empty();
    fields("atEnd", atEnd);
}

void Animator::Layer::Describe(Fields& fields) {
    for (const Element& child : fields.TakeChildren()) {
        Read(fields, child);
    }
    // Waits for all children, so a transition may be written before the clips it names.
    Start(fields.Source());
}

void Animator::Layer::Read(const Fields& fields, const Element& element) {
    if (element.tag == "Transition") {
        fields.ReadRecord(element, transitions.emplace_back());
    } else {
        clips.Add(fields, element);
    }
}

void Animator::Layer::Start(const Element& source) {
    for (const Transition& transition : transitions) {
        if (clips.Find(transition.to) == nullptr ||
            (!transition.from.empty() && clips.Find(transition.from) == nullptr)) {
            source.Fail(
                fmt::format("the transition from \"{}\" to \"{}\" names no clip", transition.from, transition.to));
        }
    }
    // A layer without clips keeps a null clip here, by which Animator::Describe recognizes and
    // removes it.
    if (const AnimationClip* first = clips.First()) {
        Enter(*first);
    }
}

void Animator::Layer::Enter(const AnimationClip& clip) {
    playback = {&clip, clip.Loops()};
    // Without this, a transition that waits for the end would leave the new clip on the strength
    // of the old one's end.
    reachedEnd = false;
}

void Animator::Describe(Fields& fields) {
    Layer base;
    for (const Element& child : fields.TakeChildren()) {
        if (child.tag == "Layer") {
            fields.ReadRecord(child, _layers.emplace_back());
        } else {
            base.Read(fields, child);
        }
    }
    base.Start(fields.Source());
    // The base layer goes first, so where layers animate the same property, the later ones
    // overwrite it. Moving a layer is fine for its playback, as clips are allocated one by one and
    // keep their address.
    _layers.insert(_layers.begin(), std::move(base));
    // The other methods use the clip of a layer without checking for null, and rely on this.
    std::erase_if(_layers, [](const Layer& layer) { return layer.playback.clip == nullptr; });
}

void Animator::SetTrigger(std::string_view name) {
    SetMember(_triggers, name, true);
}

void Animator::ResetTrigger(std::string_view name) {
    SetMember(_triggers, name, false);
}

void Animator::SetBool(std::string_view name, bool value) {
    SetMember(_bools, name, value);
}

bool Animator::IsInState(std::string_view name) const {
    return std::ranges::any_of(_layers, [&](const Layer& layer) { return layer.playback.clip->Name() == name; });
}

// What is shown in the middle of a frame is posed at once, so that it is never drawn as if it had no clip: a notice
// that is to slide in would stand at its place for a frame first.
void Animator::OnEnabled() {
    for (const Layer& layer : _layers) {
        layer.playback.clip->Sample(layer.playback.time);
    }
}

void Animator::OnBeforeDraw() {
    for (Layer& layer : _layers) {
        FollowTransitions(layer);
        const bool ended = layer.playback.Advance(Time::Delta(), EventReached);
        // Advance returns true just once for a clip that does not loop, so `finished` keeps the
        // mark in later frames. A looping clip is marked only for the frame after each step that
        // reached its end.
        layer.reachedEnd = ended || layer.playback.finished;
    }
}

void Animator::FollowTransitions(Layer& layer) {
    // The order in which transitions are written is their priority, and the first open one wins.
    for (const Transition& transition : layer.transitions) {
        if (IsOpen(transition, layer)) {
            ResetTrigger(transition.trigger);
            layer.Enter(*layer.clips.Find(transition.to));
            return;
        }
    }
}

bool Animator::IsOpen(const Transition& transition, const Layer& layer) const {
    const std::string& state = layer.playback.clip->Name();
    const bool triggered = !transition.trigger.empty();
    // From any state, only a trigger starts the present clip over: a bool would do so in every frame.
    const bool leavesState = transition.from.empty() ? triggered || transition.to != state : transition.from == state;
    // An empty `when` has to be let through explicitly, because GetBool is false for an unset
    // name. For `unless` that same false already means no objection.
    return leavesState && (!transition.atEnd || layer.reachedEnd) &&
           (!triggered || _triggers.contains(transition.trigger)) &&
           (transition.when.empty() || GetBool(transition.when)) && !GetBool(transition.unless);
}

} // namespace quayvale::inline engine
