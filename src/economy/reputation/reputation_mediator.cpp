/*
 * Turns the companies' balances and the sheet of rewards into the contexts behind a location's
 * reputation screen and its overview popup. It fixes the location's range of thresholds, builds
 * the bars, cards and marks once, and from then on refreshes those same contexts in place. A
 * refresh follows a reward signal, the activation of the location or a request to open the screen.
 * Currency signals are not listened to, so between these moments the balances in the contexts may
 * lag behind the real ones.
 */
#include "economy/economy_screens.h"
#include "economy/reputation/reputation.h"
#include "economy/reputation/reputation_contexts.h"
#include "economy/reputation/reputation_screen.h"
#include "economy/rewards/reward_bundles.h"
#include "engine/core/log.h"
#include "framework/mvc/instance_provider.h"
#include "playfield/location/location_context_facade.h"
#include "playfield/location/location_signals.h"
#include "shell/gui/gui_parameters.h"
#include "shell/gui/popups.h"
#include "state/currency/currency_controller.h"
#include "state/localization/localized_text.h"
#include "state/offers/price_formatter.h"

namespace quayvale::economy {

namespace {

constexpr const char* ScreenPath = "MenuPrefabs/ReputationScreenMV";
constexpr const char* DescriptionPath = "PopupPrefabs/ReputationDescriptionPopupMV";
constexpr const char* OverviewPath = "PopupPrefabs/ReputationInfoScreenMV";
constexpr int OverviewSortingOrder = 20;

constexpr int FirstRewardDisplacement = 32;
constexpr int ElementHeight = 150;

/// How far down the bar a mark sits. The marks are evenly spaced, whatever their thresholds.
constexpr int MarkPosition(int index) {
    return FirstRewardDisplacement + index * ElementHeight;
}

/// Keeps a location's reputation screen, which shows only the rewards in that location's range of reputation.
class ReputationMediator final : public Injectable {
public:
    // The range must be known before the contexts are built, and the contexts must exist before a
    // listener refreshes or opens them. With an empty sheet nothing is built and no listener is
    // added, so a request to open the screen gets no answer from here.
    void PostConstruct() override {
        if (_sheet->RewardCount() == 0) {
            Log::Error("Reputation levels is not found in config!");
            return;
        }
        FindRange();
        Build();
        _rewardUnlocked->AddListener(this, &ReputationMediator::Refresh);
        _rewardCollected->AddListener(this, &ReputationMediator::Refresh);
        _openScreen->AddListener(this, &ReputationMediator::OpenScreen);
        _openDescription->AddListener(this, &ReputationMediator::OpenDescription);
        _locationActivated->AddListener(this, &ReputationMediator::WarmUp);
    }

private:
    void FindRange() {
        // The last row's threshold caps the range, whatever the location's own maximum says. A
        // location without a range in the sheet keeps this cap and a minimum of 0.
        _max = _sheet->ReputationForRewardValue.back();
        const int location = _location->LocationIndex();
        if (location >= std::ssize(_sheet->LocationReputationMin)) {
            Log::Error("Reward range for locations rewards is not assigned!");
            return;
        }
        _min = _sheet->LocationReputationMin[location];
        _max = std::min(_max, _sheet->LocationReputationMax[location]);
    }

    // Runs once, since a second run would add the companies again. Headings, bars and company
    // codes share one index, by which `Refresh` goes from a bar to its heading and its code.
    void Build() {
        // All bars are as long as that of the first row's company; a row that belongs to none is passed over.
        const std::vector<std::string>& owners = _sheet->ReputationForRewardCompany;
        const auto first = std::ranges::find_if(owners, [](const std::string& owner) { return !owner.empty(); });
        const int cardCount = first != owners.end() ? static_cast<int>(RewardsInRange(*first).size()) : 0;
        // The bar ends at its last mark: three cards make it 32 + 2 * 150 = 332 long. `AddCard`
        // divides by this length, so it has to be set before the loop below.
        _barLength = cardCount > 0 ? MarkPosition(cardCount - 1) : 0;

        for (int company = 0; company < std::ssize(_reputation->CompanyCode()); ++company) {
            const auto heading = std::make_shared<CompanyReputationContext>();
            heading->CompanyId = company;
            _screen->Companies.Add(heading);

            const auto bar = std::make_shared<ReputationProgressContext>();
            bar->CompanyId = company;
            bar->MaxReputation = _barLength;
            for (const int id : RewardsInRange(_reputation->CompanyCode()[company])) {
                AddCard(*bar, id);
            }
            _screen->CompanyProgress.Add(bar);
        }
        _screen->OpenInfoWindow.Subscribe(this, &ReputationMediator::OpenOverview);
        _screen->CloseSelected.Subscribe(this, &ReputationMediator::Close);
        Refresh();
    }

    std::vector<int> RewardsInRange(std::string_view company) const {
        std::vector<int> ids = _reputation->GetAllPossibleRewardsForCompanyReputation(company);
        // With a range from 100 to 500, a reward at 100 is left out and one at 500 is kept, so two
        // ranges that meet at a bound do not both show its reward.
        std::erase_if(ids, [&](int id) { return Threshold(id) <= _min || Threshold(id) > _max; });
        std::ranges::stable_sort(ids, {}, [&](int id) { return Threshold(id); });
        return ids;
    }

    void AddCard(ReputationProgressContext& bar, int id) {
        // An unknown bundle is logged, but its card is still made, and `FaceOfBundle` gives it a
        // default face.
        if (!HasBundle(*_rewards, _sheet->ReputationRewardType[id])) {
            Log::Error("Trying to display not existed reward bundle: {}", _sheet->ReputationRewardType[id]);
        }
        const auto card = std::make_shared<ReputationRewardContext>();
        card->RewardId = id;
        card->ReputationToUnlock = Threshold(id);
        card->IsComposite = _reputation->IsRewardComposite(id);
        // The count is read before the card is added, so it is the card's own index. On a bar of
        // 332 the first three cards get 32/332, 182/332 and 332/332, or about 0.10, 0.55 and 1.
        card->BarFillToActivate = ToFill(static_cast<float>(MarkPosition(bar.RewardsCollectionCompany.Count())));
        card->Collected.Subscribe(this, [this, id] { _reputation->CollectReward(id); });
        bar.RewardsCollectionCompany.Add(card);

        // A mark is added along with its card, because `Refresh` finds the two by one index.
        const auto mark = std::make_shared<ReputationMilestoneContext>();
        mark->CompanyId = bar.CompanyId();
        mark->ReputationNeeded = _prices->Format(Threshold(id));
        bar.MilestonesCollectionCompany.Add(mark);
    }

    void Refresh() {
        for (const auto& bar : _screen->CompanyProgress) {
            const std::string& company = _reputation->CompanyCode()[bar->CompanyId()];
            // Counted from the location's lower bound, so it is negative for a company that has
            // not reached the range yet.
            bar->ReputationCompany = Saturate<int>(static_cast<double>(Balance(company) - _min));
            bar->BarFill = BarFill(*bar, company);
            _screen->Companies[bar->CompanyId()]->ReputationRank = state::FormatLocalized(
                *_localization, "Reputation_System_Company_Rank", {_reputation->GetCompanyRank(company)});
            for (int index = 0; index < bar->RewardsCollectionCompany.Count(); ++index) {
                RefreshCard(*bar->RewardsCollectionCompany[index], *bar->MilestonesCollectionCompany[index]);
            }
        }
        RefreshOverview();
    }

    void RefreshCard(ReputationRewardContext& card, ReputationMilestoneContext& mark) const {
        const int id = card.RewardId();
        card.AlreadyCollected = _reputation->IsRewardReceived(id);
        card.Collectable = std::ranges::count(_reputation->AchievedUncollectedIds(), id) > 0;
        card.Achieved = card.AlreadyCollected() || card.Collectable();
        mark.Achieved = card.Achieved();

        const BundleFace face = FaceOfBundle(*_rewards, _sheet->ReputationRewardType[id], *_localization, *_prices);
        RewardThumbnailContext& thumbnail = *card.RewardThumbnail();
        thumbnail.RewardCode = face.RewardCode;
        thumbnail.RewardShortDescription = face.Label;
        thumbnail.Collected = card.AlreadyCollected();
        thumbnail.ThumbnailColor = card.AlreadyCollected() ? Color::Grey() : Color::White();
    }

    // As the marks are evenly spaced, the fill is interpolated between two neighbouring marks and
    // is not in proportion to the balance. Take thresholds of 100, 300 and 600, a lower bound of 0
    // and a bar of 332: a balance of 200 has passed one card and is halfway from 100 to 300, so it
    // lies at 0.5 * 150 + 32 = 107, a fill of about 0.32.
    float BarFill(const ReputationProgressContext& bar, std::string_view company) const {
        const std::int64_t balance = Balance(company);
        if (balance < _min) {
            return 0;
        }
        const std::optional<int> next = _reputation->TryToGetFirstUnachievedRewardId(company);
        if (balance >= _max || !next) {
            return 1;
        }
        const auto wayToNext = [&](std::int64_t from) {
            return InverseLerp(0, static_cast<float>(Threshold(*next) - from), static_cast<float>(balance - from));
        };
        const auto passed = static_cast<int>(std::ranges::count_if(
            bar.RewardsCollectionCompany, [&](const auto& card) { return card->ReputationToUnlock() <= balance; }));
        const std::optional<int> last = _reputation->LastAchievedRewardId(company);
        // Before the first card the way starts at the lower bound and spans 32, not 150: a balance
        // of 50 in the example above gives 16/332. The last achieved reward may lie below this
        // range, so it cannot serve as the start here.
        if (passed == 0 || !last) {
            return ToFill(wayToNext(_min) * FirstRewardDisplacement);
        }
        return ToFill(wayToNext(Threshold(*last)) * ElementHeight + static_cast<float>(MarkPosition(passed - 1)));
    }

    // The overview leaves the location's range aside: its goals and balances are the company's
    // whole ones. The three lists are filled in one loop, so an index means the same company in
    // each.
    void RefreshOverview() {
        std::vector<float> fills;
        std::vector<int> ranks;
        std::vector<std::string> texts;
        for (const std::string& company : _reputation->CompanyCode()) {
            fills.push_back(_reputation->GetProgressToNextReward(company));
            ranks.push_back(_reputation->GetCompanyRank(company));
            texts.push_back(
                fmt::format("<color=white>{}</color><color=#D8EFFD>/{}</color>", Balance(company), Goal(company)));
        }
        _overview->CompanyBarFill.Assign(std::move(fills));
        _overview->CompanyRank.Assign(std::move(ranks));
        _overview->CompanyProgressText.Assign(std::move(texts));
    }

    /// The next threshold or, when all are passed, the highest.
    std::int64_t Goal(std::string_view company) const {
        if (const std::optional<int> next = _reputation->TryToGetFirstUnachievedRewardId(company)) {
            return Threshold(*next);
        }
        std::int64_t highest = 0;
        for (const int id : _reputation->GetAllPossibleRewardsForCompanyReputation(company)) {
            highest = std::max(highest, Threshold(id));
        }
        return highest;
    }

    // A balance may have moved without a reward being unlocked or collected, which no listener
    // here would notice, so the contexts are brought up to date before the menu is requested.
    void OpenScreen() {
        Refresh();
        _createMenu->Dispatch(ScreenRequest());
    }

    // Serves both opening and warming up, so the lock is read afresh for either.
    shell::MenuRequest ScreenRequest() {
        _screen->FeatureLocked = !_reputation->IsFeatureUnlocked();
        return shell::MakeMenu<ReputationScreenMV>(_screen, ScreenPath);
    }

    void OpenDescription() { _createMenu->Dispatch(shell::MakeMenu<shell::DefaultMenuMV>(_screen, DescriptionPath)); }

    void OpenOverview() {
        RefreshOverview();
        _createPopup->Dispatch(shell::MakePopup<shell::PopupClosableMV>(_overview, OverviewPath, OverviewSortingOrder));
    }

    void Close() { _closeMenu->Dispatch(_screen); }

    void WarmUp() {
        Refresh();
        _preInitializeMenu->Dispatch(ScreenRequest(), _screen);
    }

    // A length of 0, left when the first row's company has no cards in range, gives an empty fill
    // instead of a division by zero.
    float ToFill(float position) const { return _barLength > 0 ? position / static_cast<float>(_barLength) : 0; }
    std::int64_t Threshold(int id) const { return _sheet->ReputationForRewardValue[id]; }
    std::int64_t Balance(std::string_view company) const { return _currencies->Balance(company); }

    Inject<IReputationConfiguration> _sheet{this};
    Inject<IRewardsConfiguration> _rewards{this};
    Inject<IReputationController> _reputation{this};
    Inject<state::ICurrencyController> _currencies{this};
    Inject<state::ILocalizationController> _localization{this};
    Inject<state::IPriceFormatter> _prices{this};
    Inject<playfield::ILocationContextFacade> _location{this};
    Inject<OpenReputationScreenSignal> _openScreen{this};
    Inject<OpenReputationDescriptionPopupSignal> _openDescription{this};
    Inject<shell::CreateMenuSignal> _createMenu{this};
    Inject<shell::CreatePopupSignal> _createPopup{this};
    Inject<shell::CloseMenuSignal> _closeMenu{this};
    Inject<shell::PreInitializeMenuSignal> _preInitializeMenu{this};
    Inject<NewReputationRewardUnlockedSignal> _rewardUnlocked{this};
    Inject<ReputationRewardCollectedSignal> _rewardCollected{this};
    Inject<playfield::LocationViewActivatedSignal> _locationActivated{this};

    // Made once and changed in place: the view keeps pointers to the contexts inside it and builds
    // itself from the first one it gets, so a replacement would not reach a screen already built.
    std::shared_ptr<ReputationScreenContext> _screen = std::make_shared<ReputationScreenContext>();
    std::shared_ptr<shell::PopupReputationOverviewContext> _overview =
        std::make_shared<shell::PopupReputationOverviewContext>();
    /// The range leaves out its lower bound.
    std::int64_t _min = 0;
    std::int64_t _max = 0;
    int _barLength = 0;
};

} // namespace

// The mediator works through its listeners, so it has to exist from launch and not from the moment
// somebody asks for it.
void BindReputationMediator(IInjectionBinder& binder) {
    binder.Bind<ReputationMediator>().ToSingleton().InstantiateOnLaunch();
}

} // namespace quayvale::economy
