#pragma once

#include "cargo/core/cargo_signals.h"
#include "cargo/cranes/crane_job.h"
#include "economy/upgrades/upgrade_signals.h"
#include "framework/mvc/view.h"

namespace quayvale::shell {
class IViewRegistry;
} // namespace quayvale::shell

namespace quayvale::cargo {

class DefaultCraneTargeting;
class ICargoViewLookup;
class ICraneController;
class LogisticsBoxCraneTargeting;

/// Runs the jobs of one group of cranes: fetch a piece of cargo, carry it over a receiver, let go.
/// Only the location on screen is updated, so elsewhere cranes stop where they are.
class CraneMediator final : public View {
public:
    void Describe(Fields& fields) override;
    void Initialize(ICraneController& controller);
    /// With the boosted frame time.
    void OnUpdate(float deltaTime);

private:
    void Attach(CraneView& view, ICraneModel& model);
    void StartJob(CraneData& crane);
    void FollowJob(CraneData& crane);
    std::optional<CraneTarget> GetCargoTarget(const CraneData& crane) const;
    std::optional<CraneTarget> GetContainerTarget(const CraneData& crane) const;
    playfield::ICargoReceiverView* FindReceiverView(const CargoView& cargoView, const ICargoReceiver* receiver) const;
    void UpdateCargoTargets();

    void CheckShouldHookMoving(CraneData& crane, const Vec3& target);
    void PickUp(CraneData& crane);
    void GetNewTargetPosition(CraneData& crane, const Vec3& previousTarget);
    void SetCraneIdle(CraneData& crane);
    void HandleGroupInteracted(CraneData& tapped);

    Inject<shell::IViewRegistry> _viewRegistry{this};
    Inject<ICargoViewLookup> _cargoViews{this};
    Inject<DefaultCraneTargeting> _defaultTargeting{this};
    Inject<LogisticsBoxCraneTargeting> _boxTargeting{this};
    Inject<AttemptCargoTransferSignal> _attemptTransfer{this};
    Inject<economy::EntityGroupInteractedSignal> _groupInteracted{this};

    std::vector<Handle<CraneView>> _views;
    std::vector<CraneData> _cranes;
    ICraneController* _controller = nullptr;
};

} // namespace quayvale::cargo
