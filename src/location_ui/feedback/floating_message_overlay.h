#pragma once

#include "engine/assets/template.h"
#include "location_ui/feedback/floating_message_views.h"
#include "shell/gui/screens.h"
#include "shell/icons/icon_provider.h"
#include "state/boosters/booster_controller.h"
#include "state/model/currency.h"

namespace quayvale::location_ui {

/// Shows what is earned where it is earned. Payouts that wait for the same spot come a second apart, and one that would
/// cover a message still on screen, as neighbouring wagons paying at once would, is shown above it.
class FloatingMessageOverlayMV final : public shell::OverlayMV {
public:
    void Describe(Fields& fields) override;
    void ModelUpdate(float deltaTime) override;

    /// An amount below 1 takes its turn but is not shown.
    void ScheduleCurrencyFloatinMessage(const state::Currency& currency, const Vec3& worldPosition,
                                        state::CurrencySourceContext source);
    void SpawnCargoReceivedFloatingMessage(const state::Currency& currency, const Vec3& worldPosition,
                                           state::CurrencySourceContext source,
                                           const FloatingMessageProgressionRange& progression);

private:
    struct FloatingMessageInfo {
        state::Currency currency;
        Vec3 worldPosition{};
        state::CurrencySourceContext source{};
        Ticks scheduledTime = 0;
    };

    void Show(const Template& look, const FloatingMessageInfo& info,
              std::optional<FloatingMessageProgressionRange> progression);
    void MakeRoomFor(FloatingMessageViewComposite& newcomer);

    Inject<shell::IIconProvider> _icons{this};
    Inject<state::IBoosterController> _boosters{this};
    const Template* _floatingMessagePrefab = nullptr;
    const Template* _floatingMessageCargoReceivedPrefab = nullptr;
    std::vector<FloatingMessageInfo> _schedule;
    std::vector<Handle<FloatingMessageViewComposite>> _activeMessages;
};

} // namespace quayvale::location_ui
