#pragma once

#include "framework/mvc/view.h"
#include "playfield/segments/segment_mediator.h"

namespace quayvale::playfield {

/// What all segment views have in common: a place in the row and, as the field `lockedItemPosition`, a padlock anchor.
class SegmentMediatorBase : public View, public ISegmentMediator {
public:
    void Describe(Fields& fields) override;

    ISegment* SegmentModel() const final { return _segment; }
    SegmentOrderInGroup OrderInGroup() const final { return _order; }
    void SetOrderInGroup(SegmentOrderInGroup order) override { _order = order; }
    Vec3 Position() const final { return Object().Position(); }
    void SetPosition(const Vec3& position) final { Object().SetPosition(position); }
    Vec3 LockedItemPosition() const final { return _lockedItemPosition->Position(); }

protected:
    void SetSegmentModel(ISegment& segment) { _segment = &segment; }

private:
    Handle<SceneObject> _lockedItemPosition;
    ISegment* _segment = nullptr;
    SegmentOrderInGroup _order = SegmentOrderInGroup::None;
};

} // namespace quayvale::playfield
