/*
 * Makes the padlock anchor a required field, because LockedItemPosition() always reads through it.
 */
#include "playfield/segments/segment_mediator_base.h"

#include "engine/assets/fields.h"

namespace quayvale::playfield {

void SegmentMediatorBase::Describe(Fields& fields) {
    fields.Required("lockedItemPosition", _lockedItemPosition);
}

} // namespace quayvale::playfield
