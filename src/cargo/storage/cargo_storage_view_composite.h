#pragma once

#include "cargo/issues/cargo_issues.h"
#include "economy/upgrades/upgradable_entity.h"
#include "framework/mvc/view.h"
#include "playfield/interaction/draggable.h"
#include "playfield/interaction/interactable.h"
#include "shell/gui/view_registry.h"

namespace quayvale::cargo {

class CargoStorageView;
class ICargoStorageModel;
class ICargoViewConfigurationProvider;

/// One storage on the playfield. It shows the look that its level calls for, in the colour of its crates, and is what
/// the player taps and drags from.
class CargoStorageViewComposite final : public View,
                                        public playfield::IDraggableObjectProvider,
                                        public playfield::IInteractable,
                                        public economy::IUpgradableEntityView,
                                        public IIssuableView {
public:
    using Interfaces = shell::ViewInterfaces<IUpgradableEntityView, IIssuableView>;

    void Describe(Fields& fields) override;
    void AttachTo(ICargoStorageModel& model);
    void OnUpdate();

    ICargoStorageModel& PlatformModel() const { return *_platformModel; }
    /// The look that is shown.
    CargoStorageView* ActiveCargoReceiver() const { return _activeVariant.Get(); }

    playfield::IDraggableObject* ProvideDraggable(const Vec3& touchWorldPosition) override;

    /// Does nothing while the storage's upgrades may not be bought yet.
    void Interact() override;
    Event<CargoStorageViewComposite*> StorageInteracted;

    playfield::IInteractable* Entity() override { return this; }
    bool IsUnlocked() const override { return true; }
    bool IsLevelMaxed() const override;
    std::shared_ptr<state::IOffer> UpgradeOffer() const override;
    Vec3 UpgradeOverlayWorldSpacePosition() const override { return _upgradeArrowTransform->Position(); }

    bool IsWarningShown() const override;
    CargoIssueReason IssueReason() const override { return CargoIssueReason::CargoStorage; }
    Vec3 WarningWorldPosition() const override;

private:
    void ShowCargoType();
    void UpdateActiveReceiver();

    Inject<shell::IViewRegistry> _viewRegistry{this};
    Inject<ICargoViewConfigurationProvider> _cargoLooks{this};

    std::vector<Handle<CargoStorageView>> _platformVariants;
    Handle<SceneObject> _upgradeArrowTransform;

    Handle<ICargoStorageModel> _platformModel;
    Handle<CargoStorageView> _activeVariant;
};

} // namespace quayvale::cargo
