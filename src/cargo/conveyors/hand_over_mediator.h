#pragma once

#include "framework/mvc/view.h"

namespace quayvale::cargo {

class CargoTransferView;
class ICargoTransferController;

/// Shows a segment's hand-over as a long tube, a short one or none.
class CargoTransferMediator final : public View {
public:
    void Describe(Fields& fields) override;
    void Initialize(ICargoTransferController& controller);

private:
    Handle<CargoTransferView> _tube;
    Handle<CargoTransferView> _shortTube;
};

} // namespace quayvale::cargo
