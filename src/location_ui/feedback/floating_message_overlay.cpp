#include "location_ui/feedback/floating_message_overlay.h"

#include "engine/assets/registry.h"
#include "engine/platform/application.h"
#include "engine/platform/time.h"
#include "engine/ui/rect_transform.h"
#include "location_ui/feedback/payouts_keep_clear.h"
#include "location_ui/queries.h"

namespace quayvale::location_ui {

namespace {

const ComponentType<FloatingMessageOverlayMV> floatingMessageOverlayType;

constexpr Ticks Stagger = TicksPerSecond;
constexpr float SpotSize = 0.5f;

/// Pixels between messages that would cover each other, or a price.
constexpr float StackGap = 2;

Vec3 SpotOf(const Vec3& position) {
    return glm::trunc(position / SpotSize);
}

} // namespace

void FloatingMessageOverlayMV::Describe(Fields& fields) {
    fields.Required("message", _floatingMessagePrefab);
    fields.Required("cargoReceivedMessage", _floatingMessageCargoReceivedPrefab);
}

void FloatingMessageOverlayMV::ModelUpdate(float /*deltaTime*/) {
    const Ticks now = Time::UtcNow();
    for (auto index = std::ssize(_schedule) - 1; index >= 0; --index) {
        if (_schedule[index].scheduledTime > now) {
            continue;
        }
        const FloatingMessageInfo due = std::move(_schedule[index]);
        _schedule.erase(_schedule.begin() + index);
        if (due.currency.Value >= 1) {
            Show(*_floatingMessagePrefab, due, std::nullopt);
        }
    }
    std::erase_if(_activeMessages, [](const Handle<FloatingMessageViewComposite>& message) {
        if (message->ReadyForDestroy()) {
            message->Object().Destroy();
        }
        return message->ReadyForDestroy();
    });
}

void FloatingMessageOverlayMV::ScheduleCurrencyFloatinMessage(const state::Currency& currency,
                                                              const Vec3& worldPosition,
                                                              state::CurrencySourceContext source) {
    Ticks time = Time::UtcNow();
    for (const FloatingMessageInfo& pending : _schedule) {
        if (SpotOf(pending.worldPosition) == SpotOf(worldPosition)) {
            time = std::max(time, pending.scheduledTime + Stagger);
        }
    }
    _schedule.push_back({currency, worldPosition, source, time});
}

void FloatingMessageOverlayMV::SpawnCargoReceivedFloatingMessage(const state::Currency& currency,
                                                                 const Vec3& worldPosition,
                                                                 state::CurrencySourceContext source,
                                                                 const FloatingMessageProgressionRange& progression) {
    Show(*_floatingMessageCargoReceivedPrefab, {currency, worldPosition, source}, progression);
}

void FloatingMessageOverlayMV::Show(const Template& look, const FloatingMessageInfo& info,
                                    std::optional<FloatingMessageProgressionRange> progression) {
    const bool hasBoostedIcon = info.source == state::CurrencySourceContext::CargoSpecialTransferBoosted;
    auto& message = look.Instantiate<FloatingMessageViewComposite>(&Object());
    _activeMessages.emplace_back(&message);
    message.Initialize({.worldPosition = info.worldPosition,
                        .text = fmt::format("+{}", info.currency.Value),
                        .icon = _icons->LoadCurrencySprite(info.currency.Code, hasBoostedIcon),
                        .progression = progression},
                       info.source, state::FirstActiveBooster(*_boosters, state::BoosterType::SoftCurrency) != nullptr);
}

bool FloatingMessageOverlayMV::MakeRoom(FloatingMessageViewBase& shown, const std::vector<Rect>& taken, bool upwards) {
    const float lifted = shown.Lifted();
    // Each move takes it past one of the others for good, unless the edge of its band holds it back, so this many are
    // enough.
    for (std::size_t move = 0;; ++move) {
        const Rect place = shown.ScreenRect();
        const auto covered = std::ranges::find_if(taken, [&](const Rect& other) { return place.Overlaps(other); });
        if (covered == taken.end()) {
            return true;
        }
        if (move == taken.size()) {
            break;
        }
        shown.Lift(upwards ? covered->max.y - place.min.y + StackGap : covered->min.y - place.max.y - StackGap);
    }
    shown.Lift(lifted - shown.Lifted());
    return false;
}

void FloatingMessageOverlayMV::KeepClear() {
    // The HUD is drawn over the payouts. Stacked past its rows, a payout would be pushed far down the screen, and would
    // leap as they come and go; held within the band between them, it stays put and passes under none.
    const Rect safe = Application::Current().SafeArea();
    Rect band = safe;
    std::vector<Rect> taken;
    for (const PayoutsKeepClear* obstacle : _views->GetViews<PayoutsKeepClear>()) {
        const std::optional<Rect> shown = obstacle->ShownRect();
        if (!shown) {
            continue;
        }
        if (!obstacle->IsFrame()) {
            taken.push_back(*shown);
        } else if (shown->Centre().y > safe.Centre().y) {
            band.max.y = std::min(band.max.y, shown->min.y);
        } else {
            band.min.y = std::max(band.min.y, shown->max.y);
        }
    }
    for (const Handle<FloatingMessageViewComposite>& message : _activeMessages) {
        FloatingMessageViewBase* shown = message->ReadyForDestroy() ? nullptr : message->ShownView();
        if (shown == nullptr) {
            continue;
        }
        shown->KeepWithin(band);
        // A stack that would rise past the top of the band stands below what it would cover instead. Where the band
        // has no room either way, the payout waits unseen: it is read whole or not at all.
        const bool placed = MakeRoom(*shown, taken, true) || MakeRoom(*shown, taken, false);
        shown->Object().RequireComponent<RectTransform>().SetOpacity(placed ? 1 : 0);
        if (placed) {
            taken.push_back(shown->ScreenRect());
        }
    }
}

} // namespace quayvale::location_ui
