#include "state/config/level_index_collection.h"

#include <fmt/format.h>

namespace quayvale::state {

namespace {

/// Keeps a mistyped cell from asking for gigabytes of empty major levels.
constexpr int HighestMajorLevel = 100'000;

} // namespace

LevelIndexCollection::LevelIndexCollection(const std::vector<LevelState>& levels) {
    int row = 0;
    for (const LevelState& level : levels) {
        if (level.MajorLevel < 0 || level.MajorLevel > HighestMajorLevel) {
            throw std::out_of_range(fmt::format("LevelIndexCollection: {} is no major level.", level.MajorLevel));
        }
        const auto major = static_cast<std::size_t>(level.MajorLevel);
        _levelIndex.resize(std::max(_levelIndex.size(), major + 1));
        _levelIndex[major].push_back(row++);
    }
    _maxIndex = HasLevels() ? _levelIndex.back().back() : 0;
}

LevelIndexCollection LevelIndexCollection::CreateEmpty() {
    return LevelIndexCollection({LevelState{}});
}

std::span<const int> LevelIndexCollection::operator[](int major) const {
    return _levelIndex.at(static_cast<std::size_t>(major));
}

} // namespace quayvale::state
