/*
 * Boots the game with its own sheets unchanged and checks that entries which refer to one another
 * fit together. Each test walks through rows of one sheet and looks up their targets in others:
 * texts, successors, bundles, offers and drones. Row or gift names are attached to many of the
 * checks, so a failure points to the entry to correct.
 */
#include "cargo/drones/drone_inventory_configuration.h"
#include "economy/boosters/booster_sequence.h"
#include "economy/economy_test.h"
#include "economy/objectives/objectives_configuration.h"
#include "economy/reputation/reputation.h"
#include "economy/rewards/reward_bundles.h"
#include "state/localization/localization.h"
#include "state/offers/offer.h"

namespace quayvale::economy {
namespace {

/// Mistakes in these sheets raise no error: an objective just pays at once, or a card stays blank.
class ShippedGoals : public test::EconomyTest {
protected:
    ShippedGoals() { Boot(); }
};

TEST_F(ShippedGoals, EveryObjectiveHasATextABundleASuccessorAndSomethingToBuy) {
    const auto& sheet = Get<IObjectivesConfiguration>();
    for (const state::ObjectiveConfiguration& row : sheet.Rows) {
        SCOPED_TRACE(row.ObjectiveId);
        std::string text;
        EXPECT_TRUE(Get<state::ILocalizationController>().TryGet(row.DescriptionKey, text));
        // A dash ends the chain; any other successor must be a row of this sheet.
        EXPECT_TRUE(row.NextObjectiveId == "-" || sheet.Find(row.NextObjectiveId) != nullptr);
        // Objectives shown in the tutorial display are exempt from naming a bundle.
        if (row.DisplayingType != state::ObjectiveDisplayingType::TutorialHUD) {
            EXPECT_TRUE(HasBundle(Get<IRewardsConfiguration>(), row.RewardBundle));
        }
        if (row.ObjectiveType == state::ObjectiveType::UnlockEntity) {
            EXPECT_THAT(FindOffer(row.TargetEntityCode)->GetMetaInformation(), testing::EndsWith("Unlock"));
        } else if (row.ObjectiveType == state::ObjectiveType::UpgradeEntity) {
            // Vehicles are upgraded through the offer of their slot, so the vehicle part of the
            // code is exchanged before the search. Codes that name neither kind of vehicle pass
            // through unchanged.
            const std::string slots = ReplaceAll(row.TargetEntityCode, "TruckVehicle", "VehicleSlot");
            EXPECT_NO_THROW(FindOffer(ReplaceAll(slots, "TrainVehicle", "VehicleSlot")));
        }
    }
}

TEST_F(ShippedGoals, EveryCompanyHasRisingThresholdsAndAsManyCardsAsTheOthers) {
    const auto& sheet = Get<IReputationConfiguration>();
    const auto& reputation = Get<IReputationController>();
    std::set<std::vector<int>> cardsByLocation;
    for (const std::string& company : reputation.CompanyCode()) {
        std::vector<int> cards(sheet.LocationReputationMax.size());
        std::int64_t previous = 0;
        // The previous threshold starts at zero, so the first must be above zero and each later
        // one above its forerunner.
        for (const int id : reputation.GetAllPossibleRewardsForCompanyReputation(company)) {
            const std::int64_t threshold = sheet.ReputationForRewardValue[id];
            EXPECT_GT(threshold, std::exchange(previous, threshold));
            // A card belongs to the first location whose maximum is not below its threshold. With
            // maxima of 100 and 250, a threshold of 100 falls to the first location and 101 to the
            // second. One above the last maximum makes at() throw.
            ++cards.at(std::ranges::lower_bound(sheet.LocationReputationMax, threshold) -
                       sheet.LocationReputationMax.begin());
        }
        cardsByLocation.insert(cards);
    }
    // Equal card counts collapse into one entry of the set, so a single entry means that the
    // companies agree location by location.
    EXPECT_EQ(cardsByLocation.size(), 1);
}

TEST_F(ShippedGoals, TheSponsorPaysWhatItPromisesAndEveryGiftAndDroneExists) {
    const auto& rewards = Get<IRewardsConfiguration>();
    // Takes the first row that can be paid out; at() throws if the sponsor has none.
    const int sponsorRow = PayableRows(rewards, "HcSponsor", Get<IReputationController>()).at(0);
    EXPECT_EQ(rewards.RewardAmount[sponsorRow], Get<IBoosterSequenceConfiguration>().HcSponsorValue.at(0));
    for (const std::string& gift : rewards.AdIncentiveReward) {
        EXPECT_TRUE(HasBundle(rewards, gift)) << gift;
    }
    for (std::size_t row = 0; row < rewards.RewardCode.size(); ++row) {
        if (rewards.RewardDescriptionType.at(row) == "Drone") {
            EXPECT_TRUE(Get<cargo::IDroneInventoryConfiguration>().DroneIdIndexMap(rewards.RewardCode[row])) << row;
        }
    }
}

} // namespace
} // namespace quayvale::economy
