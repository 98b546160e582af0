#pragma once

#include "engine/animation/clip.h"

namespace quayvale::inline engine {

/// Plays one of its named clips at a time. It poses its objects after the late frame, so it has the last word on them.
/// While it is disabled or hidden, its clip stands still. A `manual` player moves only in `Advance`.
class ClipPlayer final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Leaves a clip that is already playing where it is. Throws if there is no such clip.
    void Play(std::string_view name);
    /// Starts from the beginning. `onComplete` is called at the clip's end, and never if it is replaced or stopped.
    void Restart(std::string_view name, bool loop, std::function<void()> onComplete = {});
    void Stop();
    bool IsPlaying() const { return _playback.clip != nullptr && !_playback.finished; }

    void Advance(float seconds);

    /// Carries the name of a clip's `<Event>`.
    Event<std::string> EventReached;

private:
    void OnBeforeDraw() override;
    const AnimationClip& RequireClip(std::string_view name) const;

    ClipSet _clips;
    bool _manual = false;
    ClipPlayback _playback;
    std::function<void()> _onComplete;
};

} // namespace quayvale::inline engine
