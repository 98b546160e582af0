#pragma once

#include "engine/assets/template.h"
#include "location_ui/feedback/floating_message_views.h"
#include "shell/gui/screens.h"
#include "shell/gui/view_registry.h"
#include "shell/icons/icon_provider.h"
#include "shell/widgets/placement.h"
#include "state/boosters/booster_controller.h"
#include "state/model/currency.h"

namespace quayvale::location_ui {

/// Shows what is earned where it is earned. Payouts that wait for the same spot come a second apart. Every message on
/// screen keeps within the band that the HUD leaves free, and clear of what a player must read or tap, such as
/// prices, markers, gauges, the guide and amounts of reputation, and of the messages that came before it, standing
/// above what it would cover, or below it where the band ends: as neighbouring wagons paying at once would, and as a
/// payout that rises into another does. It is shown only while the point that pays it is on screen.
class FloatingMessageOverlayMV final : public shell::OverlayMV {
public:
    void Describe(Fields& fields) override;
    void OnWrapped() override;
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

    void OnBeforeDraw() override { PlacePayouts(); }

    /// A message on screen, the look that it was built from, and the amount that it shows.
    struct Active {
        Handle<FloatingMessageViewComposite> message;
        const Template* look = nullptr;
        std::int64_t amount = 0;
    };
    /// A message whose time is up, kept unseen to be shown again.
    using RestingMessage = Active;

    void Show(const Template& look, const FloatingMessageInfo& info,
              std::optional<FloatingMessageProgressionRange> progression);
    /// One that rests, one that showed the same before if one did, else a new one.
    FloatingMessageViewComposite& Take(const Template& look, std::int64_t amount, const FloatingMessage& shown,
                                       state::CurrencySourceContext source, bool isBoosted);
    void Rest(const Active& message);
    /// Moves each payout on screen off what it keeps clear of, or hides it.
    void PlacePayouts();

    Inject<shell::IIconProvider> _icons{this};
    Inject<state::IBoosterController> _boosters{this};
    Inject<playfield::ICameraTransformationProvider> _camera{this};
    const Template* _floatingMessagePrefab = nullptr;
    const Template* _floatingMessageCargoReceivedPrefab = nullptr;
    std::vector<FloatingMessageInfo> _schedule;
    std::vector<Active> _activeMessages;
    std::vector<RestingMessage> _resting;
    /// The icon that the last payout showed. Payouts come in runs of one currency, whose icon is found among them all.
    struct Icon {
        std::string code;
        bool isBoosted = false;
        const Sprite* sprite = nullptr;
    };
    Icon _icon;
};

} // namespace quayvale::location_ui
