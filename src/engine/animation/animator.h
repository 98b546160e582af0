#pragma once

#include "engine/animation/clip.h"

#include <set>

namespace quayvale::inline engine {

/// A state machine whose states are clips, moved on by named triggers and bools. Its layers run side by side.
/// Nothing is lost while it is hidden: bools and waiting triggers stay set, and clips go on from where they stood.
class Animator final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The trigger waits until a transition uses it up.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const { return _bools.contains(name); }

    /// Whether any layer is in the state of this name.
    bool IsInState(std::string_view name) const;

    /// Carries the name of a clip's `<Event>`.
    Event<std::string> EventReached;

private:
    struct Transition {
        void Describe(Fields& fields);

        /// Empty for any state.
        std::string from;
        std::string to;
        std::string trigger;
        std::string when;
        std::string unless;
        bool atEnd = false;
    };

    struct Layer {
        void Describe(Fields& fields);
        void Read(const Fields& fields, const Element& element);
        void Start(const Element& source);
        void Enter(const AnimationClip& clip);

        ClipSet clips;
        std::vector<Transition> transitions;
        ClipPlayback playback;
        bool reachedEnd = false;
    };

    void OnEnabled() override;
    void OnBeforeDraw() override;
    void FollowTransitions(Layer& layer);
    bool IsOpen(const Transition& transition, const Layer& layer) const;

    std::vector<Layer> _layers;
    std::set<std::string, std::less<>> _triggers;
    std::set<std::string, std::less<>> _bools;
};

} // namespace quayvale::inline engine
