#pragma once

#include "economy/idle_gains/idle_gains_provider.h"
#include "state/model/currency.h"
#include "support/game_test.h"

namespace quayvale::state {
class IOffer;
}

namespace quayvale::test {

/// Earns a fixed amount a minute, so that a test need not know the shipped balance.
class FixedEarner final : public economy::IIdleGainsProvider {
public:
    explicit FixedEarner(std::vector<state::Currency> perMinute) : _perMinute(std::move(perMinute)) {}

    Event<>& IdleValueChanged() override { return _changed; }
    std::vector<state::Currency> GetIdleCurrency() const override { return _perMinute; }
    std::vector<state::Currency> GetIdleCurrency(economy::UpgradedModels) const override { return _perMinute; }
    std::vector<state::Currency> GetIdleCurrency(Ticks idleTime) const override;

private:
    std::vector<state::Currency> _perMinute;
    Event<> _changed;
};

/// The game without its tutorial, in which nothing earns until a test says so.
class EconomyTest : public GameTest {
protected:
    using Cells = std::vector<std::string>;

    EconomyTest();

    /// Replaces a sheet, for the next start. The first row holds the keys.
    void WriteSheet(const std::string& name, const std::vector<Cells>& rows);
    /// Adds rows of bundle, code, amount and description type to a reward sheet that is otherwise empty.
    void WriteBundles(const std::vector<Cells>& rows);

    /// Until the next start.
    void Earn(std::vector<state::Currency> perMinute);
    /// The first offer on sale whose name contains this.
    std::shared_ptr<state::IOffer> FindOffer(std::string_view name) const;
    /// Gives the player the price, and buys.
    void BuyNamed(std::string_view name);
    /// For the next start: no segment of the first location waits for another to be completed.
    void DropUnlockConditions();
    /// Opens the first location's centre and station.
    void UnlockSegments();

    /// Waits for the screen to come to rest, presses a button, and lets it take effect.
    void SettleAndPress(std::string_view name);
    void WatchVideo(std::string_view button);
    void AbandonVideo(std::string_view button);

private:
    std::vector<std::unique_ptr<FixedEarner>> _earners;
};

} // namespace quayvale::test
