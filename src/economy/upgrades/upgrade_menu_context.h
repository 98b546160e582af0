#pragma once

#include "economy/upgrades/time_add_entry.h"
#include "economy/upgrades/upgradable_entity.h"
#include "playfield/vehicles/update_item_param.h"

namespace quayvale::economy {

/// The upgrade screen of one location, which shows one entity of a group at a time.
struct UpgradeMenuContext final : BindingContext {
    void SetAffordable(bool affordable) {
        constexpr float DimmedAlpha = 0.6f;
        IsAffordable = affordable;
        AffordableColor = Color::White().WithAlpha(affordable ? 1 : DimmedAlpha);
    }

    std::vector<Handle<IUpgradableEntity>> UpgradableEntities;
    /// Empty until the screen is first opened for an entity.
    Handle<IUpgradableEntity> UpgradableEntity;
    std::vector<playfield::UpdateItemParam> UpgradeStats;
    std::shared_ptr<state::IOffer> UpgradeOffer;

    Property<std::string> UpgradableTitleString{this, "UpgradableTitleString"};
    Property<bool> IsSwitcherShown{this, "IsSwitcherShown"};
    Property<bool> IsSwitcherActive{this, "IsSwitcherActive"};
    Property<int> PageCount{this, "PageCount"};
    /// -1 if the entity is not one of its group.
    Property<int> PageIndex{this, "PageIndex"};

    // The prices keep their values when there is nothing left to buy.
    Property<std::int64_t> FirstUpgradePrice{this, "FirstUpgradePrice"};
    Property<const Sprite*> FirstUpgradeSprite{this, "FirstUpgradeSprite"};
    Property<std::int64_t> SecondUpgradePrice{this, "SecondUpgradePrice"};
    Property<const Sprite*> SecondUpgradeSprite{this, "SecondUpgradeSprite"};
    Property<bool> IsTwoCurrencies{this, "IsTwoCurrencies"};
    Property<bool> IsAffordable{this, "IsAffordable"};
    Property<Color> AffordableColor{this, "AffordableColor"};

    Property<int> LevelTotal{this, "LevelTotal"};
    Property<bool> LevelMaxed{this, "LevelMaxed"};
    Property<int> MajorLevel{this, "MajorLevel"};
    Property<int> MinorLevel{this, "MinorLevel"};
    Property<std::string> MajorLevelString{this, "MajorLevelString"};
    Property<std::string> MinorLevelString{this, "MinorLevelString"};
    /// Within the major level: now, and after one more upgrade.
    Property<float> LevelProgressNormalized{this, "LevelProgressNormalized"};
    Property<float> BoostedLevelProgressNormalized{this, "BoostedLevelProgressNormalized"};

    Property<bool> IsCompanyStickerShown{this, "IsCompanyStickerShown"};
    Property<const Sprite*> CompanySticker{this, "CompanySticker"};
    /// The entity will earn reputation from a later level on.
    Property<bool> IsUnlockingReputation{this, "IsUnlockingReputation"};

    Property<bool> UsesRemainingTime{this, "UsesRemainingTime"};
    Property<float> RemainingTimeNormalized{this, "RemainingTimeNormalized"};
    Property<std::string> RemainingTimeString{this, "RemainingTimeString"};
    Collection<std::shared_ptr<TimeAddEntry>> TimerAdds{this, "TimerAdds"};

    /// Tells the view that the entity, or its level, has changed.
    Event<> UpdateStatsIndicator;

    Event<> CloseSelected;
    Event<> UpdateOnceSelected;
    Event<> NextEntitySelected;
    Event<> PreviousEntitySelected;
    Operation Close{this, "Close", CloseSelected};
    Operation UpdateOnce{this, "UpdateOnce", UpdateOnceSelected};
    Operation NextEntity{this, "NextEntity", NextEntitySelected};
    Operation PreviousEntity{this, "PreviousEntity", PreviousEntitySelected};
};

} // namespace quayvale::economy
