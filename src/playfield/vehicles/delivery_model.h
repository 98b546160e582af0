#pragma once

#include "engine/core/event.h"
#include "state/model/enumerations.h"

namespace quayvale::state {
struct DeliveryState;
} // namespace quayvale::state

namespace quayvale::playfield {

/// Seconds, by the vehicle's level.
struct DeliveryConfiguration {
    std::vector<float> DeliveryArriveDuration;
    std::vector<float> DeliveryDepartureDuration;
    std::vector<float> DeliveryOffSiteDuration;
};

/// One vehicle's place in its endless round: it waits, arrives, parks, departs and stays off site.
/// Its owner supplies the time and decides when a phase is over. Only a vehicle that was saved off site resumes there;
/// any other starts its round again.
class DeliveryModel final {
public:
    DeliveryModel(state::DeliveryState& deliveryState, const DeliveryConfiguration& configuration);

    state::DeliveryPhase Phase() const;
    void SetPhase(state::DeliveryPhase phase);
    void AdvancePhase();
    Event<state::DeliveryPhase>& DeliveryPhaseChanged() { return _phaseChanged; }

    /// Whether the vehicle is to be seen.
    bool IsOnSite() const;
    /// Whether the phase ends by the clock alone.
    bool IsTimed() const;

    void AddTime(double seconds);
    /// 0 for a phase that waits for something.
    double PhaseDuration() const;
    bool TimeCompleted() const;
    float PhaseNormalizedTime() const;

    /// The level's row. Changing it keeps the time spent in the phase.
    void SetActiveConfigurationIndex(int index) { _activeConfigurationIndex = index; }

    bool IsAccelerated() const { return _isAccelerated; }
    /// Turning it on cuts an arrival short: the vehicle rolls on for a second, unannounced, and then departs.
    void SetIsAccelerated(bool isAccelerated);

private:
    state::DeliveryState& _state;
    const DeliveryConfiguration& _configuration;
    Event<state::DeliveryPhase> _phaseChanged;
    int _activeConfigurationIndex = 0;
    bool _isAccelerated = false;
};

} // namespace quayvale::playfield
