#pragma once

#include "engine/core/enum.h"
#include "state/model/level_state.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quayvale::state {

inline constexpr std::string_view SoftCurrencyCode = "SC";
inline constexpr std::string_view HardCurrencyCode = "HC";

/// An amount of one kind of money: a balance, a price or a reward. Codes are upper case, which the constructor sees to.
struct Currency {
    Currency() = default;
    Currency(std::string_view code, std::int64_t value) : Code(ToUpperAscii(code)), Value(value) {}

    /// No coins: what a thing without a configured price costs.
    static const Currency& FallbackCurrency();
    static const std::vector<Currency>& FallbackCurrencyArray();

    /// Reads "SC100" or "100SC". A code whose digits are missing or too many is logged and gets the largest amount.
    static bool TryParse(std::string_view text, Currency& result);
    /// Reads amounts separated by ";". After a failure the entries from the faulty one on are empty.
    static bool TryParse(std::string_view text, std::vector<Currency>& result);

    bool operator==(const Currency&) const = default;

    std::string Code;
    std::int64_t Value = 0;
};

/// Both wrap round on overflow, and throw `std::domain_error` for different codes.
Currency operator+(const Currency& left, const Currency& right);
Currency operator-(const Currency& left, const Currency& right);

/// The product is formed in the factor's precision, so a float loses the low digits of an amount above 2^24.
Currency operator*(const Currency& currency, float factor);
Currency operator*(const Currency& currency, double factor);
Currency operator*(float factor, const Currency& currency);
Currency operator*(double factor, const Currency& currency);

/// Where credited money came from. Boosters multiply only what cargo earns.
enum class CurrencySourceContext {
    CargoTransferManual = 0,
    CargoTransferAutomatic = 1,
    DevAdded = 2,
    IdleGains = 3,
    CargoScanned = 4,
    CargoSpecialTransfer = 5,
    CargoSpecialTransferBoosted = 6,
    CargoSpecialTransferADBoosted = 7,
    InvestorAd = 9,
    TrainReward = 10,
    ReputationReward = 11,
};
BOOST_DESCRIBE_ENUM(CurrencySourceContext, CargoTransferManual, CargoTransferAutomatic, DevAdded, IdleGains,
                    CargoScanned, CargoSpecialTransfer, CargoSpecialTransferBoosted, CargoSpecialTransferADBoosted,
                    InvestorAd, TrainReward, ReputationReward)

enum class ValueModifierContext { None, CargoBaseValue, VehicleBonus, ManualDragBonus };

/// One contribution to the worth of a piece of cargo.
struct CurrencyModifier {
    state::Currency Currency;
    ValueModifierContext Context = ValueModifierContext::None;
};

} // namespace quayvale::state
