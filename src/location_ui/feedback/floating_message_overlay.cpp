#include "location_ui/feedback/floating_message_overlay.h"

#include "engine/assets/registry.h"
#include "engine/platform/application.h"
#include "engine/platform/time.h"
#include "engine/ui/rect_transform.h"
#include "location_ui/queries.h"
#include "shell/widgets/placement.h"

namespace quayvale::location_ui {

namespace {

const ComponentType<FloatingMessageOverlayMV> floatingMessageOverlayType;

constexpr Ticks Stagger = TicksPerSecond;
constexpr float SpotSize = 0.5f;

/// Pixels between messages that would cover each other, or a price.
constexpr float StackGap = 2;

/// Payouts built ahead of the first: as many as neighbouring wagons paying at once, and a train or two taking cargo.
constexpr int PayoutsBuiltAhead = 4;
constexpr int CargoReceivedBuiltAhead = 2;
/// Room for as many messages as a busy location shows at once, so that the lists of them grow in no frame of play.
constexpr std::size_t MostAtOnce = 32;

Vec3 SpotOf(const Vec3& position) {
    return glm::trunc(position / SpotSize);
}

} // namespace

void FloatingMessageOverlayMV::Describe(Fields& fields) {
    fields.Required("message", _floatingMessagePrefab);
    fields.Required("cargoReceivedMessage", _floatingMessageCargoReceivedPrefab);
}

// The first payouts come while the player plays, several in one frame: they are built ahead, a little in each frame,
// rather than in the frame that shows them, and so is the copy that serves when all those resting are on screen.
void FloatingMessageOverlayMV::OnWrapped() {
    OverlayMV::OnWrapped();
    _activeMessages.reserve(MostAtOnce);
    _resting.reserve(MostAtOnce);
    _floatingMessagePrefab->Prepare(PayoutsBuiltAhead);
    _floatingMessageCargoReceivedPrefab->Prepare(CargoReceivedBuiltAhead);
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
    std::erase_if(_activeMessages, [this](const Active& active) {
        if (active.message->ReadyForDestroy()) {
            Rest(active);
            return true;
        }
        return false;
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
    if (_icon.sprite == nullptr || _icon.code != info.currency.Code || _icon.isBoosted != hasBoostedIcon) {
        _icon = {info.currency.Code, hasBoostedIcon, _icons->LoadCurrencySprite(info.currency.Code, hasBoostedIcon)};
    }
    const FloatingMessage shown{.worldPosition = info.worldPosition,
                                .text = fmt::format("+{}", info.currency.Value),
                                .icon = _icon.sprite,
                                .progression = progression};
    const bool isBoosted = state::FirstActiveBooster(*_boosters, state::BoosterType::SoftCurrency) != nullptr;
    FloatingMessageViewComposite& message = Take(look, info.currency.Value, shown, info.source, isBoosted);
    _activeMessages.push_back({&message, &look, info.currency.Value});
    message.Initialize(shown, info.source, isBoosted);
}

// A payout's view is a tree of several looks, texts and images, which costs more to build than a whole frame: one whose
// time is up waits unseen for the next payout of its look. The payouts of a location come in few amounts, neighbouring
// wagons' alike: one that showed the same amount before is shown again first, since its text need not be shaped anew.
FloatingMessageViewComposite& FloatingMessageOverlayMV::Take(const Template& look, std::int64_t amount,
                                                             const FloatingMessage& shown,
                                                             state::CurrencySourceContext source, bool isBoosted) {
    std::erase_if(_resting, [](const RestingMessage& message) { return !message.message; });
    const auto isOfLook = [&](const RestingMessage& message) { return message.look == &look; };
    auto resting = std::ranges::find_if(_resting, [&](const RestingMessage& message) {
        return message.amount == amount && isOfLook(message) && message.message->ShowedLast(shown, source, isBoosted);
    });
    if (resting == _resting.end()) {
        resting = std::ranges::find_if(_resting, isOfLook);
    }
    if (resting == _resting.end()) {
        return look.Take<FloatingMessageViewComposite>(&Object());
    }
    FloatingMessageViewComposite& message = *resting->message;
    _resting.erase(resting);
    // Drawn over those that came before it, as a new one is.
    message.Object().SetSiblingIndex(Object().ChildCount());
    message.Object().SetActive(true);
    return message;
}

// Its look is put away first, so that it wakes with none showing and only the next one's look starts over.
void FloatingMessageOverlayMV::Rest(const Active& message) {
    if (FloatingMessageViewBase* shown = message.message->ShownView()) {
        shown->Object().SetActive(false);
    }
    message.message->Object().SetActive(false);
    _resting.push_back(message);
}

void FloatingMessageOverlayMV::PlacePayouts() {
    if (_activeMessages.empty()) {
        return;
    }
    const Rect safe = Application::Current().SafeArea();
    // The HUD is drawn over the payouts. Stacked past its rows, a payout would be pushed far down the screen, and would
    // leap as they come and go; held within the band between them, it stays put and passes under none.
    const Rect band = shell::Stand::Current().Band();
    const float margin = FloatingMessageViewBase::ScreenMargin();
    // Placing the payouts moves no camera.
    const std::optional<playfield::CameraView> view = _camera->CurrentView();
    for (const Active& active : _activeMessages) {
        FloatingMessageViewBase* shown = active.message->ShownView();
        if (shown == nullptr) {
            continue;
        }
        if (active.message->ReadyForDestroy()) {
            shown->OnStand().Leave();
            continue;
        }
        shown->KeepWithin(band, view);
        // It stays where it is while nothing is in its way, and is stacked above what it would cover, or below it
        // where the band ends. It is shown only while the point that pays it is on screen, and above that point, so a
        // payout whose wagon or crate has left the screen is not left behind at its edge. Where the band has no room
        // either way, it waits unseen: it is read whole or not at all.
        const Vec2 point = shown->PointOnScreen(view);
        const Rect rect = shown->ScreenRect();
        shown->OnStand().StandAt(
            {.query = {.element = rect,
                       .area = {Vec2(safe.min.x, band.min.y) + margin, Vec2(safe.max.x, band.max.y) - margin},
                       .owner = Rect{point, point},
                       .screen = safe,
                       .reach = {margin, std::numeric_limits<float>::infinity()},
                       .gap = Vec2(StackGap)}});
    }
}

} // namespace quayvale::location_ui
