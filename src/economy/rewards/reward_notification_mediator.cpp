/*
 * Answers a request to announce a bundle with a self-closing popup. Open first checks that this
 * location should answer, then fills a new context with a headline chosen by the reward's source
 * and a body that Content builds row by row through Line, and dispatches it. Nothing is paid here:
 * the payable rows and the idle income rate are read when the request arrives, so the text matches
 * the payment only if neither has changed in between.
 */
#include "cargo/drones/drone_inventory_configuration.h"
#include "economy/economy_screens.h"
#include "economy/reputation/companies.h"
#include "economy/rewards/reward_bundles.h"
#include "economy/rewards/reward_notification_context.h"
#include "economy/rewards/reward_signals.h"
#include "engine/platform/application.h"
#include "framework/mvc/instance_provider.h"
#include "playfield/location/location_context_facade.h"
#include "shell/gui/gui_controllers.h"
#include "shell/gui/gui_parameters.h"
#include "shell/gui/popups.h"
#include "shell/services/analytics/analytics.h"
#include "state/config/rows.h"
#include "state/localization/localization.h"
#include "state/localization/localized_text.h"

#include <fmt/ranges.h>

namespace quayvale::economy {

namespace {

constexpr const char* NotificationPath = "PopupPrefabs/RewardNotificationPopupMV";

/// Never with an exponent.
std::string AmountWithIcon(float amount, std::string_view code, const NumberCulture& numbers) {
    // A whole amount is printed in full without the culture's formatting: 1500 with code SC gives
    // "1500 <sprite name=SC>". An amount such as 2.5 goes through FormatNumber, which knows the
    // culture.
    const bool isWhole = amount == std::trunc(amount);
    const std::string shown = isWhole ? fmt::format("{:.0f}", amount) : FormatNumber(amount, {}, numbers);
    return fmt::format("{} <sprite name={}>", shown, code);
}

/// Tells the player what a bundle held. Every location hears the request, and the one on screen answers it.
class RewardNotificationMediator final : public Injectable {
public:
    void PostConstruct() override { _show->AddListener(this, &RewardNotificationMediator::Open); }

private:
    void Open(const RewardNotificationParameters& reward) {
        // A request that fails this check is dropped, not queued, so a location that becomes
        // active later does not show it.
        if (!_location->IsActive() ||
            Application::Current().Preferences().GetString("ForceReputationRewardSkip") == "True") {
            return;
        }
        const auto context = std::make_shared<RewardNotificationContext>();
        // Without a headline, message and source keep their defaults, but the popup still opens
        // with its content.
        if (const std::optional<std::string> headline = Headline(reward)) {
            const bool namesCompany = reward.Source == RewardSource::ReputationWithCompany;
            context->RewardsMessage = *headline;
            // The dereference relies on the headline: a missing index reaches CompanyHeadline as
            // -1, which must find no company name and so give no headline.
            context->RewardSource =
                EnumName(reward.Source) + (namesCompany ? std::to_string(*reward.CompanyIndex) : "");
        }
        context->RewardContent = Content(reward.BundleId);
        const shell::PopupRequest notice = shell::MakePrompt<shell::PopupSelfClosingMV>(context, NotificationPath);
        // The rewards that all companies bring together come from play, not from a tap on the screen that is open:
        // told over that screen, the notice would cover what the player is looking at there, so it waits for it to
        // close.
        if (reward.Source == RewardSource::AllCompanies) {
            // The condition is set before the dispatch and may be asked after Open has returned,
            // so it captures the menu controller rather than a local.
            notice->HoldWhile([menus = _menus.Get()] { return menus->HasActiveMenu(); });
        }
        _createPopup->Dispatch(notice);
    }

    std::optional<std::string> Headline(const RewardNotificationParameters& reward) const {
        switch (reward.Source) {
        case RewardSource::ReputationWithCompany: return CompanyHeadline(reward.CompanyIndex.value_or(-1));
        case RewardSource::AdIncentive: return _localization->GetText("Ad_Incentive_Reward_Message");
        case RewardSource::AllCompanies: return _localization->GetText("Reputation_Reward_All_Companies_Message");
        case RewardSource::HcSponsor: return _localization->GetText("Hc_Sponsor_Reward_Message");
        case RewardSource::Objective: return _localization->GetText("Reputation_Reward_ObjectiveCompletion");
        default: return std::nullopt;
        }
    }

    std::optional<std::string> CompanyHeadline(int company) const {
        const std::optional<std::string> nameKey = state::CellAt(_companies->CompanyNameLocaKey, company);
        if (!nameKey) {
            return std::nullopt;
        }
        return state::FormatLocalized(*_localization, "Reputation_System_Reward_Notification_Header",
                                      {_localization->GetText(*nameKey)});
    }

    std::string Content(std::string_view bundle) const {
        std::vector<std::string> lines;
        for (const int row : PayableRows(*_rewards, bundle, *_reputation)) {
            // Each row has its own try block, so a text whose placeholders don't fit costs only
            // its own line and the other rewards are still listed.
            try {
                if (const std::optional<std::string> line = Line(row)) {
                    lines.push_back(*line);
                }
            } catch (const FormatException&) {
                _errors->LogError(
                    fmt::format("RewardNotificationMediator: Failed to construct string for reward {}.", row));
            }
        }
        return fmt::format("{}", fmt::join(lines, "\n"));
    }

    /// Nothing for a row that the sheet does not describe.
    std::optional<std::string> Line(int row) const {
        const std::optional<std::string> type = state::CellAt(_rewards->RewardDescriptionType, row);
        if (!type) {
            return std::nullopt;
        }
        // Code and amount are indexed without a check, so the row must come from PayableRows. The
        // description columns may be blank or shorter, which is why they go through CellAt.
        const std::string& code = _rewards->RewardCode[row];
        const float amount = _rewards->RewardAmount[row];
        // A numeric cell is read as the enum's value, so "3" means ValueAndIcon. Unreadable cells
        // become None and, like LocaKey and numbers outside the enum, reach the default case,
        // where the cell's own text is the key.
        switch (ParseFormatType<RewardMessageFormatType>(*type).value_or(RewardMessageFormatType::None)) {
        case RewardMessageFormatType::RewardAmount: {
            const std::optional<std::string> key = state::CellAt(_rewards->RewardDescriptionLocaKey, row);
            return key ? std::optional(FormatText(_localization->GetText(*key), {amount}, _localization->Numbers()))
                       : std::nullopt;
        }
        case RewardMessageFormatType::IdleTime:
            // The amount is in minutes: 30 at 40 coins per minute is shown as 1200. The rate comes
            // from the same function that the payment uses, so both must keep using it to agree.
            return AmountWithIcon(amount * static_cast<float>(RewardedCoinsPerMinute(*_idleGains)), code,
                                  _localization->Numbers());
        case RewardMessageFormatType::ValueAndIcon: return AmountWithIcon(amount, code, _localization->Numbers());
        case RewardMessageFormatType::Drone: return _localization->GetText(_drones->GetName(code));
        default: return _localization->GetText(*type);
        }
    }

    Inject<state::ILocalizationController> _localization{this};
    Inject<IRewardsConfiguration> _rewards{this};
    Inject<cargo::IDroneInventoryConfiguration> _drones{this};
    Inject<ICompanyConfigurationCollection> _companies{this};
    Inject<ShowRewardNotificationSignal> _show{this};
    Inject<shell::CreatePopupSignal> _createPopup{this};
    Inject<shell::IMenuGuiController> _menus{this};
    Inject<playfield::ILocationContextFacade> _location{this};
    Inject<IIdleGainsController> _idleGains{this};
    Inject<IReputationController> _reputation{this};
    Inject<shell::IAnalyticsErrorConsumer> _errors{this};
};

} // namespace

// No other file can name the mediator to ask for it, so it is created at launch; otherwise
// PostConstruct would not run and requests would go unheard.
void BindRewardNotificationMediator(IInjectionBinder& binder) {
    binder.Bind<RewardNotificationMediator>().ToSingleton().InstantiateOnLaunch();
}

} // namespace quayvale::economy
