#pragma once

#include "engine/ui/rect_transform.h"

namespace quayvale::inline engine {

class Canvas;

/// An element that has a colour and may catch touches. `SetEnabled(false)` stops both, but keeps its place in the
/// layout and leaves its children alone.
class Graphic : public RectTransform {
public:
    void Describe(Fields& fields) override;

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// Only controls catch touches, unless a template says `blocks="true"`.
    void SetRaycastTarget(bool target);
    /// Whether a screen point lies on the element and is not cut off by anything above it.
    bool Covers(const Vec2& screenPoint);

protected:
    explicit Graphic(const Color& color = Color::White(), bool raycastTarget = false)
        : _color(color), _raycastTarget(raycastTarget) {}

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Enlist(bool listed);

    Color _color;
    /// How far beyond its edges it still catches a thumb.
    float _reach = 0;
    bool _raycastTarget;
    Handle<Canvas> _listedIn;
};

/// An invisible touch area.
class UIRaycastTarget final : public Graphic {
public:
    UIRaycastTarget() : Graphic(Color::Clear(), true) {}
};

/// Fades or disarms everything on its object and below.
class CanvasGroup final : public Bindable {
public:
    void Describe(Fields& fields) override;

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

/// Whether the object, or one above it, is faded out wholly, so that nothing of it is seen.
bool IsFadedOut(const SceneObject& object);

/// A band of light across the picture or panel on its object.
class ShinyEffect final : public Component {
public:
    void Describe(Fields& fields) override;

    /// From 0, before the left edge, to 1, past the right edge.
    float location = 0;
    float brightness = 0.6f;
};

} // namespace quayvale::inline engine
