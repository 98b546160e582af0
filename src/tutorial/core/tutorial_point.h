#pragma once

#include "engine/core/enum.h"
#include "framework/mvc/view.h"

namespace quayvale::shell {
class IViewRegistry;
}

namespace quayvale::tutorial {

BOOST_DEFINE_ENUM_CLASS(PointType, IdleCash, UpgradeButton, SpecialTruckBoostProgressBar, ProfitBooster,
                        AddProfitBoosterButton, ReputationScreenButton, CompanyReputation, SingleReward,
                        CompositeReward, ReputationInfo, WorldMap, Location2)

/// Marks a place on a screen for the tutorial to point at. It is in the view registry while it is active.
class TutorialPoint final : public View {
public:
    void Describe(Fields& fields) override;

    PointType Type() const { return _pointType; }
    Vec2 ScreenPosition() const;
    /// Nothing for a point that marks a place in the scene rather than an element of a screen.
    std::optional<Rect> ScreenRect() const;
    /// The part of it that is seen, where a list it lies in has not scrolled it out of view.
    std::optional<Rect> ShownRect() const;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Inject<shell::IViewRegistry> _registry{this};
    PointType _pointType = PointType::IdleCash;
};

} // namespace quayvale::tutorial
