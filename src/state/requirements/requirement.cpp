/*
 * Answers a requirement by its id, from the rows of a sheet and one evaluator for each kind.
 * Evaluators register a factory by name during static initialisation; `RequirementController`
 * creates them all and indexes the rows in `PostConstruct`. A query then goes from the id to its
 * row, from the row's `RequirementType` to the evaluator, and hands that evaluator the row.
 */
#include "state/requirements/requirement.h"

#include "engine/core/log.h"
#include "state/config/columns.h"
#include "state/state_compositions.h"

namespace quayvale::state {

namespace {

/// The columns of "Requirement_Config".
struct RequirementConfig final : IConfigurationSingleton {
    void Describe(Columns& columns) override {
        columns("RequirementId", RequirementId);
        columns("RequirementType", RequirementType);
        columns("RequirementMinAmount", MinAmount);
        columns("RequirementMaxAmount", MaxAmount);
        columns("RequirementObservedDefinition", ObservedDefinition);
        columns("RequirementObservedProperty", ObservedProperty);
        columns("RequirementSubRequirements", SubRequirements);
    }

    std::vector<RequirementData> GetConfigData() const {
        // The shortest of these columns limits the usable rows. `SubRequirements` is not counted,
        // as a row may go without any.
        const std::size_t completeRows = std::min({RequirementType.size(), MinAmount.size(), MaxAmount.size(),
                                                   ObservedDefinition.size(), ObservedProperty.size()});
        std::vector<RequirementData> rows;
        for (std::size_t row = 0; row < RequirementId.size(); ++row) {
            // With five ids and only four maximum amounts, the fifth row is logged and skipped.
            if (row >= completeRows) {
                Log::Error("RequirementConfig: The row of {} is incomplete and is left out.", RequirementId[row]);
                continue;
            }
            rows.push_back({RequirementId[row], RequirementType[row], MinAmount[row], MaxAmount[row],
                            ObservedDefinition[row], ObservedProperty[row],
                            row < SubRequirements.size() ? SubRequirements[row] : std::vector<std::string>()});
        }
        return rows;
    }

    std::vector<std::string> RequirementId;
    std::vector<std::string> RequirementType;
    std::vector<std::int64_t> MinAmount;
    std::vector<std::int64_t> MaxAmount;
    std::vector<std::string> ObservedDefinition;
    std::vector<std::string> ObservedProperty;
    std::vector<std::vector<std::string>> SubRequirements;
};

const ConfigurationType<RequirementConfig> requirementSheet("Requirement_Config");

/// Filled before `main`, and only read afterwards.
std::map<std::string_view, RequirementFactory>& KnownKinds() {
    // Local to the function, so it is constructed on first use. Registrations in other source
    // files may run in any order before `main` and still find it ready.
    static std::map<std::string_view, RequirementFactory> kinds;
    return kinds;
}

class RequirementController final : public IRequirementContoller, public Injectable {
public:
    void PostConstruct() override {
        for (const RequirementData& row : _config->GetConfigData()) {
            if (!_rows.emplace(row.Id, row).second) {
                Log::Error("RequirementController: {} is listed twice. The first row is used.", row.Id);
            }
        }
        for (const auto& [name, create] : KnownKinds()) {
            // All rows of a kind share this one evaluator, which is why it receives the row with
            // each question. Kinds added after this loop would not be seen.
            _evaluators.emplace(name, create(*_instances));
        }
    }

    RequirementState GetRequirementState(std::string_view id) const override {
        const auto row = _rows.find(id);
        // An unknown id and a kind without an evaluator both end up as `end()`, so one check turns
        // either into `Undefined`.
        const auto evaluator = row != _rows.end() ? _evaluators.find(row->second.RequirementType) : _evaluators.end();
        if (evaluator == _evaluators.end()) {
            return RequirementState::Undefined;
        }
        return evaluator->second->GetRequirememtState(row->second);
    }

private:
    Inject<IInstanceProvider> _instances{this};
    Inject<RequirementConfig> _config{this};
    std::map<std::string, RequirementData, std::less<>> _rows;
    std::map<std::string_view, std::shared_ptr<IRequirement>> _evaluators;
};

} // namespace

void AddRequirementKind(std::string_view name, RequirementFactory factory) {
    // The name is kept as a view and must outlive the map, as a string literal does. If a name is
    // added twice, the first factory stays.
    KnownKinds().emplace(name, factory);
}

void RequirementComposition::Compose() {
    Bind<IRequirementContoller>().To<RequirementController>().ToSingleton().CrossContext();
}

} // namespace quayvale::state
