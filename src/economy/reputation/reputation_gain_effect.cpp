#include "engine/animation/tween.h"
#include "engine/assets/registry.h"
#include "engine/core/random.h"
#include "engine/platform/time.h"
#include "engine/ui/rect_transform.h"

namespace quayvale::economy {

namespace {

/// The part of its way to the middle that an amount is left with.
constexpr Vec2 RemainingOffset{0.7f, 0.4f};
constexpr float FadeShare = 0.2f;

/// An amount of reputation that fades in somewhere near its place on the HUD, drifts towards it and fades out.
class ReputationGainHudEffectMV final : public Bindable {
public:
    void Describe(Fields& fields) override {
        fields.Required("content", _content);
        fields("minOffset", _minOffset);
        fields("maxOffset", _maxOffset);
        fields("lifetime", _lifetime);
        Bind(fields, "onFinished", _onFinished);
    }

private:
    void OnFirstFrame() override {
        Random scatter(Time::FrameCount() + Object().SiblingIndex());
        const Vec2 start{scatter.Range(_minOffset.x, _maxOffset.x), scatter.Range(_minOffset.y, _maxOffset.y)};
        const auto move = [this](const Vec2& offset) { _content->SetAnchoredPosition(offset); };
        move(start);
        Tween::Value(*this, start, start * RemainingOffset, _lifetime, move).SetEase(EaseType::QuadraticOut);

        const auto fade = [this](float age) { _content->SetOpacity(Clamp01(std::min(age, 1 - age) / FadeShare)); };
        fade(0);
        Tween::Run(*this, _lifetime, fade).OnComplete([this] { _onFinished.Invoke(); });
    }

    Handle<RectTransform> _content;
    Vec2 _minOffset{};
    Vec2 _maxOffset{};
    float _lifetime = 1;
    BoundOperation _onFinished;
};

const ComponentType<ReputationGainHudEffectMV> reputationGainEffectType;

} // namespace

} // namespace quayvale::economy
