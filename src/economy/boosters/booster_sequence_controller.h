#pragma once

#include "economy/boosters/booster_sequence.h"
#include "playfield/vehicles/vehicle_signals.h"
#include "tutorial/core/tutorial_signals.h"

#include <optional>

namespace quayvale::shell {
class IAnalyticsErrorConsumer;
class ITimerController;
} // namespace quayvale::shell

namespace quayvale::playfield {
class ICameraController;
class ISegmentQuery;
} // namespace quayvale::playfield

namespace quayvale::tutorial {
class ITutorialController;
} // namespace quayvale::tutorial

namespace quayvale::economy {

struct IRewardsConfiguration;

/// Leaves a new player in peace, and then sends one banner after another, whether or not the last was answered.
/// The sponsor comes back only after a visit has ended, and stays away if its bundle is missing. Nothing of this is
/// saved.
class BoosterSequenceController final : public IBoosterSequenceController, public Injectable {
public:
    void Initialize() override;

private:
    void TryStart();
    bool IsPlayerReady() const;
    void AdvanceBooster();
    void ScheduleAdvance(Ticks delay);
    void ScheduleSponsor(const std::vector<float>& secondsColumn);

    Inject<playfield::ISegmentQuery> _segments{this};
    Inject<playfield::ICameraController> _camera{this};
    Inject<tutorial::ITutorialController> _tutorial{this};
    Inject<IBoosterSequenceConfiguration> _sheet{this};
    Inject<IRewardsConfiguration> _rewards{this};
    Inject<shell::ITimerController> _timers{this};
    Inject<shell::IAnalyticsErrorConsumer> _errors{this};
    Inject<tutorial::TutorialStateChangedSignal> _tutorialStateChanged{this};
    Inject<playfield::InboundVehicleModelCreatedSignal> _vehicleCreated{this};
    Inject<ShowBannerButtonSignal> _showBanner{this};
    Inject<ShowHcSponsorButtonSignal> _showSponsor{this};
    Inject<HcSponsorFinishedSignal> _sponsorFinished{this};

    std::vector<BoosterSequenceItemConfig> _items;
    int _lastShown = -1;
    /// The segment in view when no banner fitted it, told once until a banner fits or the view moves on: a sequence
    /// without a wait tries again in every frame.
    std::optional<state::SegmentType> _unfitSegment;
    bool _hasStarted = false;
    bool _isSponsorOffered = false;
};

} // namespace quayvale::economy
