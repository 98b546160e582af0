#pragma once

#include "engine/core/math.h"
#include "framework/mvc/inject.h"
#include "state/model/currency.h"
#include "tutorial/core/tutorial_point.h"

namespace quayvale::cargo {
class CargoView;
class ICargoModel;
class ILogisticsCentre;
class ProducingPlatformView;
} // namespace quayvale::cargo

namespace quayvale::economy {
class IReputationController;
}

namespace quayvale::location_ui {
class IUnLockableEntityView;
}

namespace quayvale::playfield {
class ICameraTransformationProvider;
class ISegmentQuery;
class SpecialSlotView;
} // namespace quayvale::playfield

namespace quayvale::state {
class ICurrencyController;
}

namespace quayvale::tutorial {

struct ITutorialConfiguration;

using Purchase = location_ui::IUnLockableEntityView;

/// A piece of cargo, and the place to which it should be dragged.
struct Drag {
    const cargo::CargoView* cargo = nullptr;
    Vec3 from{};
    Vec3 to{};

    Vec3 Middle() const { return Lerp(from, to, 0.5f); }
    /// How far apart the two are along the lanes, which tells whether the truck has arrived.
    float DepthGap() const { return std::abs(to.z - from.z); }
};

enum class Upgradable { Truck, ReceiverConveyor, ProviderConveyor };

/// Finds what the steps point at in one location. Steps run in every location, built up or not, so any answer may be
/// nothing. Where there is a choice, the view that was registered first wins.
class Targets final : public Injectable {
public:
    bool IsAnyMenuActive() const;
    bool IsProfitBoosterMenuOpen() const;
    bool IsReputationScreenOpen() const;
    bool IsNoticeShown() const;
    /// The upgrade screen's button, while the screen is open for an entity of this kind.
    std::optional<Vec2> UpgradeButton(Upgradable kind) const;
    std::optional<Vec2> Point(PointType type, int index = 0) const;
    /// Of the points that exist once for each company, the leading company's.
    std::optional<Vec2> LeadingCompanyPoint(PointType type) const;

    bool IsWithinScreenWidth(const Vec3& position) const;
    bool IsWellWithinView(const Vec3& position) const;
    bool IsAboveScreenBottom(const Vec3& position) const;

    const Purchase* NextLane() const;
    const Purchase* LockedSpecialSlot() const;
    const Purchase* LockedCrane() const;
    const Purchase* LockedPlatform() const;
    const Purchase* FirstTrack() const;
    bool CanPay(const Purchase* purchase) const;
    /// Its offer is open, too.
    bool CanBuy(const Purchase* purchase) const;
    /// The upgrade steps wait for a price from the tutorial's sheet, not for the real one. A missing one is payable.
    bool CanPayTutorialPrice(Upgradable kind, std::size_t row = 0) const;

    std::vector<const SceneObject*> Trucks() const;
    const SceneObject* FirstReceiver() const;
    const SceneObject* FirstProviderGate() const;
    const SceneObject* TransferConveyor() const;
    const playfield::SpecialSlotView* UnlockedSpecialSlot() const;
    /// One that has cargo on board, if there is one.
    const SceneObject* TrainThatEarnsReputation() const;
    std::optional<Vec3> MiddleOf(const cargo::ILogisticsCentre& centre) const;

    /// The first cargo of the newest truck, to the receiver of its type.
    std::optional<Drag> TruckUnloading() const;
    std::optional<Drag> SpecialDelivery() const;
    /// A stored crate, to the first empty slot of the first platform that one can fill.
    std::optional<Drag> PlatformFilling() const;
    /// The same, but if that crate is out of reach of the slot, any nearer one of its type will do, stored or not.
    std::optional<Drag> PlatformFillingFromNearby(float reach) const;
    /// The first platform's container, packed or not, to the transfer conveyor.
    std::optional<Drag> ContainerDispatch() const;
    /// The first container on the station's belt, to a train that takes it.
    std::optional<Drag> TrainLoading() const;

private:
    template <class Registered, class View = Registered, class Test>
    View* Find(Test test) const;

    std::optional<Drag> DragOf(const cargo::ICargoModel* cargo, const SceneObject* target) const;
    const cargo::ICargoModel* NextStoredIngredient(const cargo::ProducingPlatformView& platform) const;

    Inject<shell::IViewRegistry> _views{this};
    Inject<playfield::ISegmentQuery> _segmentQuery{this};
    Inject<playfield::ICameraTransformationProvider> _camera{this};
    Inject<state::ICurrencyController> _currencies{this};
    Inject<economy::IReputationController> _reputation{this};
    Inject<ITutorialConfiguration> _configuration{this};
};

} // namespace quayvale::tutorial
