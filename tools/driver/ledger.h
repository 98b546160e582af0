#pragma once

#include "engine/core/event.h"

#include <filesystem>
#include <fstream>

namespace quayvale::state {
enum class CurrencySourceContext;
class IOffer;
} // namespace quayvale::state

namespace quayvale::driver {

/// Writes down what the player earns and buys, as one line of JSON each, for as long as it lives.
/// The game must have booted.
class Ledger final : public Trackable {
public:
    explicit Ledger(const std::filesystem::path& path);

private:
    void OnEarned(const std::string& code, std::int64_t amount, state::CurrencySourceContext source);
    void OnBought(const std::shared_ptr<state::IOffer>& offer);

    std::ofstream _file;
};

} // namespace quayvale::driver
