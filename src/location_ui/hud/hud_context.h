#pragma once

#include "cargo/issues/cargo_issue_button_context.h"
#include "economy/reputation/reputation_gain_context.h"
#include "engine/assets/sprite.h"

namespace quayvale::location_ui {

/// One company's gauge.
struct HudCompanyContext final : BindingContext {
    Property<float> ReputationProgressNextReward{this, "ReputationProgressNextReward"};
    Property<engine::Color> Color{this, "Color"};
    Property<const Sprite*> Emblem{this, "Emblem"};
};

/// What the HUD shows, and what its buttons ask for.
struct HudContext final : BindingContext {
    using GainNotice = std::shared_ptr<economy::ReputationGainNotificationContext>;
    using IssueButtons = Collection<std::shared_ptr<cargo::CargoIssueButtonContext>>;

    /// Shows a gain in the notice readied ahead, or else in a new one. A notice leaves by itself once its effect has
    /// played.
    void AddReputationGain(std::int64_t amount, Color color) {
        GainNotice notice = std::exchange(_readyGain, nullptr);
        const bool isNew = notice == nullptr;
        if (isNew) {
            notice = NewGain();
        }
        notice->GainAmount = amount;
        notice->GainColor = color;
        notice->IsShown = true;
        if (isNew) {
            ReputationGains.Add(notice);
        }
    }

    Property<bool> IsReputationWarningShown{this, "IsReputationWarningShown"};
    Property<std::int64_t> IdleCurrencyStock{this, "IdleCurrencyStock"};
    Property<std::string> IdleCurrencyStockString{this, "IdleCurrencyStockString"};
    Property<std::int64_t> SoftCurrencyStock{this, "SoftCurrencyStock"};
    Property<std::int64_t> HardCurrencyStock{this, "HardCurrencyStock"};
    Property<bool> BoostSoftCurrencyIsActive{this, "BoostSoftCurrencyIsActive"};
    Property<double> BoostSoftCurrencyValue{this, "BoostSoftCurrencyValue"};
    Property<std::string> BoostSoftCurrencyValueString{this, "BoostSoftCurrencyValueString"};
    Property<bool> BoostHardCurrencyIsActive{this, "BoostHardCurrencyIsActive"};
    Property<double> BoostHardCurrencyValue{this, "BoostHardCurrencyValue"};
    Property<std::string> BoostHardCurrencyValueString{this, "BoostHardCurrencyValueString"};
    Property<const Sprite*> SoftCurrencySprite{this, "SoftCurrencySprite"};
    Property<const Sprite*> HardCurrencySprite{this, "HardCurrencySprite"};
    Property<bool> ReputationGainsIsActive{this, "ReputationGainsIsActive"};
    Property<bool> HcSponsorActive{this, "HcSponsorActive"};
    Property<bool> IsRainbowBoosterOffered{this, "IsRainbowBoosterOffered"};
    Property<IssueButtons*> CargoIssueButtonContexts{this, "CargoIssueButtonContexts"};
    Collection<GainNotice> ReputationGains{this, "ReputationGains"};
    Collection<std::shared_ptr<HudCompanyContext>> Companies{this, "Companies"};
    Property<bool> IsObjectiveMenuButtonShown{this, "IsObjectiveMenuButtonShown"};
    Property<bool> IsObjectiveMenuWarningShown{this, "IsObjectiveMenuWarningShown"};

    Event<> ExitSelected;
    Event<> OpenDevelopmentMenuSelected;
    Event<> OpenSettingsSelected;
    Event<> OpenBoostMenuSelected;
    Event<> OpenWorldMapSelected;
    Event<> OpenReputationDescriptionSelected;
    Event<> OpenReputationScreenSelected;
    Event<> OpenRainbowBoosterMenuSelected;
    Event<> OpenObjectiveMenuSelected;
    Event<> OpenHcSponsorMenuSelected;
    /// Carries whether a video doubled the gains.
    Event<bool> IdleCashGained;

    Operation Exit{this, "Exit", ExitSelected};
    Operation OpenDevelopmentMenu{this, "OpenDevelopmentMenu", OpenDevelopmentMenuSelected};
    Operation OpenSettingsMenu{this, "OpenSettingsMenu", OpenSettingsSelected};
    Operation OpenBoostMenu{this, "OpenBoostMenu", OpenBoostMenuSelected};
    Operation OpenWorldMap{this, "OpenWorldMap", OpenWorldMapSelected};
    Operation OpenReputationDescription{this, "OpenReputationDescription", OpenReputationDescriptionSelected};
    Operation OpenReputationScreen{this, "OpenReputationScreen", OpenReputationScreenSelected};
    Operation OpenRainbowBoosterMenu{this, "OpenRainbowBoosterMenu", OpenRainbowBoosterMenuSelected};
    Operation OpenObjectiveMenu{this, "OpenObjectiveMenu", OpenObjectiveMenuSelected};
    Operation OpenHcSponsorMenu{this, "OpenHcSponsorMenu", OpenHcSponsorMenuSelected};

private:
    /// Builds and binds the next notice's view ahead, switched off, unless one is ready: the last of the list, where a
    /// new notice would stand.
    void ReadyReputationGain() {
        if (_readyGain == nullptr) {
            _readyGain = NewGain();
            ReputationGains.Add(_readyGain);
        }
    }

    GainNotice NewGain() {
        auto notice = std::make_shared<economy::ReputationGainNotificationContext>();
        notice->FinishedEvent.Subscribe(this, [this](const GainNotice& finished) {
            ReputationGains.Remove(finished);
            // Alone, the notice that left had the pool build another copy of its view long since, and the list lays
            // out anew now all the same. While another plays, the pool may still be building the copy that one took,
            // and would build the rest of it at once: the next is readied when the last one leaves.
            if (ReputationGains.IsEmpty()) {
                ReadyReputationGain();
            }
        });
        return notice;
    }

    GainNotice _readyGain;
};

} // namespace quayvale::location_ui
