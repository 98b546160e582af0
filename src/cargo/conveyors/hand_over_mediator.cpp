/*
 * Draws the cargo in transit along a tube's path and picks which of two tubes does so. The
 * mediator gives the chosen tube the controller's model once; after that the tube reads each
 * piece's progress from it in every frame. Cargo still queued before the tube is not placed here.
 */
#include "cargo/conveyors/hand_over_mediator.h"

#include "cargo/conveyors/hand_over.h"
#include "cargo/core/cargo_services.h"
#include "cargo/core/cargo_view.h"
#include "engine/assets/registry.h"
#include "framework/path/bezier_path.h"

namespace quayvale::cargo {

/// One tube, through which the cargo in transit glides.
class CargoTransferView final : public View {
public:
    void Describe(Fields& fields) override { fields.Required("cargoConsumptionPath", _cargoConsumptionPath); }

    /// Without a model the tube is hidden.
    void AttachTo(const ICargoTransferModel* model) {
        _model = model;
        Object().SetActive(model != nullptr);
    }

private:
    void OnFrame() override {
        if (!_model) {
            return;
        }
        for (const CargoConsumptionProcess& process : _model->ConsumptionProcesses()) {
            if (CargoView* view = _cargoViews->FindView(process.CargoModel)) {
                // Progress is the share of the path covered: 3.5 seconds into a 7 second transit
                // it is 0.5.
                view->SetPosition(_cargoConsumptionPath->GetPointAt(process.Progress) + CargoView::RideHeight);
                view->SetRotation(NoRotation);
            }
        }
    }

    Inject<ICargoViewLookup> _cargoViews{this};

    Handle<BezierPath> _cargoConsumptionPath;
    Handle<const ICargoTransferModel> _model;
};

namespace {

const ComponentType<CargoTransferView> cargoTransferViewType;
const ComponentType<CargoTransferMediator> cargoTransferMediatorType;

} // namespace

void CargoTransferMediator::Describe(Fields& fields) {
    fields.Required("tube", _tube);
    fields("shortTube", _shortTube);
}

void CargoTransferMediator::Initialize(ICargoTransferController& controller) {
    // Both tubes are detached first, so an inactive hand-over shows none and an active one shows
    // only the tube chosen below.
    _tube->AttachTo(nullptr);
    if (_shortTube) {
        _shortTube->AttachTo(nullptr);
    }
    if (controller.IsActive()) {
        (controller.IsShortTransfer() ? _shortTube : _tube)->AttachTo(&controller.Model());
    }
}

} // namespace quayvale::cargo
