#pragma once

#include "shell/gui/screens.h"

namespace quayvale::shell {
class IAdsProvider;
class IIconProvider;
class ITimeFormatProvider;
} // namespace quayvale::shell

namespace quayvale::location_ui {
class GroupParameterView;
} // namespace quayvale::location_ui

namespace quayvale::economy {

struct UpgradeMenuContext;

/// The upgrade screen. Its level bars grow from nothing at each opening and after an upgrade, but jump when paging.
class UpgradeMenuMV final : public shell::MenuMV {
public:
    void Describe(Fields& fields) override;
    EnablingHandling GetEnablingHandling() const override { return EnablingHandling::EnablingCanvas; }
    void Initialize(const ContextPtr& context) override;
    void ModelUpdate(float deltaTime) override;

    const std::shared_ptr<UpgradeMenuContext>& Context() const { return _context; }
    /// What the tutorial points at.
    SceneObject* UpgradeButton() const { return _upgradeButton.Get(); }

    Property<const Sprite*> Preview{this, "Preview"};
    Property<float> LevelFill{this, "LevelFill"};
    Property<float> NextLevelFill{this, "NextLevelFill"};

private:
    void OnDisabled() override;
    void UpdateStatIndicators();
    void UpdateOperatingTime();
    void MoveBars(float maxStep);
    void SnapBars();

    Inject<shell::IIconProvider> _icons{this};
    Inject<shell::IAdsProvider> _ads{this};
    Inject<shell::ITimeFormatProvider> _timeFormat{this};
    Handle<SceneObject> _upgradeButton;
    std::vector<Handle<location_ui::GroupParameterView>> _statRows;
    std::shared_ptr<UpgradeMenuContext> _context;
};

} // namespace quayvale::economy
