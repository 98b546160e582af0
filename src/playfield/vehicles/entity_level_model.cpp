/*
 * Maps a saved major and minor level to a row of the level sheet and moves it up by one step at a
 * time. Reads go through `ExistingLevel`, which settles on a level that the sheet really has,
 * while the setters write to the saved state as given.
 */
#include "playfield/vehicles/entity_level_model.h"

#include "engine/core/log.h"
#include "state/config/level_index_collection.h"

namespace quayvale::playfield {
namespace {

const state::LevelIndexCollection& OrSingleLevel(const state::LevelIndexCollection& collection) {
    // Static, because the model keeps a reference to it. All models without rows share this one.
    static const auto singleLevel = state::LevelIndexCollection::CreateEmpty();
    return collection.HasLevels() ? collection : singleLevel;
}

} // namespace

EntityLevelModel::EntityLevelModel(state::LevelState& levelState, const state::LevelIndexCollection& collection)
    : _state(levelState), _collection(OrSingleLevel(collection)) {}

int EntityLevelModel::MajorLevel() const {
    return ExistingLevel().major;
}

int EntityLevelModel::MinorLevel() const {
    return ExistingLevel().minor;
}

void EntityLevelModel::SetMajorLevel(int level) {
    // The new level is stored before the event is raised, and setting the same level again raises
    // nothing.
    if (std::exchange(_state.MajorLevel, level) != level) {
        _levelChanged.Raise();
    }
}

void EntityLevelModel::SetMinorLevel(int level) {
    if (std::exchange(_state.MinorLevel, level) != level) {
        _levelChanged.Raise();
    }
}

int EntityLevelModel::CurrentIndex() const {
    return IndexOf(ExistingLevel());
}

int EntityLevelModel::NextIndex() const {
    return IsLevelMaxed() ? CurrentIndex() : CurrentIndex() + 1;
}

int EntityLevelModel::MaxIndex() const {
    return _collection.GetMaxIndex();
}

bool EntityLevelModel::IsLevelMaxed() const {
    return CurrentIndex() >= MaxIndex();
}

float EntityLevelModel::LevelProgressNormalized() const {
    if (IsLevelMaxed()) {
        return 1;
    }
    const Level level = ExistingLevel();
    // The added 1 keeps the last minor level below 1. With minor levels 0 to 4, minor 4 gives 4 /
    // 5 = 0.8, and full progress is left to the next major level.
    return static_cast<float>(level.minor) / static_cast<float>(_collection.GetMaxMinor(level.major) + 1);
}

void EntityLevelModel::IncreaseLevel() {
    if (IsLevelMaxed()) {
        Log::Error("EntityLevelModel: Attempt to IncreaseLevel while Maxed.");
        return;
    }
    const Level level = ExistingLevel();
    // Replaces a saved level that the sheet lacks with the one it counts as, without an event, so
    // the setters below start from an existing level.
    _state = {level.major, level.minor};
    if (level.minor < _collection.GetMaxMinor(level.major)) {
        SetMinorLevel(level.minor + 1);
        return;
    }
    // The minor level goes first so that listeners see an existing level in between. Going from
    // 1:4 with the major level first would pass through 2:4, which the sheet may lack. If the
    // minor level was 0 already, this call raises nothing.
    SetMinorLevel(0);
    SetMajorLevel(MajorAfter(level.major));
}

void EntityLevelModel::Refresh(UpdateItemParam& row, const std::function<float(int index)>& valueAt) const {
    row.CurrentValue = valueAt(CurrentIndex());
    if (!IsLevelMaxed()) {
        row.BoostedValue = valueAt(NextIndex());
    }
    row.MinimumValue = valueAt(0);
    row.MaximumValue = valueAt(MaxIndex());
}

int EntityLevelModel::IndexOf(Level level) const {
    return _collection[level.major][level.minor];
}

// A sheet may skip a major level. Its highest one always has rows.
int EntityLevelModel::MajorAfter(int major) const {
    // Needs a major level with rows above `major`, or the loop has no place to stop. Starting from
    // -1 it finds the sheet's first one.
    do {
        ++major;
    } while (_collection[major].empty());
    return major;
}

EntityLevelModel::Level EntityLevelModel::ExistingLevel() const {
    const Level level = HighestLevelUpToSaved();
    const bool isSavedLevel = level.major == _state.MajorLevel && level.minor == _state.MinorLevel;
    // The flag is set only when a level is missing, so each model reports this once, however often
    // its level is read.
    if (!isSavedLevel && !std::exchange(_hasReportedMissingLevel, true)) {
        Log::Error("EntityLevelModel: The saved level {}:{} does not exist. It counts as {}:{}.", _state.MajorLevel,
                   _state.MinorLevel, level.major, level.minor);
    }
    return level;
}

EntityLevelModel::Level EntityLevelModel::HighestLevelUpToSaved() const {
    for (int major = std::min(_state.MajorLevel, _collection.GetMaxMajor()); major >= 0; --major) {
        const int lastMinor = _collection.GetMaxMinor(major);
        // Only the saved major level is limited by the saved minor one. If major 3 ends at minor
        // 4, a saved 3:7 gives 3:4. If major 3 has no rows, 3:2 gives the last minor level of
        // major 2.
        const int minor = major == _state.MajorLevel ? std::min(_state.MinorLevel, lastMinor) : lastMinor;
        if (minor >= 0) {
            return {major, minor};
        }
    }
    // Reached when the sheet has nothing at or below the saved level. The lowest level it does
    // have is taken instead.
    return {MajorAfter(-1), 0};
}

} // namespace quayvale::playfield
