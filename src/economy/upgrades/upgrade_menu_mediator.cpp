/*
 * Keeps a single UpgradeMenuContext and refills it whenever the shown entity or its level may have
 * changed. Open, ShowPage and Upgrade go through Fill and raise UpdateStatsIndicator after it, so
 * the view reads finished values. Purchases and menus are requested by signals that return no
 * result: the code after a purchase reads the entity again, and so shows the effect only if the
 * purchase is carried out within the dispatch.
 */
#include "economy/economy_screens.h"
#include "economy/reputation/companies.h"
#include "economy/reputation/reputation_contexts.h"
#include "economy/upgrades/upgrade_menu.h"
#include "economy/upgrades/upgrade_menu_context.h"
#include "economy/upgrades/upgrade_signals.h"
#include "framework/mvc/instance_provider.h"
#include "playfield/location/location_signals.h"
#include "playfield/vehicles/entity_level_model.h"
#include "shell/gui/gui_parameters.h"
#include "shell/gui/popups.h"
#include "shell/icons/icon_provider.h"
#include "shell/services/ads/ads_provider.h"
#include "state/config/level_index_collection.h"
#include "state/currency/currency_signals.h"
#include "state/localization/localization.h"
#include "state/localization/localized_text.h"
#include "state/offers/offer_signals.h"

#include <fmt/format.h>

namespace quayvale::economy {

namespace {

constexpr const char* UpgradeMenuPath = "MenuPrefabs/UpgradeScreenMV";
constexpr const char* ReputationUnlockedPopupPath = "PopupPrefabs/ReputationUnlockedPopupMV";

/// Opens the upgrade screen for what the player taps, pages through its group, and buys levels and operating time.
/// It asks for a purchase without looking at the price: one that cannot be paid is simply not made.
class UpgradeMenuMediator final : public Injectable {
public:
    void PostConstruct() override {
        _context->CloseSelected.Subscribe(this, [this] { _closeMenu->Dispatch(_context); });
        _context->UpdateOnceSelected.Subscribe(this, &UpgradeMenuMediator::Upgrade);
        _context->NextEntitySelected.Subscribe(this, [this] { ShowPage(_context->PageIndex() + 1); });
        // The index is -1 for an entity outside its group. Raised to 0 first, it asks for page -1,
        // which wraps to the last page; -2 would skip that one. Going forward needs no such care,
        // as -1 + 1 is the first page.
        _context->PreviousEntitySelected.Subscribe(this, [this] { ShowPage(std::max(_context->PageIndex(), 0) - 1); });
        _interacted->AddListener(this, &UpgradeMenuMediator::Open);
        // A change of money can alter nothing but the affordability, so the rest of the context is
        // left alone.
        _currencySettled->AddListener(this, &UpgradeMenuMediator::UpdateAffordability);
        _locationActivated->AddListener(this, &UpgradeMenuMediator::WarmUp);
        // Comes after the subscriptions above, so that the paging handlers of the mediator are
        // registered ahead of those the view adds when it receives this context.
        WarmUp();
    }

private:
    shell::MenuRequest Request() const { return shell::MakeMenu<UpgradeMenuMV>(_context, UpgradeMenuPath); }
    void WarmUp() { _preInitializeMenu->Dispatch(Request(), _context); }

    void Open(IUpgradableEntity* entity, const std::vector<IUpgradableEntity*>& group) {
        // The group has to be in place before Fill, because FillSwitcher looks up the entity in it
        // to find the page.
        _context->UpgradableEntities.assign(group.begin(), group.end());
        Fill(*entity);
        _createMenu->Dispatch(Request());
        // Raised after the menu is requested, so that a view which gets its context through that
        // request is already listening.
        _context->UpdateStatsIndicator.Raise();
    }

    /// Wraps round at both ends.
    void ShowPage(int page) {
        if (const int count = _context->PageCount(); count > 0) {
            // With 3 entities, page 3 becomes (3 + 3) % 3 = 0 and page -1 becomes (-1 + 3) % 3 =
            // 2. The count is added first because % keeps the sign of a negative left side, which
            // would give an invalid index.
            Fill(*_context->UpgradableEntities[(page + count) % count]);
            _context->UpdateStatsIndicator.Raise();
        }
    }

    void Upgrade() {
        // Without an offer there is nothing to buy, so the button is just dimmed and the view is
        // not told of a change.
        if (!_context->UpgradeOffer) {
            _context->SetAffordable(false);
            return;
        }
        Buy(_context->UpgradeOffer);
        // Still the value of the previous fill, since the purchase does not write to the context.
        // It must be read before Fill replaces it, or the popup could not tell that this very
        // upgrade has brought the sticker.
        const bool earnedReputation = _context->IsCompanyStickerShown();
        Fill(*_context->UpgradableEntity);
        if (_context->IsCompanyStickerShown() && !earnedReputation) {
            const auto news = std::make_shared<ReputationUnlockedContext>();
            news->CompanySticker = _context->CompanySticker();
            _createPopup->Dispatch(shell::MakePopup<shell::PopupClosableMV>(news, ReputationUnlockedPopupPath));
        }
        _context->UpdateStatsIndicator.Raise();
    }

    // An offer that is missing or no longer actual is dropped silently. Callers are not told and
    // refresh the context in either case.
    void Buy(const std::shared_ptr<state::IOffer>& offer) {
        if (offer && offer->IsActual()) {
            _purchase->Dispatch(offer);
        }
    }

    // The helpers below read the entity and its offer back from the context, so both are stored
    // before any of them runs.
    void Fill(IUpgradableEntity& entity) {
        _context->UpgradableEntity = &entity;
        _context->UpgradeOffer = entity.UpgradeOffer();
        // The text key is built from the id: an entity "Crane" takes its title from
        // "Crane_Upgrade".
        _context->UpgradableTitleString = _localization->GetText(entity.EntityId() + "_Upgrade");
        _context->UpgradeStats.assign(entity.UpgradeProperties().begin(), entity.UpgradeProperties().end());
        FillSwitcher();
        FillCompany(entity);
        // Has to precede FillPrice: the affordability depends on LevelMaxed, which would otherwise
        // still be that of the entity shown before.
        FillLevel(entity.LevelModel());
        FillPrice();
        FillTimeAdds();
    }

    void FillSwitcher() {
        const auto& group = _context->UpgradableEntities;
        const auto shown = std::ranges::find(group, _context->UpgradableEntity);
        _context->PageCount = static_cast<int>(group.size());
        _context->PageIndex = shown != group.end() ? static_cast<int>(shown - group.begin()) : -1;
        _context->IsSwitcherShown = group.size() > 1;
        // Locked entities count for showing the switcher but not for activating it: a group of 3
        // with one unlocked shows an inactive switcher.
        _context->IsSwitcherActive = std::ranges::count_if(group, &IUpgradableEntity::IsUnlocked) > 1;
    }

    void FillCompany(const IUpgradableEntity& entity) {
        _context->IsUnlockingReputation = entity.HasReputationActivation() && !entity.HasReachedReputationActivation();
        _context->IsCompanyStickerShown = entity.IsCompanyStickerShown();
        // The sprite is also needed ahead of time, to announce a reputation still to come. If
        // neither flag is set, the previous sprite stays in the context.
        if (_context->IsCompanyStickerShown() || _context->IsUnlockingReputation()) {
            _context->CompanySticker = _companyLooks->GetViewConfiguration(entity.CompanyType()).StickerSprite;
        }
    }

    void FillLevel(const playfield::EntityLevelModel& level) {
        const state::LevelIndexCollection& table = level.IndexCollection();
        // Minor levels count from 0, so the highest one plus 1 is the number of steps in this
        // major level. A table without levels counts as one step, which keeps the division below
        // defined.
        const int minorCount = table.HasLevels() ? table.GetMaxMinor(level.MajorLevel()) + 1 : 1;
        _context->LevelTotal = level.MaxIndex();
        _context->LevelMaxed = level.IsLevelMaxed();
        _context->MajorLevel = level.MajorLevel();
        _context->MinorLevel = level.MinorLevel();
        _context->LevelProgressNormalized = level.LevelProgressNormalized();
        // On minor level 3 of 10 steps this is 4 / 10 = 0.4. On the last one, 9, it is 1: the next
        // upgrade fills the bar.
        _context->BoostedLevelProgressNormalized =
            static_cast<float>(level.MinorLevel() + 1) / static_cast<float>(minorCount);
        // Major levels count from 0 in the model and from 1 on the screen. The minor level below
        // is shown as it is stored.
        _context->MajorLevelString =
            fmt::format("{} <#e0e01a>{}</color>", _localization->GetText("UI_Level_CamelCase"), level.MajorLevel() + 1);
        _context->MinorLevelString = level.IsLevelMaxed() ? _localization->GetText("Maxed")
                                                          : state::FormatLocalized(*_localization, "UI_Level_Minor",
                                                                                   {level.MinorLevel(), minorCount});
    }

    void FillPrice() {
        // Done before the early return, so that an entity without an offer gets a dimmed button
        // too.
        UpdateAffordability();
        if (!_context->UpgradeOffer) {
            return;
        }
        const std::vector<state::Currency>& price = _context->UpgradeOffer->RequiredCurrencies();
        // The view has room for two prices. With a single currency the second price and sprite
        // keep their old values, and this flag tells that they do not apply.
        _context->IsTwoCurrencies = price.size() == 2;
        if (!price.empty()) {
            _context->FirstUpgradePrice = price[0].Value;
            _context->FirstUpgradeSprite = _icons->LoadCurrencySprite(price[0].Code);
        }
        if (price.size() > 1) {
            _context->SecondUpgradePrice = price[1].Value;
            _context->SecondUpgradeSprite = _icons->LoadCurrencySprite(price[1].Code);
        }
    }

    void UpdateAffordability() {
        // Asks the entity for its present offer instead of relying on the stored one. Money may
        // settle before the screen was ever opened, when there is no entity yet.
        const auto offer = _context->UpgradableEntity ? _context->UpgradableEntity->UpgradeOffer() : nullptr;
        _context->SetAffordable(offer && !_context->LevelMaxed() && offer->IsAffordable());
    }

    /// The shown entity, if it runs on operating time.
    const ITimedUpgradableEntity* TimedEntity() const {
        const auto* crane = dynamic_cast<const ITimedUpgradableEntity*>(_context->UpgradableEntity.Get());
        // The type alone is not enough: an entity that can have operating time may not be using
        // it.
        return crane != nullptr && crane->IsUsingRemainingTime() ? crane : nullptr;
    }

    // Builds all rows anew at each fill. An entity without operating time gets an empty list,
    // which removes the rows of the one shown before.
    void FillTimeAdds() {
        std::vector<std::shared_ptr<TimeAddEntry>> rows;
        if (const ITimedUpgradableEntity* crane = TimedEntity()) {
            for (const auto& original : crane->TimeAddEntries()) {
                rows.push_back(CopyOf(*original));
            }
        }
        _context->UsesRemainingTime = TimedEntity() != nullptr;
        _context->TimerAdds.Assign(std::move(rows));
    }

    // The screen works on copies, so the subscription and the availability flag stay off the
    // entity's own entries. The offer itself is shared, as it is what gets bought.
    std::shared_ptr<TimeAddEntry> CopyOf(const TimeAddEntry& original) {
        auto row = std::make_shared<TimeAddEntry>();
        row->CostAmount = original.CostAmount();
        row->CostTypeValue = original.CostTypeValue();
        row->TimeAddedValue = original.TimeAddedValue();
        row->TimeAddedDesignationTag = original.TimeAddedDesignationTag();
        row->TimeAddOffer = original.TimeAddOffer;
        row->TimeAddSelected.Subscribe(this, &UpgradeMenuMediator::OnTimeAddSelected);
        return row;
    }

    void OnTimeAddSelected(const std::shared_ptr<TimeAddEntry>& row) {
        if (row->GetCostType() != CostType::Free) {
            BuyTime(*row);
            return;
        }
        // Holding the row by shared pointer keeps it alive if the list is refilled while the ad
        // runs. Its offer is read when the ad ends, so an offer put into the row meanwhile is the
        // one bought.
        const auto buyIfWatched = [this, row](shell::RVResult result) {
            if (result == shell::RVResult::Success) {
                BuyTime(*row);
            }
        };
        _ads->ShowRV(shell::RVContext::DoubleIdle, {this, buyIfWatched});
    }

    /// The crane makes new offers after every purchase, which the rows take over by their position.
    void BuyTime(const TimeAddEntry& row) {
        Buy(row.TimeAddOffer);
        if (const ITimedUpgradableEntity* crane = TimedEntity()) {
            const auto originals = crane->TimeAddEntries();
            // Just the offers are exchanged, so the rows on the screen stay the same objects. If
            // the two lists differ in length, rows without a counterpart keep the offer they had.
            for (int index = 0; index < _context->TimerAdds.Count() && index < std::ssize(originals); ++index) {
                _context->TimerAdds[index]->TimeAddOffer = originals[index]->TimeAddOffer;
            }
        }
        // Makes the view work out the remaining time and the availability of the rows with the new
        // offers. The level is untouched, so no Fill is needed.
        _context->UpdateStatsIndicator.Raise();
    }

    Inject<shell::IIconProvider> _icons{this};
    Inject<state::ILocalizationController> _localization{this};
    Inject<ICompanyViewConfigurationProvider> _companyLooks{this};
    Inject<shell::IAdsProvider> _ads{this};
    Inject<shell::CreatePopupSignal> _createPopup{this};
    Inject<shell::CreateMenuSignal> _createMenu{this};
    Inject<shell::CloseMenuSignal> _closeMenu{this};
    Inject<shell::PreInitializeMenuSignal> _preInitializeMenu{this};
    Inject<EntityGroupInteractedSignal> _interacted{this};
    Inject<state::PurchaseOfferSignal> _purchase{this};
    Inject<state::CurrencySettledSignal> _currencySettled{this};
    Inject<playfield::LocationViewActivatedSignal> _locationActivated{this};
    std::shared_ptr<UpgradeMenuContext> _context = std::make_shared<UpgradeMenuContext>();
};

} // namespace

void BindUpgradeMenuMediator(IInjectionBinder& binder) {
    // The class is local to this file, so no other code can ask for it by type. Creating it at
    // launch gets PostConstruct run, and before that it hears no tap.
    binder.Bind<UpgradeMenuMediator>().ToSingleton().InstantiateOnLaunch();
}

} // namespace quayvale::economy
