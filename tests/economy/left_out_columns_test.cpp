#include "economy/economy_test.h"
#include "economy/upgrades/upgradable_entity.h"
#include "playfield/interaction/interactable.h"
#include "playfield/vehicles/entity_level_model.h"
#include "shell/gui/view_registry.h"
#include "state/config/cell_parser.h"
#include "state/config/columns.h"
#include "state/offers/offer.h"
#include "state/offers/offer_provider.h"

#include <fstream>
#include <regex>
#include <set>

// A sheet fetched without one of its columns, or with the column's key left blank, charges and offers what the shipped
// sheets do: a price that it leaves out is never free, and a list of levels never empty.

namespace quayvale::economy {
namespace {

using state::Columns;
using testing::UnorderedElementsAreArray;

enum class Slip {
    /// The key in the first row is blank, and the cells below it are as shipped.
    Unnamed,
    /// The column is not in the sheet at all.
    LeftOut,
};

struct FetchedSheet {
    std::string sheet;
    Slip slip;
};

void PrintTo(const FetchedSheet& fetched, std::ostream* out) {
    *out << fetched.sheet << (fetched.slip == Slip::Unnamed ? " unnamed" : " left out");
}

/// Whether a shipped cell is a price ("SC400", "400SC", "SC5;HC1") or a level ("1:0").
bool IsPriceOrLevel(const std::string& cell) {
    static const std::regex form(R"(([A-Z]+\d+|\d+[A-Z]+)(;([A-Z]+\d+|\d+[A-Z]+))*|\d+:\d+)");
    return std::regex_match(cell, form);
}

class LeftOutColumns : public test::EconomyTest, public testing::WithParamInterface<FetchedSheet> {
protected:
    LeftOutColumns() {
        // A development build shows in the log what the sheets' readers report.
        options.mode = RunMode::Development;
        DropUnlockConditions();
    }

    /// Lays the shipped sheet in the data folder as the one fetched last, with each column whose first value is a price
    /// or a level slipped. Answers the keys of those columns.
    std::vector<std::string> Fetch(const FetchedSheet& fetched) const {
        Columns::Rows rows = test::ShippedSheet(fetched.sheet);
        std::vector<std::string> slipped;
        for (std::size_t column = rows[Columns::ParameterRowIndex].size(); column-- > 0;) {
            if (!IsPriceOrLevel(rows[Columns::ValueRowIndex].at(column))) {
                continue;
            }
            slipped.push_back(rows[Columns::ParameterRowIndex][column]);
            for (std::size_t row = 0; row < rows.size(); ++row) {
                if (fetched.slip == Slip::LeftOut && column < rows[row].size()) {
                    rows[row].erase(rows[row].begin() + static_cast<std::ptrdiff_t>(column));
                } else if (row == Columns::ParameterRowIndex) {
                    rows[row][column].clear();
                }
            }
        }
        std::filesystem::create_directories(dataFolder.Path() / "Config");
        std::ofstream(dataFolder.Path() / "Config" / fetched.sheet, std::ios::binary) << test::SheetText(rows);
        return slipped;
    }

    /// A new player's first location with its centre and station open: the price of everything on sale there, and
    /// the levels of everything that is upgraded.
    std::multiset<std::string> OnSale() {
        // A new player each time: the last game saves as it shuts down.
        application->Shutdown();
        std::filesystem::remove_all(dataFolder.Path() / "Profile");
        Boot();
        UnlockSegments();
        std::multiset<std::string> sale;
        auto& offers = World().Binder().GetInstance<state::IOfferProviderComposite>(state::MainOfferProviderComposite);
        for (const auto& offer : offers.AllRegistredOffers()) {
            if (offer->IsActual()) {
                sale.insert(offer->GetMetaInformation() + " for " + state::CellText(offer->RequiredCurrencies()));
            }
        }
        for (IUpgradableEntityView* view : Get<shell::IViewRegistry>().GetViews<IUpgradableEntityView>()) {
            if (const auto* entity = dynamic_cast<const IUpgradableEntity*>(view->Entity())) {
                sale.insert(fmt::format("{} with {} levels", entity->EntityId(), entity->LevelModel().MaxIndex() + 1));
            }
        }
        return sale;
    }
};

TEST_P(LeftOutColumns, ChargeAndOfferWhatTheShippedSheetsDoWithOneReportEach) {
    const std::multiset<std::string> shipped = OnSale();
    ASSERT_GT(shipped.size(), 10u);

    const std::vector<std::string> slipped = Fetch(GetParam());
    ASSERT_FALSE(slipped.empty());
    EXPECT_EQ(OnSale(), shipped);
    std::vector<std::string> reports;
    for (const std::string& key : slipped) {
        reports.push_back(
            fmt::format("Analytics: ConfigurationParser: {} has no column {}. The built-in column is used "
                        "instead.",
                        GetParam().sheet, key));
    }
    EXPECT_THAT(TakeErrors(), UnorderedElementsAreArray(reports));
}

INSTANTIATE_TEST_SUITE_P(, LeftOutColumns,
                         testing::Values(FetchedSheet{"Segment_Trucks_Config_CloverVale_0", Slip::Unnamed},
                                         FetchedSheet{"Segment_Trucks_Config_CloverVale_0", Slip::LeftOut},
                                         FetchedSheet{"Segment_LogisticsCentre_Config_CloverVale_0", Slip::Unnamed},
                                         FetchedSheet{"Segment_LogisticsCentre_Config_CloverVale_0", Slip::LeftOut},
                                         FetchedSheet{"Segment_Trains_Config_CloverVale_0", Slip::Unnamed},
                                         FetchedSheet{"Segment_Trains_Config_CloverVale_0", Slip::LeftOut}));

} // namespace
} // namespace quayvale::economy
