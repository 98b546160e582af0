#pragma once

#include "state/model/level_state.h"

#include <span>
#include <vector>

namespace quayvale::state {

/// The levels of one kind of vehicle or machine. It maps a major and a minor level to the row that holds that level in
/// every per-level column of the sheet. A sheet without a level column leaves it with no levels at all.
class LevelIndexCollection {
public:
    LevelIndexCollection() = default;
    /// A level's row is its place in the list, and its minor number its place among those of its major level, whatever
    /// minor number it came with. Throws for a major level that is negative or absurdly high.
    explicit LevelIndexCollection(const std::vector<LevelState>& levels);

    /// The single level 0:0.
    static LevelIndexCollection CreateEmpty();

    /// The rows of a major level. This and `GetMaxMinor` throw for one outside the table.
    std::span<const int> operator[](int major) const;
    int GetMaxMinor(int major) const { return static_cast<int>((*this)[major].size()) - 1; }
    int GetMaxMajor() const { return static_cast<int>(_levelIndex.size()) - 1; }
    int GetMaxIndex() const { return _maxIndex; }

    bool HasLevels() const { return !_levelIndex.empty(); }
    const std::vector<std::vector<int>>& LevelIndex() const { return _levelIndex; }

private:
    std::vector<std::vector<int>> _levelIndex;
    int _maxIndex = 0;
};

} // namespace quayvale::state
