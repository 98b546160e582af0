#pragma once

#include "cargo/conveyors/conveyor_signals.h"
#include "economy/upgrades/upgrade_signals.h"
#include "engine/animation/curve.h"
#include "framework/mvc/view.h"
#include "playfield/interaction/interactable.h"
#include "shell/gui/view_registry.h"

namespace quayvale::inline engine {
class Animator;
} // namespace quayvale::inline engine

namespace quayvale::cargo {

class CargoGraph;
class CargoGraphNode;
class CargoProviderConveyorView;
class ICargoProviderConveyorController;
class ICargoViewLookup;

/// A station's belt in the scene. It keeps the cargo on the points of its graph and moves it on by one with each step.
/// Its points open in its first frame on screen, so a belt that has never been shown moves nothing.
class CargoProviderConveyorMediator final : public View,
                                            public economy::IUpgradableEntityView,
                                            public playfield::IInteractable {
public:
    using Interfaces = shell::ViewInterfaces<economy::IUpgradableEntityView, playfield::IInteractable>;

    void Describe(Fields& fields) override;
    void Initialize(ICargoProviderConveyorController& controller);

    void Interact() override;

    playfield::IInteractable* Entity() override { return this; }
    bool IsUnlocked() const override;
    bool IsLevelMaxed() const override;
    std::shared_ptr<state::IOffer> UpgradeOffer() const override;
    Vec3 UpgradeOverlayWorldSpacePosition() const override { return _upgradeArrow->Position(); }

private:
    /// The latest move of one piece of cargo, in the belt's own space.
    struct CargoViewData {
        Handle<CargoView> View;
        Vec3 PreviousLocalPosition{};
        Vec3 NextLocalPosition{};
        Vec3 PreviousEulerRotation{};
        Vec3 NextEulerRotation{};
        bool IsDragged = false;
        bool IsAllowedToMove = true;
        float AnimationTime = 0;
    };

    void OnFrame() override;
    void ShowWarning(bool isShown);
    void ShowLevel(int gates, int sections);
    void Animate(CargoViewData& motion) const;

    void MoveCargo();
    void PullCargoInto(CargoGraphNode& point);
    void AttachNewCargo();
    void AttachCargoToNode(CargoGraphNode* point);
    void RemoveCargo(const CargoPtr& cargo);
    Vec3 SpawnPositionOf(const CargoGraphNode& point) const;

    Inject<shell::IViewRegistry> _viewRegistry{this};
    Inject<ICargoViewLookup> _cargoViews{this};
    Inject<AppearedEmptyCargoNodeSignal> _gateFreed{this};
    Inject<economy::EntityGroupInteractedSignal> _groupInteracted{this};

    std::vector<Handle<CargoProviderConveyorView>> _views;
    std::vector<Handle<SceneObject>> _pathViews;
    Handle<SceneObject> _upgradeArrow;
    Handle<CargoGraph> _cargoGraph;
    AnimationCurve _cargoMovementCurve;
    AnimationCurve _cargoRotatingCurve;
    Handle<Animator> _warningAnimator;

    Handle<ICargoProviderConveyorController> _controller;
    /// Both in the order of the graph's walk, from the output end. They open from the other end.
    std::vector<CargoGraphNode*> _gatePoints;
    std::vector<CargoGraphNode*> _beltPoints;
    std::span<CargoGraphNode* const> _openGatePoints;
    std::span<CargoGraphNode* const> _openBeltPoints;
    std::pair<int, int> _shownLevel{-1, -1};
    std::vector<CargoViewData> _cargoPositions;
    bool _isBlinkWarningEnabled = true;
};

} // namespace quayvale::cargo
