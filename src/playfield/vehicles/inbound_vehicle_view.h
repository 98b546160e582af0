#pragma once

#include "engine/core/handle.h"

namespace quayvale::playfield {

class IInboundVehicleModel;

/// The scene view of a truck or ship, as it is listed in the view registry. The last one is the newest vehicle's.
class IInboundVehicleView : public virtual Trackable {
public:
    virtual IInboundVehicleModel& Model() const = 0;
};

} // namespace quayvale::playfield
