/*
 * Stores the new value before raising the event; an equal value raises nothing.
 */
#include "state/offers/unlock_requirements.h"

namespace quayvale::state {

void Progression::SetCurrentValue(int value) {
    if (std::exchange(_currentValue, value) != value) {
        ProgressionChanged.Raise(this);
    }
}

} // namespace quayvale::state
