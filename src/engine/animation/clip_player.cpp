/*
 * Runs one clip at a time from the set read out of the template, and passes the frame time to its
 * playback before a draw unless the player is manual. A new run replaces the playback and its
 * callback together, so a callback belongs to one run.
 */
#include "engine/animation/clip_player.h"

#include "engine/assets/registry.h"
#include "engine/platform/time.h"

namespace quayvale::inline engine {

namespace {
const ComponentType<ClipPlayer> clipPlayerType;
}

void ClipPlayer::Describe(Fields& fields) {
    for (const Element& child : fields.TakeChildren()) {
        _clips.Add(fields, child);
    }
    std::optional<std::string> autoplay;
    fields("autoplay", autoplay);
    fields("manual", _manual);
    if (!autoplay) {
        return;
    }
    if (_clips.Find(*autoplay) == nullptr) {
        fields.Source().Fail(fmt::format("there is no clip \"{}\"", *autoplay));
    }
    Play(*autoplay);
}

void ClipPlayer::Play(std::string_view name) {
    if (!IsPlaying() || _playback.clip->Name() != name) {
        Restart(name, RequireClip(name).Loops());
    }
}

void ClipPlayer::Restart(std::string_view name, bool loop, std::function<void()> onComplete) {
    _playback = {&RequireClip(name), loop};
    _onComplete = std::move(onComplete);
}

void ClipPlayer::Stop() {
    _playback = {};
    _onComplete = nullptr;
}

void ClipPlayer::Advance(float seconds) {
    // The end of a loop answers true as well, hence the test of `finished`. The callback is taken
    // out before it is called, so one that it sets through Restart is kept.
    if (_playback.Advance(seconds, EventReached) && _playback.finished && _onComplete) {
        std::exchange(_onComplete, nullptr)();
    }
}

void ClipPlayer::OnBeforeDraw() {
    if (!_manual) {
        Advance(Time::Delta());
    }
}

const AnimationClip& ClipPlayer::RequireClip(std::string_view name) const {
    const AnimationClip* clip = _clips.Find(name);
    if (clip == nullptr) {
        throw std::invalid_argument(fmt::format("ClipPlayer: there is no clip \"{}\"", name));
    }
    return *clip;
}

} // namespace quayvale::inline engine
