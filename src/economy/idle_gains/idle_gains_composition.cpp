/*
 * Binds the idle gains services and the commands that turn an absence into income. One command
 * measures the time since the saved timestamp and dispatches it as a calculated idle time. That
 * signal then runs two others: the first adds the gains and may open the popup, the second lets
 * the segments catch up. Both read the same payload, whose duration may be negative, and each
 * copes with that in its own way.
 */
#include "economy/idle_gains/idle_gains_composition.h"

#include "economy/idle_gains/amounts.h"
#include "economy/idle_gains/collect_idle_gains_command.h"
#include "economy/idle_gains/idle_gains_controller.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/platform/time.h"
#include "playfield/segments/segment_controller.h"
#include "shell/loop/loop_signals.h"
#include "shell/world/location_query.h"
#include "state/boosters/booster_controller.h"
#include "state/model/game_state.h"

namespace quayvale::economy {

namespace {

/// Measures how long the game was closed: the time since the last save.
class CalculateApplicationInactivityTimeCommand final : public Command {
public:
    void Execute() override {
        const Ticks start = _gameState->IdleGainsState.IdleStartTimestamp;
        // If the clock was set back, this can come out below zero. It is passed on as it is:
        // `AddIdleGainsForPeriodOfTime` pays nothing for it and `UpdateIdleTimeCommand` raises it
        // to zero.
        const double seconds = TicksToSeconds(SaturatingSubtract(Time::UtcNow(), start));
        _idleTimeCalculated->Dispatch(
            {Saturate<std::int64_t>(std::nearbyint(seconds)), shell::IdleTimeSource::ApplicationDisabled, start});
    }

private:
    Inject<state::IGameState> _gameState{this};
    Inject<shell::IdleTimeCalculatedSignal> _idleTimeCalculated{this};
};

/// Adds an absence to the uncollected gains, and has them shown if all of them together are worth it.
class CalculateIdleGainsCommand final : public Command {
public:
    void Execute() override {
        const auto& absence = Payload<shell::IdleTimeParameters>();
        const std::int64_t before = SoftCurrencyAmong(_idleGains->AccumulatedGains());
        _idleGains->AddIdleGainsForPeriodOfTime(
            absence.DurationInSeconds,
            _boosters->CalculateBoostedIdleTime(state::BoosterType::SoftCurrency, absence.RealtimeStartTicks));
        const std::int64_t after = SoftCurrencyAmong(_idleGains->AccumulatedGains());

        // The total is compared, not the increase, so several short absences can add up to a
        // popup. With a minimum of 100, going from 60 to 100 shows nothing, while 101 opens it.
        const bool opensPopup = after > _idleGains->MinimumValueToSpawnPopup();
        Log::Info("CalculateIdleGainsCommand: Away for {} s. Uncollected SC went from {} to {} (+{}); popup: {}.",
                  absence.DurationInSeconds, before, after, SaturatingSubtract(after, before), opensPopup);
        if (opensPopup) {
            _openPopup->Dispatch();
        }
    }

private:
    Inject<IIdleGainsController> _idleGains{this};
    Inject<state::IBoosterController> _boosters{this};
    Inject<OpenIdleGainsPopupSignal> _openPopup{this};
};

/// Lets the whole absence pass for the segments, also the part that was too long to be paid.
class UpdateIdleTimeCommand final : public Command {
public:
    void Execute() override {
        // Clamped so that a negative absence cannot turn time back for the segments.
        const std::int64_t seconds = std::max<std::int64_t>(Payload<shell::IdleTimeParameters>().DurationInSeconds, 0);
        for (playfield::ISegmentController* location : _locations->SegmentControllers()) {
            location->UpdateIdleTime(SaturatingMultiply(seconds, TicksPerSecond));
        }
    }

private:
    Inject<shell::ILocationQuery> _locations{this};
};

} // namespace

void IdleGainsComposition::Compose() {
    Bind<IIdleGainsComposite>().To<IdleGainsComposite>().CrossContext();
    // The named composite has to be a singleton: providers add themselves to the same root that
    // `IdleGainsController` asks. With a new instance for each injection, the controller would sum
    // an empty tree.
    Bind<IIdleGainsComposite>().To<IdleGainsComposite>().ToName(MainIdleGainsComposite).ToSingleton().CrossContext();
    Bind<IIdleGainsController>().To<IdleGainsController>().ToSingleton().CrossContext();

    BindCommand<shell::CalculateApplicationInactivityTimeSignal>().To<CalculateApplicationInactivityTimeCommand>();
    // The order matters: the absence is paid at the income that stood before the segments moved
    // on.
    BindCommand<shell::IdleTimeCalculatedSignal>()
        .To<CalculateIdleGainsCommand>()
        .To<UpdateIdleTimeCommand>()
        .InSequence();
    BindCommand<CollectIdleGainsSignal>().To<CollectIdleGainsCommand>();
}

} // namespace quayvale::economy
