#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace quayvale::inline engine {

/// Closes the gaps that entries leave in a list a few entries at a time, keeping the order of the rest, so that no
/// change pays for sweeping the whole list: before `written` all are swept, from `read` on none are yet, and between
/// the two lie only gaps. An entry moved out leaves `Entry{}` behind.
struct GapSweep {
    std::size_t read = 0;
    std::size_t written = 0;

    /// Sweeps up to `steps` entries. `isGap(entry)` tells a gap, `passed(entry)` is shown each gap passed over, and
    /// `moved(entry, index)` is told where an entry that moved stands now. A sweep that reaches the end cuts the gaps
    /// off, begins again at the front and answers true.
    template <class Entry, class IsGap, class Passed, class Moved>
    bool Step(std::vector<Entry>& list, int steps, IsGap isGap, Passed passed, Moved moved) {
        for (int step = 0; step < steps; ++step) {
            if (read == list.size()) {
                list.resize(written);
                read = written = 0;
                return true;
            }
            Entry& entry = list[read++];
            if (isGap(entry)) {
                passed(entry);
                continue;
            }
            if (written != read - 1) {
                list[written] = std::exchange(entry, Entry{});
                moved(list[written], written);
            }
            ++written;
        }
        return false;
    }
};

} // namespace quayvale::inline engine
