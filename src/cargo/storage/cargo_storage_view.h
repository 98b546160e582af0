#pragma once

#include "cargo/core/cargo_fwd.h"
#include "framework/mvc/view.h"

namespace quayvale::cargo {

class ICargoStorageModel;
class ICargoViewLookup;

/// One look of a storage. It stacks the crates in a grid of slots, in which they fall into the gaps below them.
/// The slots of a layer cover the unit square around its origin, so its scale sets their spacing.
class CargoStorageView final : public View {
public:
    void Describe(Fields& fields) override;

    /// Takes over the storage's crates, and those that come later.
    void AttachModel(ICargoStorageModel& model);
    void DetachModel();
    void OnUpdate();

    /// Any crate may be picked up, not only one on top.
    CargoView* FindNearestCargo(const Vec3& worldPosition) const;

private:
    struct CargoSlot {
        Vec3 SlotLocalPosition{};
        Handle<CargoView> AssignedCargoView;
    };

    void BuildSlots();
    void AssignCargoModel(const CargoPtr& cargo);
    void UpdateCargoViewPositions();
    void ForceCargoDown();
    bool HoldsStoredCargo(const CargoSlot& slot) const;

    Inject<ICargoViewLookup> _cargoViews{this};

    /// Slots across, layers, and slots deep.
    Vec3 _dimension{1};
    /// Layer by layer, from the bottom.
    std::vector<CargoSlot> _cargoSlots;
    std::size_t _slotsInLayer = 0;
    ICargoStorageModel* _model = nullptr;
};

} // namespace quayvale::cargo
