/*
 * Drives a running game for the economy's tests: it writes the sheets that the game reads, adds
 * steady income, buys offers, opens segments and presses through videos. What the sheet helpers
 * write counts from the next start, so they are called before Boot, whereas Earn, the purchases
 * and the unlocking act on the game that is running. Presses go through SettleAndPress and
 * purchases through FindOffer.
 */
#include "economy/economy_test.h"

#include "playfield/segments/segment_controller.h"
#include "playfield/segments/segment_signals.h"
#include "shell/services/ads/ads_signals.h"
#include "state/model/game_state.h"
#include "state/offers/offer_provider.h"
#include "state/offers/offer_signals.h"

namespace quayvale::test {

std::vector<state::Currency> FixedEarner::GetIdleCurrency(Ticks idleTime) const {
    std::vector<state::Currency> earned = _perMinute;
    for (state::Currency& amount : earned) {
        // Part minutes count, hence the double: 90 seconds away give 1.5 times the rate of a
        // minute.
        amount = amount * (static_cast<double>(idleTime) / TicksPerMinute);
    }
    return earned;
}

EconomyTest::EconomyTest() {
    SkipTutorial();
}

void EconomyTest::WriteSheet(const std::string& name, const std::vector<Cells>& rows) {
    WriteAsset("Configuration/Local/Sheet/" + name + ".csv", SheetText(Table(rows)));
}

void EconomyTest::WriteBundles(const std::vector<Cells>& rows) {
    std::vector<Cells> sheet{{"RewardBundleCode", "RewardCode", "RewardAmount", "RewardDescriptionType",
                              "RewardDescriptionLocaKey", "RewardShortDescriptionType"}};
    for (const Cells& row : rows) {
        sheet.push_back({row[0], row[1], row[2], row[3], "-", row[1] == "SC" ? "IdleTime" : "ValueOnly"});
    }
    WriteSheet("Rewards_Config", sheet);
    // The rewards sheet now holds the test's bundles alone, so the reputation sheet is given one
    // milestone, at 1000 CA, that names the first of them. A test with milestones of its own sets
    // these columns after this call. The rows must not be empty.
    SetColumn("Reputation_Config", "ReputationRewardType", {rows.front().front()});
    SetColumn("Reputation_Config", "ReputationForRewardCompany", {"CA"});
    SetColumn("Reputation_Config", "ReputationForRewardValue", {"1000"});
}

void EconomyTest::Earn(std::vector<state::Currency> perMinute) {
    // The composite is handed a reference and the fixture owns the earner, which keeps its address
    // as the list grows because it sits behind a unique_ptr. Earners add up.
    _earners.push_back(std::make_unique<FixedEarner>(std::move(perMinute)));
    World().Binder().GetInstance<economy::IIdleGainsComposite>(economy::MainIdleGainsComposite).Add(*_earners.back());
}

std::shared_ptr<state::IOffer> EconomyTest::FindOffer(std::string_view name) const {
    auto& offers = World().Binder().GetInstance<state::IOfferProviderComposite>(state::MainOfferProviderComposite);
    for (const auto& offer : offers.AllRegistredOffers()) {
        if (offer->IsActual() && Contains(offer->GetMetaInformation(), name)) {
            return offer;
        }
    }
    // Throws and never answers null, so BuyNamed can use the offer unchecked.
    throw std::runtime_error(fmt::format("Nothing named {} is on sale", name));
}

void EconomyTest::BuyNamed(std::string_view name) {
    const auto offer = FindOffer(name);
    EXPECT_TRUE(BuyOffer(offer)) << offer->GetMetaInformation() << " could not be bought";
    Player().RunFrames(2);
}

void EconomyTest::DropUnlockConditions() {
    SetColumn("Location_Config_CloverVale", "UnlockConditionsCompleted", Cells(4, "0"));
}

void EconomyTest::UnlockSegments() {
    // Or the prompt to rate the game would open.
    Saved().AnalyticState.StorePageVisited = true;
    for (const auto type : {state::SegmentType::LogisticsCentre, state::SegmentType::Trains}) {
        Get<playfield::UnlockSegmentSignal>().Dispatch(Get<playfield::ISegmentController>().GetSegmentByType(type));
        Player().RunFrames(2);
    }
}

void EconomyTest::SettleAndPress(std::string_view name) {
    Player().Wait(0.5);
    Player().Press(name);
    Player().RunFrames(3);
}

void EconomyTest::WatchVideo(std::string_view button) {
    Trackable listener;
    bool hasEnded = false;
    // Listens before it presses, so that an ending which comes at once is not missed.
    Get<shell::RewardedVideoWatchedSignal>().AddListener(&listener, [&] { hasEnded = true; });
    SettleAndPress(button);
    EXPECT_TRUE(Player().WaitUntil([&] { return hasEnded; }, 30));
    Player().RunFrames(3);
}

void EconomyTest::AbandonVideo(std::string_view button) {
    SettleAndPress(button);
    Player().Wait(1);
    Player().Key(KeyCode::Escape);
    Player().Wait(1);
}

} // namespace quayvale::test
