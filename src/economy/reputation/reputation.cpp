#include "economy/reputation/reputation.h"

#include "economy/sheet_checks.h"
#include "state/config/columns.h"

namespace quayvale::economy {

namespace {

constexpr ColumnRules<std::int64_t> ReputationRange{.min = 0, .max = 10'675'199};

const state::ConfigurationType<IReputationConfiguration> reputationSheet("Reputation_Config");

} // namespace

void IReputationConfiguration::Describe(state::Columns& columns) {
    columns("ReputationForRewardValue", ReputationForRewardValue);
    columns("ReputationForRewardCompany", ReputationForRewardCompany);
    columns("ReputationRewardType", ReputationRewardType);
    columns("ReputationRewardAmount", ReputationRewardAmount, ReputationRange);
    columns("ReputationCompositeRewardType", ReputationCompositeRewardType);
    columns("LocationReputationMin", LocationReputationMin, ReputationRange);
    columns("LocationReputationMax", LocationReputationMax, ReputationRange);
    columns("ReputationTypeForLocationCompletion", ReputationTypeForLocationCompletion);

    KeepCompleteRows(FileName, ReputationForRewardValue, ReputationForRewardCompany, ReputationRewardType);
    KeepCompleteRows(FileName, LocationReputationMin, LocationReputationMax);
}

} // namespace quayvale::economy
