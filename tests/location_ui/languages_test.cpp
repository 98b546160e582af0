/*
 * Walks one running game through a table of screens in one language after another and gathers the
 * texts that overflow or lack glyphs. Each row of the table pairs a name for the failure message
 * with a function that brings the screen up; the test calls it, lets some play time pass, reads
 * the texts and closes everything before the next row. The language is changed through the
 * settings screen itself, so the run depends on that menu's order as well.
 */
#include "cargo/rewards/special_cargo_booster_signals.h"
#include "economy/boosters/booster_sequence_signals.h"
#include "economy/idle_gains/idle_gains_signals.h"
#include "economy/objectives/objective_signals.h"
#include "economy/reputation/reputation_signals.h"
#include "economy/upgrades/upgrade_signals.h"
#include "engine/ui/ui_queries.h"
#include "location_ui/screen_test.h"
#include "playfield/segments/segment_query.h"
#include "playfield/vehicles/entity_level_model.h"
#include "playfield/vehicles/inbound_vehicle.h"
#include "state/localization/localization.h"
#include "state/model/enumerations.h"

namespace quayvale::location_ui {

namespace {

class Languages : public test::ScreenTest {
protected:
    // Presses on until no "Close" is left, so screens stacked on one another all go. It relies on
    // each press taking a screen away; a button that stayed would keep the loop running.
    void CloseEverything() const {
        while (Shows("Close")) {
            Press("Close");
        }
    }

    void NextLanguage() const {
        Press("Settings");
        Press("LanguageNext");
        CloseEverything();
    }

    /// What shows the screen that this signal opens.
    template <class S>
    std::function<void()> Sending() const {
        // The signal is looked up when the function is called, not when it is made, so building
        // the table of screens opens nothing.
        return [this] { Get<S>().Dispatch(); };
    }

    std::vector<std::string> TextsThatDoNotFit() const {
        std::vector<std::string> faults = OverflowingTexts();
        for (std::string& text : TextsWithMissingGlyphs()) {
            faults.push_back("missing glyphs in " + text);
        }
        return faults;
    }
};

/// Screens are looked at one by one, in each language in turn, as the settings menu offers them.
TEST_F(Languages, EveryScreenFitsItsTextsInEveryLanguage) {
    Boot();
    const std::vector<std::pair<std::string, std::function<void()>>> screens{
        {"the playfield", [] {}},
        {"settings", [this] { Press("Settings"); }},
        {"profit booster", [this] { Press("Boost"); }},
        {"world map", [this] { Press("WorldMap"); }},
        {"rainbow booster", Sending<economy::OpenRainbowBoosterMenuSignal>()},
        {"investor", Sending<economy::OpenInvestorOfferMenuSignal>()},
        {"gem sponsor", Sending<economy::OpenHcSponsorOfferMenuSignal>()},
        {"special cargo chance", Sending<cargo::OpenMarkedCargoChanceBoosterMenuSignal>()},
        {"special cargo value", Sending<cargo::OpenMarkedCargoValueMultiplierMenuSignal>()},
        {"objectives", Sending<economy::OpenObjectiveMenuSignal>()},
        {"reputation", Sending<economy::OpenReputationScreenSignal>()},
        {"reputation rules", Sending<economy::OpenReputationDescriptionPopupSignal>()},
        {"idle gains", Sending<economy::OpenIdleGainsPopupSignal>()},
        {"truck upgrade",
         [this] {
             // Taken by reference, because the signal is handed the address of the game's own
             // data, once alone and once in a list of one.
             auto& truck = Get<playfield::ISegmentQuery>().TruckVehicles().at(0)->UpgradableData();
             Get<economy::EntityGroupInteractedSignal>().Dispatch(&truck, {&truck});
         }},
        {"quit prompt", [this] { Player().Key(KeyCode::Escape); }},
    };

    // One value of the enumeration is not a language of the menu, so a full round takes TypeCount
    // - 1 presses. The index only counts those presses; the language's name is asked of the
    // controller.
    const int languages = static_cast<int>(state::Language::TypeCount) - 1;
    for (int language = 0; language < languages; ++language) {
        const std::string name(EnumName(Get<state::ILocalizationController>().Language()));
        for (const auto& [screen, show] : screens) {
            show();
            Player().Wait(0.6);
            EXPECT_THAT(TextsThatDoNotFit(), testing::IsEmpty()) << screen << " in " << name;
            CloseEverything();
        }
        NextLanguage();
    }
    // As many steps as there are languages must lead back to the start. A menu whose round was one
    // language shorter would end one step past English.
    EXPECT_EQ(Get<state::ILocalizationController>().Language(), state::Language::English);
}

} // namespace

} // namespace quayvale::location_ui
