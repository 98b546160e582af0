/*
 * Answers icon requests by searching lists that are loaded whole. Entity, upgrade and lock lookups
 * go through FindEntry on configuration lists that PostConstruct loads, so before it has run they
 * find nothing. Currency lookups take a longer path: the code leads to a currency configuration,
 * its icon id to a sprite name, and that name to one of the sprites loaded at the first request.
 * On a miss both paths log an error and fall back to the first element they hold.
 */
#include "shell/icons/icon_provider.h"

#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "engine/core/log.h"
#include "shell/icons/icon_provider_composition.h"
#include "shell/services/analytics/analytics.h"
#include "state/config/entity_lists.h"
#include "state/currency/currency_controller.h"

namespace quayvale::shell {
namespace {

constexpr std::string_view CurrencyIconsPath = "GUI/Icons";
constexpr std::string_view EntityPreviewConfigurationCollectionPath = "Playfield/Entities/EntityPreviewConfiguration";
constexpr std::string_view UpgradeItemConfigurationCollectionPath = "Playfield/Entities/UpgradeItemConfiguration";
constexpr std::string_view LockedItemsConfigurationCollectionPath = "Playfield/Entities/LockedItemConfiguration";
constexpr const char* CurrencyIconNamePrefix = "Icon_";

// Compares the member that `key` points to and takes the first match, so a later entry with the
// same id is never returned. The result points into the list and lives no longer than the list
// does. `what` and `kind` only word the error.
template <class Entry>
const Entry* FindEntry(const state::EntityList<Entry>* list, std::string Entry::*key, std::string_view id,
                       std::string_view what, std::string_view kind) {
    // A null list counts as an empty one, which ends in the error and a null result.
    const auto entries = list != nullptr ? std::span(list->Configurations) : std::span<const Entry>();
    if (const auto found = std::ranges::find(entries, id, key); found != entries.end()) {
        return &*found;
    }
    Log::Error("IconProvider: Can't find {} with {} {} id, load first as default", what, id, kind);
    return entries.empty() ? nullptr : &entries.front();
}

class IconProvider final : public IIconProvider, public Injectable {
public:
    /// The lists are read with the game's other files, and not as the first upgrade card opens.
    void PostConstruct() override {
        _previews = Resources::Load<state::EntityList<state::EntityPreviewConfiguration>>(
            EntityPreviewConfigurationCollectionPath);
        _stats =
            Resources::Load<state::EntityList<state::UpgradeItemConfiguration>>(UpgradeItemConfigurationCollectionPath);
        _locks =
            Resources::Load<state::EntityList<state::LockedItemConfiguration>>(LockedItemsConfigurationCollectionPath);
    }

    const Sprite* LoadCurrencySprite(std::string_view currencyCode, bool boosted) override {
        // Loaded at the first request and then kept. If the path yields nothing the vector stays
        // empty, and the next request loads again.
        if (_currencySprites.empty()) {
            _currencySprites = Resources::LoadSprites(CurrencyIconsPath);
        }
        // Upper case first, so "usd" and "USD" ask for the same currency.
        const Sprite* sprite = FindCurrencySprite(ToUpperAscii(currencyCode), boosted);
        // The first sprite stands in for a miss. An empty vector has no valid `front()`, so in
        // that case the null is passed on.
        return sprite != nullptr || _currencySprites.empty() ? sprite : _currencySprites.front();
    }

    const Sprite* LoadEntitySprite(std::string_view entityId) override {
        const auto* entry =
            FindEntry(_previews, &state::EntityPreviewConfiguration::EntityId, entityId, "sprite", "entity");
        return entry != nullptr ? entry->Image : nullptr;
    }

    const state::UpgradeItemConfiguration* LoadItemSprite(std::string_view itemId) override {
        return FindEntry(_stats, &state::UpgradeItemConfiguration::ItemId, itemId, "configuration", "item");
    }

    const Sprite* LoadLockedItemSprite(std::string_view itemId) override {
        const auto* entry =
            FindEntry(_locks, &state::LockedItemConfiguration::ItemId, itemId, "sprite", "locked entity");
        return entry != nullptr ? entry->Sprite : nullptr;
    }

private:
    // Reports each kind of miss itself and returns null, which leaves the choice of a default to
    // LoadCurrencySprite.
    const Sprite* FindCurrencySprite(const std::string& code, bool boosted) const {
        if (Trim(code).empty()) {
            _errors->LogError("Currency Code can't be NullOrWhiteSpace. Default sprite was loaded.");
            return nullptr;
        }
        const state::CurrencyConfiguration* currency = _currencies->GetCurrencyConfig(code);
        if (currency == nullptr) {
            _errors->LogError("IconProvider: Unable to provide icon for currency code " + code);
            return nullptr;
        }
        // A missing boosted icon is reported before the plain one is tried, so one request can log
        // two errors.
        const Sprite* sprite = boosted ? FindIcon(currency->CurrencyIconIdBoosted, code, "boosted sprite") : nullptr;
        return sprite != nullptr ? sprite : FindIcon(currency->CurrencyIconId, code, "sprite");
    }

    const Sprite* FindIcon(const std::string& iconId, const std::string& code, std::string_view what) const {
        // An icon id of "Coin" is searched as "Icon_Coin", and the name must match exactly, case
        // included.
        const std::string name = CurrencyIconNamePrefix + iconId;
        if (const auto found = std::ranges::find(_currencySprites, name, &Sprite::Name);
            found != _currencySprites.end()) {
            return *found;
        }
        _errors->LogError(
            fmt::format("IconProvider: Can't find {} with {} name for {} code. Default was loaded.", what, name, code));
        return nullptr;
    }

    Inject<IAnalyticsErrorConsumer> _errors{this};
    Inject<state::ICurrencyController> _currencies{this};
    std::vector<const Sprite*> _currencySprites;
    const state::EntityList<state::EntityPreviewConfiguration>* _previews = nullptr;
    const state::EntityList<state::UpgradeItemConfiguration>* _stats = nullptr;
    const state::EntityList<state::LockedItemConfiguration>* _locks = nullptr;
};

} // namespace

void IconProviderComposition::Compose() {
    Bind<IIconProvider>().To<IconProvider>().CrossContext();
}

} // namespace quayvale::shell
