#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "shell/widgets/placement.h"

#include <optional>
#include <vector>

namespace quayvale::inline engine {
class RectTransform;
}

namespace quayvale::shell {

/// Keeps an element that hangs over a point of the playfield wholly on screen and beside what it belongs to, or hides
/// it: a label is read whole or not at all, wherever the camera stops and whatever the screen's shape, and never
/// stands where nothing it speaks of can be seen. What it belongs to is its point, its pivot where code or layout put
/// it, unless code names something else in each frame, as a special truck's gauge names its truck. While that lies
/// within the safe area, the element moves in from a side it would cross, no further than beside it. Once it has left,
/// or while the element crosses the top or bottom or is wider than the safe area, the element is hidden and catches no
/// touch. Nor does it cover what a player must read or tap, such as the number of a lane, berth or track, a marker or
/// the guide: it moves up or down the shortest way off them, and is hidden where there is no room on screen for that.
/// It owns its element's opacity. With `fit`, what must be whole is
/// those elements, the shown ones among them, in place of its own.
class LabelPlacement final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Brings the element up to date with where it hangs now. It is done before every picture; done again in the same
    /// frame, it changes nothing, so code that must know where the element is shown may call it first.
    void Keep();
    /// What the element belongs to in this frame, in pixels, in place of its point; nothing while it is out of sight.
    void BelongTo(const std::optional<Rect>& owner);
    /// Puts the element over this point of the screen, in pixels, as where it hangs in this frame, for `Keep` to bring
    /// beside there. Hung where it hung before, with all that placed it then as it was, it is left where it stands, and
    /// what is worked out from its pose is kept.
    void HangOver(const Vec2& point);
    bool IsShown() const { return _isShown; }
    /// In pixels, what must be whole, where it is shown; nothing while it is hidden.
    std::optional<Rect> ShownRect() const { return _isShown ? Extent() : std::nullopt; }

private:
    void OnCreated() override;
    void OnDisabled() override { _standing.Release(); }
    void OnBeforeDraw() override { Keep(); }

    /// The pixels that must be on screen, with the element where it stands now.
    std::optional<Rect> Extent() const;

    /// One of the elements that must be whole, as it was when the element was last kept from where it was hung.
    struct Part {
        bool isActive = false;
        Rect local{};
        std::uint64_t pose = 0;
    };
    /// All that the element was last kept from, when it had been hung in that frame, and where that left it.
    struct Kept {
        Vec3 hang{};
        Vec2 origin{};
        bool isTakenBack = false;
        Vec2 shiftBefore{};
        std::optional<Rect> extent;
        Rect safe{};
        Vec2 point{};
        std::optional<Rect> owner;
        bool isSearched = false;
        PlaceQuery query;
        std::vector<Part> parts;
        Vec3 local{};
        std::uint64_t pose = 0;
        std::uint64_t quietPoseChanges = 0;
    };
    /// Whether no code has put the element elsewhere since it was last kept.
    bool IsWhereItWasLeft() const;
    /// Whether nothing has moved the element, nor anything above it or in it, since it was last kept.
    bool IsUntouched() const;
    /// Whether keeping it now, from where it was hung, would work from all that it worked from when it was last kept.
    bool IsAsKept();
    std::vector<Part> Parts() const;

    float _margin = 8;
    std::vector<Handle<RectTransform>> _fit;
    Handle<RectTransform> _element;
    std::optional<Rect> _owner;
    int _ownerFrame = -1;
    int _keptFrame = -1;
    /// In the parent's units: where it was put last.
    Vec2 _placed{std::numeric_limits<float>::quiet_NaN()};
    bool _isShown = true;
    /// Hung in this frame, and not yet kept.
    bool _isHung = false;
    /// Where it was hung in this frame, in the parent's frame, while it has not been moved there.
    std::optional<Vec3> _hang;
    std::optional<Kept> _kept;
    Standing _standing{Placed::Labels};
};

} // namespace quayvale::shell
