#pragma once

#include <string>
#include <vector>

namespace quayvale::cargo {

/// How many there are of each cargo type. Types keep the order in which they were first counted, so that a seeded
/// choice among them is the same on every machine.
class CargoCounts {
public:
    using Entry = std::pair<std::string, int>;

    CargoCounts() = default;
    CargoCounts(std::initializer_list<Entry> entries) : _entries(entries) {}

    /// A type not counted yet enters with 0.
    int& operator[](std::string_view type);
    /// 0 for a type that was never counted.
    int CountOf(std::string_view type) const;
    std::vector<std::string> TypesWithFewest() const;
    std::vector<std::string> TypesWithMost() const;

    bool empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    bool operator==(const CargoCounts&) const = default;

private:
    std::vector<std::string> TypesWith(int count) const;

    std::vector<Entry> _entries;
};

} // namespace quayvale::cargo
