/*
 * Looks through the location's sheets one by one, for an exact kind and index or for a substitute
 * of the same kind. Either search gives null when nothing fits.
 */
#include "playfield/segments/segment_configuration_provider.h"

namespace quayvale::playfield {

const state::SegmentConfiguration* SegmentConfigurationProvider::Get(state::SegmentType type, int index) const {
    for (const state::SegmentConfiguration* configuration : *_configurations) {
        if (configuration->Type() == type && configuration->Meta.SegmentIndex == index) {
            return configuration;
        }
    }
    return nullptr;
}

const state::SegmentConfiguration* SegmentConfigurationProvider::GetFallback(state::SegmentType type) const {
    const state::SegmentConfiguration* last = nullptr;
    for (const state::SegmentConfiguration* configuration : *_configurations) {
        // The sheets need not be sorted: of indices 0, 2 and 1 it picks 2.
        const bool isLater = last == nullptr || configuration->Meta.SegmentIndex > last->Meta.SegmentIndex;
        if (configuration->Type() == type && isLater) {
            last = configuration;
        }
    }
    return last;
}

} // namespace quayvale::playfield
