#pragma once

#include "engine/core/event.h"
#include "playfield/vehicles/update_item_param.h"

namespace quayvale::state {
class LevelIndexCollection;
struct LevelState;
} // namespace quayvale::state

namespace quayvale::playfield {

/// The upgrade level of one vehicle or machine, kept in its saved state. `CurrentIndex` is the row of that level in
/// every per-level column of its sheet.
/// A saved level that the sheet no longer has counts as the highest one below it, and stays saved until the next
/// upgrade.
class EntityLevelModel final {
public:
    /// Both must outlive the model. A collection without rows stands for the single level 0:0.
    EntityLevelModel(state::LevelState& levelState, const state::LevelIndexCollection& collection);

    int MajorLevel() const;
    int MinorLevel() const;
    void SetMajorLevel(int level);
    void SetMinorLevel(int level);

    int CurrentIndex() const;
    /// The row after the next upgrade; the current one at the last level.
    int NextIndex() const;
    int MaxIndex() const;
    bool IsLevelMaxed() const;
    /// How far the present major level has come, from 0 to 1.
    float LevelProgressNormalized() const;

    /// A step into the next major level raises `LevelChanged` twice, first for the old major level's first row.
    void IncreaseLevel();
    Event<>& LevelChanged() { return _levelChanged; }

    const state::LevelIndexCollection& IndexCollection() const { return _collection; }
    const state::LevelState& State() const { return _state; }

    /// Brings a row of an upgrade card up to this level. At the last level its boosted value stays what it was.
    void Refresh(UpdateItemParam& row, const std::function<float(int index)>& valueAt) const;

private:
    struct Level {
        int major = 0;
        int minor = 0;
    };

    int IndexOf(Level level) const;
    int MajorAfter(int major) const;
    Level ExistingLevel() const;
    Level HighestLevelUpToSaved() const;

    state::LevelState& _state;
    const state::LevelIndexCollection& _collection;
    Event<> _levelChanged;
    mutable bool _hasReportedMissingLevel = false;
};

} // namespace quayvale::playfield
