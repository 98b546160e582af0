#include "location_ui/feedback/floating_message_views.h"

#include "engine/animation/curve.h"
#include "engine/animation/easing.h"
#include "engine/animation/tween.h"
#include "engine/assets/registry.h"
#include "engine/platform/application.h"
#include "engine/platform/time.h"
#include "engine/ui/canvas.h"
#include "location_ui/queries.h"
#include "shell/widgets/placement.h"
#include "shell/widgets/shiny_effect_animator.h"

namespace quayvale::location_ui {

namespace {

/// Canvas units between a message and the edge of the screen or the band that it is kept within.
constexpr float Margin = 10;

/// How far an element must move up or down to lie within the top and bottom of these bounds. One that is too tall for
/// them keeps its top within them, where its text is.
float UpOrDownInto(const Rect& element, const Rect& bounds) {
    if (element.max.y > bounds.max.y || element.Size().y > bounds.Size().y) {
        return bounds.max.y - element.max.y;
    }
    return element.min.y < bounds.min.y ? bounds.min.y - element.min.y : 0;
}

/// Rises, grows a little and fades.
class FloatingMessageView final : public FloatingMessageViewBase {
public:
    FloatingMessageView() : FloatingMessageViewBase(Duration) {}

    void Describe(Fields& fields) override {
        FloatingMessageViewBase::Describe(fields);
        fields("colorAnimation", _colorAnimation);
    }

private:
    static constexpr float Duration = 1.7f;
    static constexpr float YMax = 1.6f;
    static constexpr float Growth = 0.1f;

    void Animate() override {
        Object().SetLocalScale(Vec3(1 + Growth * Easing::Ease(EaseType::SinusoidalOut, Progress())));
        if (_colorAnimation) {
            _text->SetColor(_colorAnimation->Evaluate(Progress()));
        }
        const float alpha = Clamp01(1 - Easing::Ease(EaseType::ExponentialIn, Progress()));
        _text->SetAlpha(alpha);
        _icon->SetAlpha(alpha);
    }

    float Rise() const override { return YMax * Easing::Ease(EaseType::QuarticOut, Progress()); }

    std::optional<Gradient> _colorAnimation;
};

/// Stands still while its bar fills by one wagon, and shines when the train is full.
class FloatingMessageAnimatedProgressView final : public FloatingMessageViewBase {
public:
    FloatingMessageAnimatedProgressView() : FloatingMessageViewBase(1) {}

    void Describe(Fields& fields) override {
        FloatingMessageViewBase::Describe(fields);
        fields("duration", _duration);
        fields.Required("progressionImage", _progressionImage);
        fields("updateProgressDelay", _updateProgressDelay);
        fields("upgradeProgressDuration", _upgradeProgressDuration);
        fields("shinyEffectAnimator", _shine);
    }

    void Initialize(const FloatingMessage& message) override {
        // Shown again, it fills and shines as it did the first time.
        if (_filling) {
            _filling->Kill();
        }
        if (_shine) {
            _shine->Reset();
        }
        FloatingMessageViewBase::Initialize(message);
        if (!message.progression) {
            return;
        }
        const auto [start, end] = *message.progression;
        _progressionImage->SetFillAmount(start);
        _filling = Tween::Value(*this, start, end, _upgradeProgressDuration,
                                [this](float fill) { _progressionImage->SetFillAmount(fill); })
                       .SetDelay(_updateProgressDelay)
                       .SetEase(EaseType::CubicOut);
        if (_shine && end >= Full) {
            _shine->Play();
        }
    }

private:
    static constexpr float Full = 0.9999f;

    Handle<Image> _progressionImage;
    Handle<shell::ShinyEffectAnimator> _shine;
    std::optional<Tween> _filling;
    float _updateProgressDelay = 0.5f;
    float _upgradeProgressDuration = 1;
};

const ComponentType<FloatingMessageView> messageViewType;
const ComponentType<FloatingMessageAnimatedProgressView> progressViewType;
const ComponentType<FloatingMessageViewComposite> compositeType;

} // namespace

void FloatingMessageViewBase::Describe(Fields& fields) {
    fields("originOffset", _originOffset);
    fields("text", _text);
    fields("icon", _icon);
}

void FloatingMessageViewBase::Initialize(const FloatingMessage& message) {
    // A payout's view is shown again for the next: it starts over from where it was first placed, within the band that
    // it was last kept within, which is most often the one that it is kept within now, so that it is placed once.
    _placedOver = Vec2(std::numeric_limits<float>::quiet_NaN());
    _placedFrom.reset();
    _point.reset();
    _time = 0;
    if (_text) {
        _text->SetText(message.text);
    }
    if (_icon) {
        _icon->SetSprite(message.icon);
    }
    _origin = message.worldPosition + _originOffset;
    _rect = &Object().RequireComponent<RectTransform>();
    // Off the stand and seen, with nothing kept of where the stand moved it for the payout before.
    _standing.Release();
    _standing.Hold(Object(), this);
    Object().SetActive(true);
    OnFrame();
    OnLateFrame();
}

bool FloatingMessageViewBase::Shows(std::string_view text) const {
    return !_text || _text->GetText() == text;
}

Rect FloatingMessageViewBase::ScreenRect() {
    return _rect->ScreenRect();
}

// Asked in every frame, for a point that stays where it is: worked out again only when the view has changed.
Vec2 FloatingMessageViewBase::PointOnScreen(const std::optional<playfield::CameraView>& view) const {
    if (!view || !_point || _point->view != *view || !SameBits(_point->world, _origin)) {
        const Vec2 point = _camera->WorldToScreenSpace(_origin);
        _point = view ? std::optional(Projected{*view, _origin, point}) : std::nullopt;
        return point;
    }
    return _point->point;
}

float FloatingMessageViewBase::ScreenMargin() {
    return Margin * Canvas::ScaleFactor();
}

void FloatingMessageViewBase::KeepWithin(const Rect& band, const std::optional<playfield::CameraView>& view) {
    // Placed already in this frame for this band, and over the same point of the screen, it stands where it should. The
    // same point seen in the same view is drawn at the same place.
    const Vec3 risen = RisenOrigin();
    const bool isSeenAsPlaced =
        view && _placedFrom && _placedFrom->view == *view && SameBits(_placedFrom->world, risen);
    if (_band == band && (isSeenAsPlaced ? _placedFrom->point : _camera->WorldToScreenSpace(risen)) == _placedOver) {
        return;
    }
    _band = band;
    OnLateFrame();
}

void FloatingMessageViewBase::OnFrame() {
    _time += Time::Delta();
    if (_time >= _duration) {
        ReadyToDestroy.Raise();
    }
    Animate();
}

Vec3 FloatingMessageViewBase::RisenOrigin() const {
    return _origin + UpAxis * Rise();
}

void FloatingMessageViewBase::OnLateFrame() {
    const Vec3 risen = RisenOrigin();
    _placedOver = _camera->WorldToScreenSpace(risen);
    const std::optional<playfield::CameraView> view = _camera->CurrentView();
    _placedFrom = view ? std::optional(Projected{*view, risen, _placedOver}) : std::nullopt;
    Object().SetPosition(Vec3(_placedOver, 0));
    _standing.Hang();
    // A payout at an edge of the screen, or of the band that the HUD leaves free, is read in full.
    const float margin = ScreenMargin();
    const Rect band = _band.value_or(Application::Current().SafeArea());
    const Rect place = ScreenRect();
    Object().SetPosition(Object().Position() + Vec3(shell::SidewaysIntoSafeArea(place, margin),
                                                    UpOrDownInto(place, {band.min + margin, band.max - margin}), 0));
}

void FloatingMessageViewComposite::Describe(Fields& fields) {
    fields("manualDrag", _views[Manual]);
    fields("manualDragBoosted", _views[ManualBoosted]);
    fields("automaticDrag", _views[Automatic]);
    fields("automaticDragBoosted", _views[AutomaticBoosted]);
    fields("specialCargo", _views[Special]);
    fields("specialCargoBoosted", _views[SpecialBoosted]);
    fields("specialCargoADBoosted", _views[SpecialAdBoosted]);
}

void FloatingMessageViewComposite::Initialize(const FloatingMessage& message, state::CurrencySourceContext source,
                                              bool isBoosted) {
    for (const Handle<FloatingMessageViewBase>& view : _views) {
        if (view) {
            view->Object().SetActive(false);
        }
    }
    _shown.reset();
    _readyForDestroy = false;
    const std::optional<Slot> slot = SlotFor(source, isBoosted);
    if (!slot || !_views[*slot]) {
        _readyForDestroy = true;
        return;
    }
    _shown = slot;
    if (!std::exchange(_listens[*slot], true)) {
        _views[*slot]->ReadyToDestroy.Subscribe(this, [this] { _readyForDestroy = true; });
    }
    _views[*slot]->Initialize(message);
}

FloatingMessageViewBase* FloatingMessageViewComposite::ShownView() const {
    return _shown ? _views[*_shown].Get() : nullptr;
}

bool FloatingMessageViewComposite::ShowedLast(const FloatingMessage& message, state::CurrencySourceContext source,
                                              bool isBoosted) const {
    const std::optional<Slot> slot = SlotFor(source, isBoosted);
    return slot && _shown == slot && _views[*slot]->Shows(message.text);
}

auto FloatingMessageViewComposite::SlotFor(state::CurrencySourceContext source, bool isBoosted) -> std::optional<Slot> {
    using enum state::CurrencySourceContext;
    switch (source) {
    case CargoTransferManual: return isBoosted ? ManualBoosted : Manual;
    case CargoTransferAutomatic: return isBoosted ? AutomaticBoosted : Automatic;
    case CargoScanned:
    case TrainReward: return Automatic;
    case CargoSpecialTransfer: return Special;
    case CargoSpecialTransferBoosted: return SpecialBoosted;
    case CargoSpecialTransferADBoosted: return SpecialAdBoosted;
    default: return std::nullopt;
    }
}

} // namespace quayvale::location_ui
