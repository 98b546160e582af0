#pragma once

#include "engine/ui/box_style.h"
#include "engine/ui/graphic.h"

namespace quayvale::inline engine {

BOOST_DEFINE_ENUM_CLASS(FillMethod, Right, Left, Up, Down, Radial)
BOOST_DEFINE_ENUM_CLASS(ImageFit, Contain, Cover, Stretch)

/// A tinted picture or, if its template names none, a rounded box. Either can be partly filled, as a bar or a dial.
class Image final : public Graphic {
public:
    void Describe(Fields& fields) override;

    /// With no picture it shows nothing.
    void SetSprite(const Sprite* sprite);

    float FillAmount() const { return _fill; }
    /// Clamped to 0..1; not-a-number counts as 0.
    void SetFillAmount(float amount);

private:
    float ContentWidth() override;
    float ContentHeight(float width) override;
    void Paint(Painter& painter) override;
    void PaintSprite(const Painter& painter) const;
    void PaintBox(const Painter& painter) const;
    Rect FilledPart(const Rect& area) const;

    const Sprite* _sprite = nullptr;
    BoxStyle _box;
    ImageFit _fit = ImageFit::Contain;
    FillMethod _fillMethod = FillMethod::Right;
    float _fill = 1;
    /// The width of the picture's rim that keeps its size when the middle stretches.
    float _slice = 0;
    bool _isPicture = false;
};

} // namespace quayvale::inline engine
