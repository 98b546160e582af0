#pragma once

namespace quayvale::state {

/// The saved upgrade level of one vehicle or machine.
struct LevelState {
    int MajorLevel = 0;
    int MinorLevel = 0;

    bool operator==(const LevelState&) const = default;
};

} // namespace quayvale::state
