#pragma once

#include "engine/core/math.h"

#include <memory>
#include <vector>

namespace quayvale::inline engine {
class SceneObject;
}

namespace quayvale::inline framework {
class MVCSSContext;
}

namespace quayvale::economy {
class ITimedUpgradableEntity;
class TimeAddEntry;
} // namespace quayvale::economy

namespace quayvale::state {
class IOffer;
enum class TutorialState;
} // namespace quayvale::state

// What the automatic player sees when it looks at a location. Nothing here changes the game.

namespace quayvale::driver {

/// Something that is for sale.
struct Want {
    enum class Kind { Unlock, Upgrade, OperatingTime };

    Kind kind = Kind::Unlock;
    std::shared_ptr<state::IOffer> offer;
    int location = 0;
    Vec3 place{};
    /// What to tap to open its upgrade screen. An unlock has a price button in its place.
    const SceneObject* entity = nullptr;

    /// The player goes for whatever weighs least, and so saves up for a new lane rather than spend all on levels.
    double Weight() const;
};

/// A drag that would succeed right now.
struct Move {
    Vec3 from{};
    Vec3 to{};
    /// Counted along the row.
    int segment = 0;
    bool isSpecial = false;
    state::TutorialState taughtIn{};
};

class Survey {
public:
    Survey(MVCSSContext& location, int index) : _location(location), _index(index) {}

    int Index() const { return _index; }
    MVCSSContext& Context() const { return _location; }
    bool IsOpen() const;

    std::vector<Want> Wants() const;
    std::vector<Move> Moves() const;
    /// Where a padlock hangs that can be opened.
    std::optional<Vec3> Padlock() const;
    /// The base of a drone slot for which there is a drone to assign.
    const SceneObject* DroneBaseThatCalls() const;
    /// The place in the middle of the work in a segment.
    static Vec3 MiddleOf(const std::vector<Move>& moves, int segment);

    /// The way of buying time that the player would choose now, if the crane is running low. It watches no videos.
    static economy::TimeAddEntry* TimeToBuy(const economy::ITimedUpgradableEntity& crane);
    /// A screen point at which a tap reaches this object of the playfield.
    static std::optional<Vec2> TapPoint(const SceneObject& entity);

private:
    int SegmentAt(float x) const;

    MVCSSContext& _location;
    int _index;
};

} // namespace quayvale::driver
