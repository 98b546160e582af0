#pragma once

#include <string_view>

namespace quayvale::inline engine {
class Sprite;
}

namespace quayvale::state {
struct UpgradeItemConfiguration;
}

namespace quayvale::shell {

/// Finds the pictures of currencies, entities, upgrade stats and lock conditions. A miss is reported and answered with
/// the first of its kind, so the answer is empty only if there is none at all. It searches, so ask once, not each
/// frame.
class IIconProvider {
public:
    virtual ~IIconProvider() = default;

    virtual const Sprite* LoadCurrencySprite(std::string_view currencyCode, bool boosted = false) = 0;
    virtual const Sprite* LoadEntitySprite(std::string_view entityId) = 0;
    virtual const state::UpgradeItemConfiguration* LoadItemSprite(std::string_view itemId) = 0;
    virtual const Sprite* LoadLockedItemSprite(std::string_view itemId) = 0;
};

} // namespace quayvale::shell
