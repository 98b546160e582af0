/*
 * Serves the companies of a sheet and, separately, their looks from an asset. `Describe` turns the
 * sheet into four parallel lists, mending incomplete rows or leaving them out. At launch the first
 * provider has the reputation codes matched with the known currencies and then builds its records
 * from the lists. Both providers answer a code they do not know with their first entry, or with a
 * blank one if they have none, so callers need no test for null.
 */
#include "economy/reputation/companies.h"

#include "cargo/core/cargo_type_columns.h"
#include "economy/reputation/reputation_compositions.h"
#include "engine/assets/registry.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "shell/services/analytics/analytics.h"
#include "state/config/columns.h"
#include "state/config/rows.h"
#include "state/currency/currency_controller.h"

namespace quayvale::economy {

namespace {

constexpr std::string_view ConfigurationCollectionPath = "Playfield/Entities/CompanyViewConfigurationCollection";
/// A company without a key of its own is named as the shipped ones are: "Company_Name_CA" for "CA".
constexpr std::string_view DefaultNameKey = "Company_Name_";

struct CompanyViewConfigurationCollection final : Asset {
    void Describe(Fields& fields) override { fields("configurations", Configurations); }

    std::vector<CompanyViewConfiguration> Configurations;
};

const state::ConfigurationType<ICompanyConfigurationCollection> companySheet("Company_Config");
const AssetType<CompanyViewConfigurationCollection> companyViewsType;

class CompanyConfigurationProvider final : public ICompanyConfigurationProvider, public Injectable {
public:
    void PostConstruct() override {
        // Goes before the loop, because it may rewrite the reputation codes that the loop reads.
        _sheet->MatchCurrencies(*_currencies, *_errors);
        for (int index = 0; index < _sheet->CompanyCount(); ++index) {
            // One index stands for the same company in all the lists, which holds because
            // `Describe` always adds to them together.
            _companies.push_back({_sheet->CompanyTypeCode[index], _sheet->CompanyReputationCode[index],
                                  _sheet->CompanyReceivingCargo[index]});
        }
    }

    const CompanyConfiguration& GetConfiguration(std::string_view type) const override {
        const auto found = std::ranges::find(_companies, type, &CompanyConfiguration::TypeCode);
        if (found != _companies.end()) {
            return *found;
        }
        // An unknown type is logged and play goes on: with "CA" and "CB" in the sheet, asking for
        // "CX" returns the record of "CA".
        _errors->LogError(fmt::format("CompanyConfigurationProvider: Attempt to get configuration of type {}", type));
        // `front` on an empty list would be undefined, so without companies the blank record is
        // returned. It is a member, as the caller gets a reference that must outlive the call.
        return _companies.empty() ? _blank : _companies.front();
    }

    const std::vector<CompanyConfiguration>& Companies() const override { return _companies; }

private:
    Inject<ICompanyConfigurationCollection> _sheet{this};
    Inject<shell::IAnalyticsErrorConsumer> _errors{this};
    Inject<state::ICurrencyController> _currencies{this};
    std::vector<CompanyConfiguration> _companies;
    CompanyConfiguration _blank;
};

class CompanyViewConfigurationProvider final : public ICompanyViewConfigurationProvider {
public:
    const CompanyViewConfiguration& GetViewConfiguration(std::string_view type) const override {
        return Find(&CompanyViewConfiguration::CompanyType, type);
    }

    const CompanyViewConfiguration& GetViewConfigurationByReputationType(std::string_view code) const override {
        return Find(&CompanyViewConfiguration::ReputationType, code);
    }

private:
    // The member pointer chooses the field to compare, so lookups by company and by reputation
    // share the same fallbacks.
    const CompanyViewConfiguration& Find(std::string CompanyViewConfiguration::*key, std::string_view value) const {
        // Covers an asset that did not load as well as one without entries. Unlike the lookup in
        // the sheet, this one falls back without logging.
        if (_looks == nullptr || _looks->Configurations.empty()) {
            return _blank;
        }
        const auto found = std::ranges::find(_looks->Configurations, value, key);
        return found != _looks->Configurations.end() ? *found : _looks->Configurations.front();
    }

    // Loaded once, when the provider is made; every later lookup reads the same collection.
    const CompanyViewConfigurationCollection* _looks =
        Resources::Load<CompanyViewConfigurationCollection>(ConfigurationCollectionPath);
    CompanyViewConfiguration _blank;
};

} // namespace

void ICompanyConfigurationCollection::Describe(state::Columns& columns) {
    // Cells are optional so that a missing value can be told from an empty text, and each column
    // can be mended in its own way.
    std::vector<std::optional<std::string>> types;
    std::vector<std::optional<std::string>> reputations;
    std::vector<std::optional<std::string>> names;
    std::vector<std::optional<std::string>> cargo;
    columns("CompanyTypeCode", types);
    columns("CompanyReputationCode", reputations);
    columns("CompanyNameLocaKey", names);
    cargo::ReadCargoTypes(columns, "CompanyReceivingCargo", cargo, cargo::CargoKind::Container);

    const std::vector<std::string> containers = cargo::CargoTypesOfKind(cargo::CargoKind::Container);
    // Found before the loop from the raw column, so the row numbers are those of the sheet.
    // Repeated rows are then passed over before anything in them is mended or reported.
    const std::set<std::size_t> repeated = columns.RepeatedRows("CompanyTypeCode", types);
    for (int row = 0; row < state::RowCount(types, reputations, names, cargo); ++row) {
        if (repeated.contains(static_cast<std::size_t>(row))) {
            continue;
        }
        const std::optional<std::string> type = state::CellAt(types, row);
        std::optional<std::string> reputation = state::CellAt(reputations, row);
        std::optional<std::string> receives = state::CellAt(cargo, row);
        // The type is the one value without a substitute, since the reputation and the name below
        // are made from it.
        if (!type) {
            columns.ReportCell("CompanyTypeCode", row, "the company of that row is left out");
            continue;
        }
        // The test for an empty list also protects the subtraction below, which would wrap around
        // at size 0. The sheet's row chooses the container, and rows past the end take the last:
        // of 3 containers, row 1 gets index 1 and row 7 gets index 2.
        if (!receives && !containers.empty()) {
            // As a container that the groups do not list: a company whose trains take nothing would earn nothing.
            receives = containers[std::min<std::size_t>(row, containers.size() - 1)];
            columns.ReportCell("CompanyReceivingCargo", row, "the company's trains take " + *receives);
        } else if (!receives) {
            // Reached only when there are no containers at all, so nothing can stand in.
            columns.ReportCell("CompanyReceivingCargo", row, "the company of that row is left out");
            continue;
        }
        if (!reputation) {
            // The shipped companies earn the reputation that bears their type's code, so a company is never dropped
            // for the lack of one, and trains never pay into a currency without a code.
            reputation = *type;
            // A sheet without the whole column takes the type codes silently; only a gap in an
            // existing column is reported.
            if (columns.Has("CompanyReputationCode")) {
                columns.ReportCell("CompanyReputationCode", row, "the company earns reputation as " + *type);
            }
        }
        std::optional<std::string> name = state::CellAt(names, row);
        if (!name) {
            // For type "CB" this makes "Company_Name_CB".
            name = std::string(DefaultNameKey) + *type;
            columns.ReportCell("CompanyNameLocaKey", row, "the company is named by the text " + *name);
        }
        // All four lists grow here, after the last point at which a row can be left out, so they
        // keep the same length. Their index is not the sheet's row: if row 1 is left out, the
        // company of row 2 stands at index 1.
        CompanyTypeCode.push_back(*type);
        CompanyReputationCode.push_back(*reputation);
        CompanyNameLocaKey.push_back(*name);
        CompanyReceivingCargo.push_back(*receives);
    }
    // Only logged; the lists stay empty and the provider then answers with its blank record.
    if (CompanyCount() == 0) {
        Log::Error("{}: There are no companies.", FileName);
    }
}

void ICompanyConfigurationCollection::MatchCurrencies(state::ICurrencyController& currencies,
                                                      shell::IAnalyticsErrorConsumer& errors) {
    // The flag is set by the first call, so any later one neither changes codes nor logs again.
    if (std::exchange(_areCurrenciesMatched, true)) {
        return;
    }
    for (int company = 0; company < CompanyCount(); ++company) {
        std::string& code = CompanyReputationCode[company];
        const std::string& type = CompanyTypeCode[company];
        // The code gives way only if no currency has it and one has the type's code. If "RX" is
        // unknown and "CA" is known, company "CA" earns "CA"; if both are unknown, "RX" stays.
        if (currencies.GetCurrencyConfig(code) == nullptr && currencies.GetCurrencyConfig(type) != nullptr) {
            errors.LogError(fmt::format("{}: No currency has the reputation code {} of company {}, so it earns {}.",
                                        FileName, code, type, type));
            // Assigned after the message, which still names the old code. `code` is a reference,
            // so this changes the list itself.
            code = type;
        }
        // Called for every company with its final code, whether or not a currency was found for
        // it.
        currencies.AcceptCode(code);
    }
}

void CompanyViewConfiguration::Describe(Fields& fields) {
    fields.Required("companyType", CompanyType);
    fields("reputationType", ReputationType);
    fields("localizationKey", LocalizationKey);
    fields("truckTemplate", TruckTemplate);
    fields("ledgeTemplate", LedgeTemplate);
    fields("stickerSprite", StickerSprite);
    fields("reputationSprite", ReputationSprite);
    fields("particleSprite", ParticleSprite);
    fields("color", Color);
    fields("colorNeutral", ColorNeutral);
    // Has to follow the reads above, as it needs both the key and the company type. An entry for
    // "CA" without a key gets "Resource_CA".
    if (LocalizationKey.empty()) {
        LocalizationKey = "Resource_" + CompanyType;
    }
}

void CompanyComposition::Compose() {
    // Made at launch, so that the reputation codes are matched early and not only when something
    // first asks for a company. The looks have no such step and are not requested at launch.
    Bind<ICompanyConfigurationProvider>().To<CompanyConfigurationProvider>().ToSingleton().InstantiateOnLaunch();
    Bind<ICompanyViewConfigurationProvider>().To<CompanyViewConfigurationProvider>().ToSingleton();
}

} // namespace quayvale::economy
