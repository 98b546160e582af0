#pragma once

#include "engine/ui/rect_transform.h"

namespace quayvale::inline engine {

class Graphic;

/// The root of a screen. It covers the window, and is scaled so that it is always at least 540 by 960 units.
/// `SetEnabled(false)` hides it while its objects keep running.
class Canvas final : public RectTransform {
public:
    static constexpr Vec2 ReferenceSize{540, 960};
    /// After the window changes its shape, what moves aside or scrolls to make room for another, such as a list or a
    /// card, comes to rest within this many frames, and moves at once meanwhile, as what stands beside it does.
    static constexpr int SettlingFrames = 3;

    /// Pixels to a canvas unit.
    static float ScaleFactor();
    /// The canvases that are shown, from the back to the front.
    static std::vector<Canvas*> Shown();
    /// The frontmost of the shown canvases on which something that stops touches lies over the whole screen, such as
    /// the dim behind a dialog, or a page: what is shown behind it can then be neither tapped nor read. Nothing while
    /// no canvas has one.
    static const Canvas* FrontmostCover();
    /// Whether what lies over the whole of the screen on this canvas lets what is behind it be seen, as the dim behind
    /// a dialog does, and a page does not.
    bool IsCoverSeeThrough() const;
    /// Whether this, in pixels, lies over the whole of a screen of this size, but for half a pixel of rounding at an
    /// edge, as a page does, or the dim behind a dialog.
    static bool CoversScreen(const Rect& rect, const Vec2& screen);

    void Describe(Fields& fields) override;

    /// Higher is in front; of two alike, the one made later.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool IsBehind(const Canvas& other) const;

    void SetRaycasterEnabled(bool enabled) { _raycasterEnabled = enabled; }
    /// The frontmost element that catches a touch at this screen point.
    Graphic* Raycast(const Vec2& screenPoint);

private:
    friend class Graphic;

    void OnBuilt() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnBeforeDraw() override;
    bool IsLayoutRoot() const override { return true; }
    void ArrangeAsRoot() override;
    void FitScreen();
    bool HasCover(const Vec2& screen, float scale);

    std::vector<Graphic*> _raycastTargets;
    Vec2 _screenSize{};
    int _sortingOrder = 0;
    int _serial = 0;
    bool _raycasterEnabled = true;
};

} // namespace quayvale::inline engine
