/*
 * Sorts the placed segments into three lists by interface and answers questions about their parts
 * from these. The lists are filled after injection and again at each SegmentsArrangedSignal, while
 * parts and models are fetched from the segments at every call. Answers returned by value are the
 * caller's own vectors of plain pointers; the two returned by reference are the lists themselves
 * and change with the next arrangement.
 */
#include "playfield/segments/segment_query.h"

#include "cargo/conveyors/provider_conveyor.h"
#include "cargo/conveyors/receiver_conveyor.h"
#include "cargo/logistics_centre/logistics_centre.h"
#include "playfield/segments/inbound_segment.h"
#include "playfield/segments/segment_compositions.h"
#include "playfield/segments/segment_controller.h"
#include "playfield/segments/segment_signals.h"
#include "playfield/segments/train_segment.h"
#include "playfield/vehicles/inbound_vehicle.h"
#include "playfield/vehicles/train_vehicle.h"

namespace quayvale::playfield {
namespace {

/// One part of each segment.
template <class Segment, class Getter>
auto OneOfEach(const std::vector<Segment*>& segments, Getter part) {
    // The call to front() stands inside decltype and is never run, so an empty list is fine. The
    // getter has to return a reference to something that outlasts the call, because its address is
    // kept.
    std::vector<decltype(&std::invoke(part, segments.front()))> parts;
    for (Segment* segment : segments) {
        parts.push_back(&std::invoke(part, segment));
    }
    return parts;
}

/// The models of all these controllers.
template <class Controller>
auto AllModels(const std::vector<Controller*>& controllers) {
    // The element type comes from what Models() holds. The elements are copied one controller
    // after another, so the order of the controllers is kept.
    std::vector<std::ranges::range_value_t<decltype(controllers.front()->Models())>> models;
    for (const Controller* controller : controllers) {
        std::ranges::copy(controller->Models(), std::back_inserter(models));
    }
    return models;
}

class SegmentQuery final : public ISegmentQuery, public Injectable {
public:
    void PostConstruct() override {
        _segmentsArranged->AddListener(this, &SegmentQuery::Refresh);
        // Fills the lists right away instead of leaving them empty until the next signal.
        Refresh();
    }

    std::vector<IVehicleSlotController*> VehicleSlotControllers() const override {
        // Both getters return the same controller type, so the stations' controllers can be
        // appended to the yards' vector.
        auto controllers = OneOfEach(_truckSegments, &ITrucksSegment::VehicleSlotController);
        std::ranges::copy(OneOfEach(_trainSegments, &ITrainSegment::VehicleSlotController),
                          std::back_inserter(controllers));
        return controllers;
    }

    std::vector<IInboundVehicleModel*> TruckVehicles() const override {
        return AllModels(OneOfEach(_truckSegments, &ITrucksSegment::VehicleController));
    }

    std::vector<ITrainVehicleModel*> TrainVehicles() const override {
        return AllModels(OneOfEach(_trainSegments, &ITrainSegment::TrainVehicleController));
    }

    std::vector<cargo::IDroneController*> Drones() const override {
        return OneOfEach(_truckSegments, &ITrucksSegment::Drone);
    }

    std::vector<cargo::ICraneController*> Cranes() const override {
        return OneOfEach(_truckSegments, &ITrucksSegment::Crane);
    }

    std::vector<cargo::ICargoReceiverConveyorModel*> ReceiverConveyors() const override {
        return AllModels(OneOfEach(_truckSegments, &ITrucksSegment::CargoReceiverController));
    }

    std::vector<cargo::ICargoProviderConveyorModel*> ProviderConveyors() const override {
        // Two steps: the inner call gets the belt controller of each station, the outer one its
        // single model. AllModels does not fit here, as it expects a list from Models().
        return OneOfEach(OneOfEach(_trainSegments, &ITrainSegment::CargoProviderConveyorController),
                         &cargo::ICargoProviderConveyorController::Model);
    }

    std::vector<ISpecialSlotController*> SpecialTrucks() const override {
        return OneOfEach(_truckSegments, &ITrucksSegment::SpecialTruck);
    }

    const std::vector<cargo::ILogisticsCentre*>& LogisticCentres() const override { return _logisticCentreSegments; }
    const std::vector<ITrainSegment*>& TrainSegment() const override { return _trainSegments; }

private:
    void Refresh() {
        Collect(_truckSegments);
        Collect(_trainSegments);
        Collect(_logisticCentreSegments);
    }

    template <class Segment>
    void Collect(std::vector<Segment*>& segments) const {
        // The vector is refilled in place, so a reference from LogisticCentres() or TrainSegment()
        // stays valid, but iterators into it do not survive an arrangement.
        segments.clear();
        for (ISegment* placed : _segmentController->Segments()) {
            // The interface decides, not SegmentType(). ITrainSegment has ISegment as a virtual
            // base, from which static_cast cannot go down. A segment with none of the three
            // interfaces, such as a teaser without them, is passed over.
            if (auto* segment = dynamic_cast<Segment*>(placed)) {
                segments.push_back(segment);
            }
        }
    }

    Inject<ISegmentController> _segmentController{this};
    Inject<SegmentsArrangedSignal> _segmentsArranged{this};

    std::vector<ITrucksSegment*> _truckSegments;
    std::vector<ITrainSegment*> _trainSegments;
    std::vector<cargo::ILogisticsCentre*> _logisticCentreSegments;
};

} // namespace

void BindSegmentQuery(IInjectionBinder& binder) {
    // As a singleton, it gives all its users the same lists and listens to the signal once.
    binder.Bind<ISegmentQuery>().To<SegmentQuery>().ToSingleton();
}

} // namespace quayvale::playfield
