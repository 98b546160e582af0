#pragma once

#include "framework/mvc/inject.h"
#include "state/config/location_configuration.h"

namespace quayvale::playfield {

using SegmentConfigurations = std::vector<const state::SegmentConfiguration*>;

/// Finds the sheet of a segment among those of its location.
class SegmentConfigurationProvider final : public Injectable {
public:
    const state::SegmentConfiguration* Get(state::SegmentType type, int index) const;
    /// The sheet of this kind with the highest index.
    const state::SegmentConfiguration* GetFallback(state::SegmentType type) const;

private:
    Inject<const SegmentConfigurations> _configurations{this};
};

} // namespace quayvale::playfield
