#pragma once

#include "engine/assets/registry.h"

// The authored lists of pictures under "Playfield/Entities". An entry without a text key gets "Resource_" and its id.

namespace quayvale::state {

/// A stat of the upgrade cards.
struct UpgradeItemConfiguration {
    void Describe(Fields& fields);

    std::string ItemId;
    /// The text key of the unit that follows the value.
    std::string Suffics;
    const engine::Sprite* Sprite = nullptr;
    std::string LocalizationKey;
};

struct EntityPreviewConfiguration {
    void Describe(Fields& fields);

    std::string EntityId;
    const Sprite* Image = nullptr;
    std::string LocalizationKey;
};

/// Something that a padlock counts. Its id is that of the requirement.
struct LockedItemConfiguration {
    void Describe(Fields& fields);

    std::string ItemId;
    const engine::Sprite* Sprite = nullptr;
    std::string LocalizationKey;
};

template <class Entry>
struct EntityList : Asset {
    void Describe(Fields& fields) override { fields("Configurations", Configurations); }

    std::vector<Entry> Configurations;
};

struct UpgradeItemConfigurationCollection final : EntityList<UpgradeItemConfiguration> {};
struct EntityPreviewConfigurationCollection final : EntityList<EntityPreviewConfiguration> {};
struct LockedItemConfigurationCollection final : EntityList<LockedItemConfiguration> {};

} // namespace quayvale::state
