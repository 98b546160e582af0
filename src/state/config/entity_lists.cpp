#include "state/config/entity_lists.h"

namespace quayvale::state {
namespace {

const AssetType<UpgradeItemConfigurationCollection> upgradeItemsType;
const AssetType<EntityPreviewConfigurationCollection> entityPreviewsType;
const AssetType<LockedItemConfigurationCollection> lockedItemsType;

std::string ReadLocalizationKey(Fields& fields, const std::string& id) {
    std::string key;
    fields("LocalizationKey", key);
    return key.empty() ? "Resource_" + id : key;
}

} // namespace

void UpgradeItemConfiguration::Describe(Fields& fields) {
    fields.Required("ItemId", ItemId);
    fields("Suffics", Suffics);
    fields("Sprite", Sprite);
    LocalizationKey = ReadLocalizationKey(fields, ItemId);
}

void EntityPreviewConfiguration::Describe(Fields& fields) {
    fields.Required("EntityId", EntityId);
    fields("Image", Image);
    LocalizationKey = ReadLocalizationKey(fields, EntityId);
}

void LockedItemConfiguration::Describe(Fields& fields) {
    fields.Required("ItemId", ItemId);
    fields("Sprite", Sprite);
    LocalizationKey = ReadLocalizationKey(fields, ItemId);
}

} // namespace quayvale::state
