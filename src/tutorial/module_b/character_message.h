#pragma once

#include "engine/core/ticks.h"
#include "framework/mvc/signal.h"
#include "tutorial/views/message_panel.h"

namespace quayvale::tutorial::module_b {

BOOST_DEFINE_ENUM_CLASS(CharacterType, None, Male, Female)
BOOST_DEFINE_ENUM_CLASS(VerticalPosition, Middle, Upper)
BOOST_DEFINE_ENUM_CLASS(CharacterFace, None, Default, Happy, Wink, Worry)

/// Which guide speaks, and from where.
struct Speaker {
    CharacterType type = CharacterType::None;
    Side side = Side::Left;
    VerticalPosition verticalPosition = VerticalPosition::Middle;

    bool operator==(const Speaker&) const = default;
};

/// Something that a guide says. The step that asked for it keeps it too, to suspend it or to watch for its end.
struct CharacterMessageParameters {
    /// Empty for a pause, which holds up the queue and shows nothing.
    std::string MessageKey;
    Speaker Character;
    CharacterFace Face = CharacterFace::Default;
    /// Without one, the message stays until it is cancelled, and the player cannot skip it.
    std::optional<Ticks> Duration;

    bool IsSelfCanceled = false;
    /// It stays in the queue, but those behind it go first.
    bool IsSuspended = false;
    bool Completed = false;
    bool IsBiengDisplayed = false;
};

using Message = std::shared_ptr<CharacterMessageParameters>;

struct DisplayCharacterMessageSignal : Signal<Message> {};

} // namespace quayvale::tutorial::module_b
