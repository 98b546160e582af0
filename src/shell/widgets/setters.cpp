/*
 * Carries bound values over to parts of the scene, and in one case reads the scene back for
 * bindings. All but RectSideProvider bind a handler to `value` in Describe; a handler acts at
 * once, starts a routine that spans frames, or stores a goal that OnFrame steps towards. Classes
 * built on TargetedBindable call its Describe first, so that `_target` is settled before they
 * bind.
 */
#include "engine/assets/registry.h"
#include "engine/binding/binding_context.h"
#include "engine/core/log.h"
#include "engine/platform/time.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

// Components that do something with a bound value, and one that reads a rectangle for bindings.

namespace quayvale::shell {
namespace {

/// Acts on the component that `target` refers to, or else on that of its own object.
template <class Target>
class TargetedBindable : public Bindable {
public:
    // The component on the same object is looked up first, so that a `target` in the description
    // can replace it. With neither, the description fails here, before a handler would need
    // `_target`.
    void Describe(Fields& fields) override {
        _target = Object().template GetComponent<Target>();
        fields("target", _target);
        if (!_target) {
            fields.Source().Fail(fmt::format("there is no {} to act on", TypeName<Target>()));
        }
    }

protected:
    Handle<Target> _target;
};

// Null when the value holds no object or the object has no RectTransform, so callers test the
// result.
RectTransform* ElementOf(const Value& value) {
    const SceneObject* object = value.ToObject();
    return object != nullptr ? object->GetComponent<RectTransform>() : nullptr;
}

class LayoutPrioritySetter final : public TargetedBindable<LayoutElement> {
public:
    void Describe(Fields& fields) override {
        TargetedBindable::Describe(fields);
        Bind<int>(fields, "value", [this](int priority) { _target->SetLayoutPriority(priority); });
    }
};

/// Takes over the place and size of the bound element, some frames after it is bound.
class DelayedRectCopySetter final : public TargetedBindable<RectTransform> {
public:
    void Describe(Fields& fields) override {
        TargetedBindable::Describe(fields);
        fields("invertY", _invertY);
        fields("frameCount", _frameCount);
        Bind(fields, "value", &DelayedRectCopySetter::CopyLater);
    }

private:
    // The element is settled now, but its rectangle is read only after the wait, as it stands by
    // then; it may be gone at that point, hence the handle and its test.
    void CopyLater(const Value& value) {
        StartRoutine([this, source = Handle<RectTransform>(ElementOf(value)), frames = _frameCount]() mutable {
            // True asks for another run. A frameCount of 2 lets two runs pass and copies in the
            // third; 0 copies in the first.
            if (frames-- > 0) {
                return true;
            }
            if (source) {
                _target->SetAnchors(source->AnchorMin(), source->AnchorMax());
                _target->SetAnchoredPosition(source->AnchoredPosition() * Vec2(1, _invertY ? -1 : 1));
                _target->SetSizeDelta(source->SizeDelta());
            }
            return false;
        });
    }

    bool _invertY = false;
    int _frameCount = 0;
};

/// A side of an element, measured inwards from its anchor.
BOOST_DEFINE_ENUM_CLASS(RectSide, Left, Right, Bottom, Top)

class RectSideSetter final : public TargetedBindable<RectTransform> {
public:
    void Describe(Fields& fields) override {
        TargetedBindable::Describe(fields);
        fields("rectSide", _rectSide);
        Bind(fields, "value", &RectSideSetter::SetSide);
    }

private:
    void SetSide(float inset) {
        // Right and top offsets grow outwards, so their insets are negated: 20 for Right sets a
        // max x of -20. Each case passes the other coordinate back unchanged, so setters for
        // different sides can share one target.
        switch (_rectSide) {
        case RectSide::Left: _target->SetOffsetMin({inset, _target->OffsetMin().y}); break;
        case RectSide::Right: _target->SetOffsetMax({-inset, _target->OffsetMax().y}); break;
        case RectSide::Bottom: _target->SetOffsetMin({_target->OffsetMin().x, inset}); break;
        case RectSide::Top: _target->SetOffsetMax({_target->OffsetMax().x, -inset}); break;
        }
    }

    RectSide _rectSide = RectSide::Left;
};

/// Gives the bindings on its object and below `{Side}`.
class RectSideProvider final : public TargetedBindable<RectTransform>, public BindingSource {
public:
    BindingSource* AsBindingSource() override { return this; }
    void Describe(Fields& fields) override {
        TargetedBindable::Describe(fields);
        fields("rectSide", _rectSide);
    }

private:
    void OnBuilt() override {
        // Side is computed from the target and not assigned, so its change has to be raised from
        // here.
        _target->DimensionsChanged.Subscribe(this, [this] { _side.Changed.Raise(); });
    }

    float Side() const {
        const Vec2 min = _target->OffsetMin();
        const Vec2 max = _target->OffsetMax();
        // The entries follow the order of RectSide and must change with it. The signs mirror
        // RectSideSetter: a max x of -20 reads as an inset of 20.
        return std::array{min.x, -max.x, min.y, -max.y}.at(static_cast<std::size_t>(_rectSide));
    }

    RectSide _rectSide = RectSide::Left;
    Computed _side{this, "Side", &RectSideProvider::Side};
};

/// Glides a list until the bound element is at its top, or as near to it as the list goes.
class ScrollToElementSetter final : public Bindable {
public:
    void Describe(Fields& fields) override {
        _scrollRect = Object().GetComponentInParents<ScrollView>();
        fields("scrollRect", _scrollRect);
        Bind<float>(fields, "scrollDuration", [this](float seconds) { _scrollDuration = seconds; });
        Bind(fields, "value", &ScrollToElementSetter::ScrollTo);
    }

private:
    void ScrollTo(const Value& value) {
        const Handle<RectTransform> element = ElementOf(value);
        // A duration of zero or less means no scroll at all rather than a jump, and keeps the
        // division below clear of zero.
        if (!element || _scrollDuration <= 0) {
            return;
        }
        const Vec2 start = _scrollRect->Content().AnchoredPosition();
        _scrollRect->StopMovement();
        StartRoutine([this, element, start, duration = _scrollDuration, elapsed = 0.0f]() mutable {
            if (!element) {
                return false;
            }
            elapsed += Time::Delta();
            // The goal is worked out anew each frame, so the glide follows an element that shifts
            // within the content, while the start stays fixed: 0.1 seconds into 0.4, it is a
            // quarter of the way.
            _scrollRect->Content().SetAnchoredPosition(Lerp(start, PositionShowing(*element), elapsed / duration));
            return elapsed < duration;
        });
    }

    // The content's place minus the element's, both in the view's space, is the shift that brings
    // the element to the start of the list. An axis that does not scroll gets 0. Content 1000 high
    // in a viewport of 400 has a range of 600, so an element 750 down stops at 600.
    Vec2 PositionShowing(const RectTransform& element) const {
        RectTransform& content = _scrollRect->Content();
        const float range = std::max(0.0f, content.Size().y - _scrollRect->Viewport().Size().y);
        const SceneObject& view = _scrollRect->Object();
        const Vec3 offset = view.InverseTransformPoint(content.Object().Position()) -
                            view.InverseTransformPoint(element.Object().Position());
        return {_scrollRect->IsHorizontal() ? offset.x : 0,
                _scrollRect->IsVertical() ? Clamp(offset.y, 0.0f, range) : 0};
    }

    Handle<ScrollView> _scrollRect;
    float _scrollDuration = 0.3f;
};

/// Moves a bar towards its bound value at a steady pace, and can light a highlight while it moves.
class ImageFillAmountSmoothSetterExtended final : public TargetedBindable<Image> {
public:
    void Describe(Fields& fields) override {
        TargetedBindable::Describe(fields);
        fields("changePerSecond", _changePerSecond);
        fields("highlightImage", _highlightImage);
        fields("highlightChangeDuration", _highlightChangeDuration);
        fields("neverReduceFillAmount", _neverReduceFillAmount);
        Bind(fields, "value", &ImageFillAmountSmoothSetterExtended::SetTargetValue);
    }

private:
    enum class FadeType { None, FadeIn, FadeOut };

    static constexpr float Negligible = 0.0001f;

    void OnBuilt() override {
        if (_highlightImage) {
            _highlightImage->SetAlpha(0);
        }
    }

    void SetTargetValue(float value) {
        if (value < 0) {
            Log::Error("Invalid image fill amount {} for game object {}.", ToShortestText(value), Object().Name());
            return;
        }
        _targetValue = value > 0 ? value : 0;
    }

    void OnFrame() override {
        if (!_target) {
            return;
        }
        const float fill = _target->FillAmount();
        const float step = Time::Delta() * _changePerSecond;
        // With neverReduceFillAmount a lower target is reached by going up, over the top and on
        // from 0. With a step of 0.06, a fill of 0.9 and a target of 0.2 give 0.96, 0, 0.06, and
        // so on up to 0.2.
        if (_targetValue < fill && _neverReduceFillAmount) {
            _target->SetFillAmount(fill + step >= 1 ? 0 : fill + step);
        } else {
            _target->SetFillAmount(MoveTowards(fill, _targetValue, step));
        }
        if (_highlightImage) {
            // Compared with the fill from before this step, so the frame that reaches the target
            // still counts as moving.
            FadeHighlight(std::abs(_targetValue - fill) > Negligible);
        }
    }

    // The highlight fades in while the bar moves and stays lit until it rests. A fade in that is
    // under way then still runs to full before the fade out starts, so even a short move gives a
    // whole flash. None leaves the alpha alone until the next move.
    void FadeHighlight(bool moving) {
        _fadeType = moving ? FadeType::FadeIn : _fadeType;
        if (_fadeType == FadeType::None) {
            return;
        }
        const float goal = _fadeType == FadeType::FadeIn ? 1 : 0;
        const float alpha = MoveTowards(_highlightImage->GetColor().a, goal, Time::Delta() / _highlightChangeDuration);
        const bool turns = !moving && std::abs(alpha - goal) <= Negligible;
        _highlightImage->SetAlpha(turns ? goal : alpha);
        if (turns) {
            _fadeType = _fadeType == FadeType::FadeIn ? FadeType::FadeOut : FadeType::None;
        }
    }

    float _changePerSecond = 1;
    Handle<Image> _highlightImage;
    float _highlightChangeDuration = 1;
    bool _neverReduceFillAmount = false;
    float _targetValue = 0;
    FadeType _fadeType = FadeType::None;
};

/// Of its `<Pair value="1" object="#trucks"/>` children, activates the objects whose value is the bound one and no
/// others.
class SceneObjectIdPairSwitch final : public Bindable {
public:
    void Describe(Fields& fields) override {
        for (const Element& element : fields.TakeChildren()) {
            fields.ReadRecord(element, _pairs.emplace_back());
        }
        Bind(fields, "value", &SceneObjectIdPairSwitch::Switch);
    }

private:
    struct Pair {
        void Describe(Fields& fields) {
            fields.Required("value", id);
            fields("object", object);
        }

        int id = 0;
        Handle<SceneObject> object;
    };

    // Each change sets every pair that has an object, so an id that matches none turns all of them
    // off. Pairs may share an id; an object listed under two ids follows the later pair.
    void Switch(int id) {
        for (const Pair& pair : _pairs) {
            if (pair.object) {
                pair.object->SetActive(pair.id == id);
            }
        }
    }

    std::vector<Pair> _pairs;
};

const ComponentType<LayoutPrioritySetter> layoutPriorityType;
const ComponentType<DelayedRectCopySetter> rectCopyType;
const ComponentType<RectSideSetter> rectSideSetterType;
const ComponentType<RectSideProvider> rectSideProviderType;
const ComponentType<ScrollToElementSetter> scrollToElementType;
const ComponentType<ImageFillAmountSmoothSetterExtended> smoothFillType;
const ComponentType<SceneObjectIdPairSwitch> objectSwitchType;

} // namespace
} // namespace quayvale::shell
