#pragma once

#include "engine/core/ticks.h"
#include "state/model/enumerations.h"

#include <memory>
#include <optional>
#include <string>

namespace quayvale::state {

class GameState;

/// Turns the saved game into XML and back. Unknown elements are skipped, and missing ones keep a new state's values.
class IProfileSerializer {
public:
    virtual ~IProfileSerializer() = default;

    /// Whether the text is XML.
    virtual bool CheckDataFormat(std::string_view text) const = 0;
    /// Whether it is the XML of a saved game.
    virtual bool CheckDataComplete(std::string_view text) const = 0;
    virtual std::string Serialize(const GameState& state) const = 0;
    /// Throws for a text that is malformed or holds a value of the wrong kind.
    virtual std::shared_ptr<GameState> Deserialize(std::string_view text) const = 0;
};

class ProfileSerializerXml final : public IProfileSerializer {
public:
    /// The file is UTF-8 all the same. Readers ignore what it declares.
    static constexpr std::string_view ValidOpeningTag = R"(<?xml version="1.0" encoding="utf-16"?>)";
    static constexpr std::string_view RootOpeningTag = "<GameState";

    bool CheckDataFormat(std::string_view text) const override;
    bool CheckDataComplete(std::string_view text) const override;
    std::string Serialize(const GameState& state) const override;
    std::shared_ptr<GameState> Deserialize(std::string_view text) const override;
};

/// No real save is older. An earlier moment was never set.
inline constexpr CalendarTime EarliestSave{2020, 11, 20};

/// What tells one save from another in time.
struct SaveStamp {
    /// Nothing in a file saved before saves were counted.
    std::optional<std::uint64_t> count;
    /// When it was saved; nothing where that was never set or cannot be read.
    std::optional<Ticks> moment;
};

/// The stamp of the game in the XML, found without reading the rest of it, nor needing a running game; nothing where
/// it cannot be told so.
std::optional<SaveStamp> SaveStampOf(std::string_view xml);
/// The stamp of a game that has been read whole.
SaveStamp SaveStampOf(const GameState& state);
/// The player's language in the XML, found so too.
std::optional<Language> SavedLanguageOf(std::string_view xml);

} // namespace quayvale::state
