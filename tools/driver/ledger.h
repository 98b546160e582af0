#pragma once

#include "engine/core/event.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace quayvale::cargo {
class ICargoModel;
}

namespace quayvale::state {
struct Currency;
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

    /// `earned`, by source and then currency; what was paid for `cargo`, by the place that it was last put and then
    /// currency; the number of offers `bought`, and of trains that left with pay, `departures`.
    const nlohmann::ordered_json& Totals() const { return _totals; }

private:
    void OnEarned(const std::string& code, std::int64_t amount, state::CurrencySourceContext source);
    void OnBought(const std::shared_ptr<state::IOffer>& offer);
    void OnCargoRewarded(const std::shared_ptr<cargo::ICargoModel>& cargo, const state::Currency& amount,
                         state::CurrencySourceContext source);
    void Count(const char* what);

    std::ofstream _file;
    nlohmann::ordered_json _totals{{"earned", nlohmann::ordered_json::object()},
                                   {"cargo", nlohmann::ordered_json::object()},
                                   {"bought", 0},
                                   {"departures", 0}};
};

} // namespace quayvale::driver
