/*
 * Turns changes of the companies' balances into unlocked, collected and paid rewards. Currency
 * signals mark the balances as unread; the next change signal compares them with the recorded ones
 * and dispatches an unlock for each threshold newly reached. The unlock handler saves the id as
 * uncollected, and collecting moves it to the received list. An ordinary reward pays on
 * collection, a composite one when enough of its rows are achieved. The saved lists decide what
 * counts as achieved. A payout can change balances again, so the update may be re-entered from
 * within its own loop.
 */
#include "economy/reputation/reputation_controller.h"

#include "economy/reputation/companies.h"
#include "economy/reputation/reputation_compositions.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/text.h"
#include "playfield/segments/segment_controller.h"
#include "playfield/segments/train_segment.h"
#include "playfield/vehicles/train_vehicle.h"
#include "shell/world/location_query.h"
#include "state/currency/currency_controller.h"
#include "state/model/game_state.h"

namespace quayvale::economy {

namespace {

// One rewardable train is enough, and an empty slot counts as earning nothing.
bool EarnsReputation(const playfield::ISegment* segment) {
    // Only a station earns it. Asking the kind first spares a cross cast of every other segment, which each HUD pays
    // every two seconds until reputation opens.
    if (segment == nullptr || segment->SegmentType() != state::SegmentType::Trains) {
        return false;
    }
    const auto* station = dynamic_cast<const playfield::ITrainSegment*>(segment);
    return station != nullptr && std::ranges::any_of(station->TrainVehicleController().Models(),
                                                     &playfield::ITrainVehicleModel::IsReputationRewardable);
}

} // namespace

void ReputationComposition::Compose() {
    Bind<IReputationController>().To<ReputationController>().ToSingleton().CrossContext();
}

void ReputationController::PostConstruct() {
    // This may rewrite reputation codes, so it has to come before anything below sizes or searches
    // CompanyCode().
    _companies->MatchCurrencies(*_currencies, *_errors);
    if (!RequireRewards()) {
        return;
    }
    // The new entries are empty, and an empty entry differs from every balance, even 0. The first
    // comparison therefore treats each company as moved.
    _checkedBalances.resize(CompanyCode().size());
    for (int id = 0; id < _sheet->RewardCount(); ++id) {
        // A code that matches no company exactly gets the index one past the last company.
        // HasMoved and CheckedBalance recognise it by that.
        const auto company = std::ranges::find(CompanyCode(), _sheet->ReputationForRewardCompany[id]);
        _rewardCompanies.push_back(static_cast<std::size_t>(company - CompanyCode().begin()));
    }
    // The ledger tells codes apart regardless of case, as `Balance` does.
    _currencyGained->AddListener(this, [this](const std::string& code, std::int64_t, state::CurrencySourceContext) {
        _isUnread = _isUnread || std::ranges::any_of(CompanyCode(), [&](const std::string& company) {
                        return EqualsIgnoringCase(company, code);
                    });
    });
    // A deduction marks the balances unread whatever its currency. The update itself waits for the
    // change signal, which finds nothing to do if neither flag-setting signal came before it.
    _currencyDeducted->AddListener(this, [this] { _isUnread = true; });
    _currencyChanged->AddListener(this, &ReputationController::UpdateReputation);
    _rewardUnlocked->AddListener(this, &ReputationController::UnlockReward);
    // The unlock listener is already in place here, so milestones that the loaded balances have
    // reached go through UnlockReward like later ones.
    UpdateReputation();
}

void ReputationController::UpdateReputation() {
    // A credit of coins, as each cargo of a train's reward is, leaves every company's balance as it was read.
    if (!std::exchange(_isUnread, false)) {
        return;
    }
    // Only a company whose balance moved can have reached a milestone: the others' were all looked at with the balance
    // they have, and what they reached then was unlocked then.
    std::vector<bool> moved(_checkedBalances.size());
    for (std::size_t company = 0; company < _checkedBalances.size(); ++company) {
        const std::int64_t balance = Balance(CompanyCode()[company]);
        // The new balance is recorded as it is compared. If 80 was recorded and 120 is read, the
        // company has moved, and a threshold of 100 is now reached.
        moved[company] = std::exchange(_checkedBalances[company], balance) != balance;
    }
    if (std::ranges::none_of(moved, std::identity())) {
        return;
    }
    std::vector<bool> achieved = AchievedRewards();
    for (int id = 0; id < _sheet->RewardCount(); ++id) {
        if (!achieved[static_cast<std::size_t>(id)] && HasMoved(id, moved) &&
            CheckedBalance(id) >= _sheet->ReputationForRewardValue[id]) {
            _rewardUnlocked->Dispatch(id);
            // What it unlocks may pay out, and the payment may unlock more.
            achieved = AchievedRewards();
        }
    }
}

// Gives one flag per row, so the update loop need not search both saved lists for each reward.
// Saved ids that the sheet lacks are skipped, since they would index past the end.
std::vector<bool> ReputationController::AchievedRewards() const {
    std::vector<bool> achieved(static_cast<std::size_t>(_sheet->RewardCount()));
    for (const std::vector<int>* ids : {&ReceivedRewardsIds(), &AchievedUncollectedIds()}) {
        for (const int id : *ids) {
            if (_sheet->HasReward(id)) {
                achieved[static_cast<std::size_t>(id)] = true;
            }
        }
    }
    return achieved;
}

// A reward without a company index has no recorded balance to compare, so it counts as moved on
// each pass and its threshold is tested again.
bool ReputationController::HasMoved(int id, const std::vector<bool>& moved) const {
    const std::size_t company = _rewardCompanies[static_cast<std::size_t>(id)];
    return company >= moved.size() || moved[company];
}

std::int64_t ReputationController::CheckedBalance(int id) const {
    // A reward unlocked on the way may pay out, but every change of a balance has them read again at once.
    const std::size_t company = _rewardCompanies[static_cast<std::size_t>(id)];
    const bool isChecked = company < _checkedBalances.size() && _checkedBalances[company].has_value();
    return isChecked ? *_checkedBalances[company] : Balance(_sheet->ReputationForRewardCompany[id]);
}

void ReputationController::UnlockReward(int id) {
    // A repeated signal for the same id stops here, so an id is not saved twice.
    if (IsAchieved(id) || !RequireReward(id)) {
        return;
    }
    // Saved before the check for all companies, which has to count this row as well.
    Saved().UncollectedRewardsId.push_back(id);

    const std::string& type = _sheet->ReputationRewardType[id];
    if (!IsCompositeType(type) || !IsAchievedByAllCompanies(type)) {
        return;
    }
    // With three companies, the unlock of the third row pays the shared reward. The loop then
    // moves the type's rows to the received list, and CollectReward does not pay composite rows
    // again.
    Pay({type, RewardSource::AllCompanies});
    for (int part = 0; part < _sheet->RewardCount(); ++part) {
        if (_sheet->ReputationRewardType[part] == type) {
            CollectReward(part);
        }
    }
}

void ReputationController::CollectReward(int id) {
    if (IsRewardReceived(id) || !RequireReward(id)) {
        return;
    }
    // Nothing to erase means the reward was not yet achieved, as received ones have already
    // returned above.
    if (std::erase(Saved().UncollectedRewardsId, id) == 0) {
        Log::Error("Trying to collect locked reward!");
        return;
    }
    // Recorded before the signals go out, so a listener that asks already sees the reward as
    // received, and a second attempt to collect it returns early.
    Saved().ReceivedRewardsId.push_back(id);
    _rewardCollected->Dispatch(id);
    // A composite row can be collected while other companies are still behind. It still counts as
    // achieved, so the shared payout is not lost.
    if (IsRewardComposite(id)) {
        return;
    }

    const std::string& code = _sheet->ReputationForRewardCompany[id];
    const auto company = std::ranges::find(CompanyCode(), code);
    if (company == CompanyCode().end()) {
        Log::Error("Trying to collect reward from not existed company: {}", code);
        return;
    }
    Pay({_sheet->ReputationRewardType[id], RewardSource::ReputationWithCompany,
         static_cast<int>(company - CompanyCode().begin())});
}

void ReputationController::Pay(const RewardNotificationParameters& reward) {
    _giveBundle->Dispatch(reward.BundleId);
    _showNotification->Dispatch(reward);
}

const std::vector<std::string>& ReputationController::CompanyCode() const {
    return _companies->CompanyReputationCode;
}

const std::vector<int>& ReputationController::AchievedUncollectedIds() const {
    return Saved().UncollectedRewardsId;
}

const std::vector<int>& ReputationController::ReceivedRewardsIds() const {
    return Saved().ReceivedRewardsId;
}

bool ReputationController::IsFeatureUnlocked() const {
    return std::ranges::any_of(_locations->SegmentControllers(), [](const playfield::ISegmentController* location) {
        return std::ranges::any_of(location->Segments(), EarnsReputation);
    });
}

std::string ReputationController::TopReputationCompanyCode() const {
    // The first of equal maxima wins: balances of 5, 9 and 9 give the second company. Without
    // companies the answer is an empty string.
    const auto top =
        std::ranges::max_element(CompanyCode(), {}, [&](const std::string& code) { return Balance(code); });
    return top != CompanyCode().end() ? *top : std::string();
}

std::vector<int> ReputationController::GetAllPossibleRewardsForCompanyReputation(std::string_view company) const {
    std::vector<int> ids;
    for (int id = 0; id < _sheet->RewardCount(); ++id) {
        if (_sheet->ReputationForRewardCompany[id] == company) {
            ids.push_back(id);
        }
    }
    return ids;
}

int ReputationController::AchievedRewardsCount(std::string_view company) const {
    return static_cast<int>(std::ranges::count_if(GetAllPossibleRewardsForCompanyReputation(company),
                                                  [&](int id) { return IsAchieved(id); }));
}

std::optional<int> ReputationController::LastAchievedRewardId(std::string_view company) const {
    // Last means the lowest row in the sheet, not the highest threshold or the latest unlock.
    for (int id = _sheet->RewardCount() - 1; id >= 0; --id) {
        if (_sheet->ReputationForRewardCompany[id] == company && IsAchieved(id)) {
            return id;
        }
    }
    return std::nullopt;
}

std::optional<int> ReputationController::TryToGetFirstUnachievedRewardId(std::string_view company) const {
    for (const int id : GetAllPossibleRewardsForCompanyReputation(company)) {
        if (!IsAchieved(id)) {
            return id;
        }
    }
    return std::nullopt;
}

bool ReputationController::HasCollectableRewards(std::string_view company) const {
    return std::ranges::any_of(AchievedUncollectedIds(), [&](int id) {
        // The id is checked first because saved ids may be missing from the sheet, and the column
        // is indexed by it.
        return _sheet->HasReward(id) && _sheet->ReputationForRewardCompany[id] == company;
    });
}

float ReputationController::GetProgressToNextReward(std::string_view company) const {
    const std::optional<int> next = TryToGetFirstUnachievedRewardId(company);
    if (!next) {
        return 1;
    }
    const std::optional<int> last = LastAchievedRewardId(company);
    // With the last threshold at 100, the next at 300 and a balance of 150, the result is 50 / 200
    // = 0.25. Before the first milestone the count starts from 0. The result is not clamped, so a
    // balance spent down to 80 gives -0.1.
    const std::int64_t from = last ? _sheet->ReputationForRewardValue[*last] : 0;
    const auto way = static_cast<float>(SaturatingSubtract(_sheet->ReputationForRewardValue[*next], from));
    // Two equal thresholds leave no distance to cover; answering 1 avoids a division by zero.
    return way != 0 ? static_cast<float>(SaturatingSubtract(Balance(company), from)) / way : 1;
}

bool ReputationController::IsRewardReceived(int id) const {
    return std::ranges::find(ReceivedRewardsIds(), id) != ReceivedRewardsIds().end();
}

bool ReputationController::IsRewardReceived(std::string_view type) const {
    return RequireRewards() && std::ranges::any_of(ReceivedRewardsIds(), [&](int id) {
               if (!_sheet->HasReward(id)) {
                   return false;
               }
               // For a composite type, a received row is not enough by itself: the achieved rows
               // of that type must also match the number of companies.
               return IsRewardComposite(id) ? IsCompositeType(type) && IsAchievedByAllCompanies(type)
                                            : _sheet->ReputationRewardType[id] == type;
           });
}

bool ReputationController::IsRewardComposite(int id) const {
    return RequireReward(id) && IsCompositeType(_sheet->ReputationRewardType[id]);
}

bool ReputationController::IsRewardForLocation(int id, int locationIndex) const {
    if (!RequireReward(id)) {
        return false;
    }
    // Checking the minimum list alone covers both, since the sheet fills the two lists together.
    if (locationIndex < 0 || locationIndex >= std::ssize(_sheet->LocationReputationMin)) {
        Log::Error("Location {} range of reputation is not found in config!", locationIndex);
        return false;
    }
    const std::int64_t threshold = _sheet->ReputationForRewardValue[id];
    return threshold >= _sheet->LocationReputationMin[locationIndex] &&
           threshold <= _sheet->LocationReputationMax[locationIndex];
}

// Hands out the live game state even from const methods. The lists returned by
// AchievedUncollectedIds and ReceivedRewardsIds change as rewards are unlocked and collected, so
// copy them before collecting in a loop.
state::ReputationRewardsPersistentState& ReputationController::Saved() const {
    return _gameState->ReputationRewardsPersistentState;
}

std::int64_t ReputationController::Balance(std::string_view company) const {
    return _currencies->Balance(company);
}

// Moving an id from one saved list to the other keeps this true, and no signal is sent between the
// two steps of that move.
bool ReputationController::IsAchieved(int id) const {
    return IsRewardReceived(id) || std::ranges::find(AchievedUncollectedIds(), id) != AchievedUncollectedIds().end();
}

bool ReputationController::IsCompositeType(std::string_view type) const {
    return std::ranges::count(_sheet->ReputationCompositeRewardType, type) > 0;
}

bool ReputationController::IsAchievedByAllCompanies(std::string_view type) const {
    std::size_t achieved = 0;
    for (int id = 0; id < _sheet->RewardCount(); ++id) {
        achieved += _sheet->ReputationRewardType[id] == type && IsAchieved(id) ? 1 : 0;
    }
    // Rows are counted, not distinct companies, so the rule relies on one row per company for each
    // composite type. The first condition matters when there are no companies, where 0 >= 0 would
    // hold.
    return achieved > 0 && achieved >= CompanyCode().size();
}

bool ReputationController::RequireRewards() const {
    if (_sheet->RewardCount() == 0) {
        Log::Error("Reputation levels is not found in config!");
    }
    return _sheet->RewardCount() > 0;
}

// Logs and answers false for an unknown id, so callers can return before they index a column with
// it.
bool ReputationController::RequireReward(int id) const {
    if (!_sheet->HasReward(id)) {
        Log::Error("Reputation level{} is not found in config!", id);
    }
    return _sheet->HasReward(id);
}

} // namespace quayvale::economy
