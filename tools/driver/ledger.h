#pragma once

#include "engine/core/event.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace quayvale::state {
enum class CurrencySourceContext;
class IOffer;
} // namespace quayvale::state

namespace quayvale::driver {

/// Adds up what the player earns and buys, for as long as it lives, and writes each down as a line of JSON if it is
/// given a file. The game must have booted.
class Ledger final : public Trackable {
public:
    /// An empty path keeps the totals only.
    explicit Ledger(const std::filesystem::path& path);

    /// `earned`, by source and then currency, the number of offers `bought`, and the trains that left with pay,
    /// `departures`.
    const nlohmann::ordered_json& Totals() const { return _totals; }

private:
    void OnEarned(const std::string& code, std::int64_t amount, state::CurrencySourceContext source);
    void OnBought(const std::shared_ptr<state::IOffer>& offer);
    void Count(const char* what);

    std::ofstream _file;
    nlohmann::ordered_json _totals{{"earned", nlohmann::ordered_json::object()}, {"bought", 0}, {"departures", 0}};
};

} // namespace quayvale::driver
