#include "engine/assets/registry.h"
#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/time.h"
#include "engine/services/services.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace quayvale::inline engine {

namespace {

constexpr int DefaultVideoSeconds = 5;

/// The screen that stands in for a video. It lies over the whole game and keeps the input to itself.
class RewardedVideoCard final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("progress", _progress);
        fields.Required("countdown", _countdown);
        fields.Required("close", _close);
    }

    /// Carries whether it was watched to its end.
    Event<bool> Ended;

private:
    void OnFrame() override {
        _elapsed += Time::Delta();
        _progress->SetFillAmount(_elapsed / _seconds);
        _countdown->SetText(std::to_string(Saturate<int>(std::ceil(_seconds - _elapsed))));
        Input::Current().CaptureFrame();
        if (const bool isComplete = _elapsed >= _seconds; isComplete || IsDismissed()) {
            Object().Destroy();
            Ended.Raise(isComplete);
        }
    }

    bool IsDismissed() const {
        const Input& input = Input::Current();
        return input.CancelDown() || (input.PrimaryUp() && _close->Covers(input.PointerPosition()));
    }

    Handle<Image> _progress;
    Handle<Text> _countdown;
    Handle<Graphic> _close;
    float _seconds =
        static_cast<float>(Application::Current().Settings().GetInt("ads.video_seconds", DefaultVideoSeconds));
    float _elapsed = 0;
};

const ComponentType<RewardedVideoCard> rewardedVideoCardType;

/// Has a video whenever none is showing. It grants the reward when the card has run out, and fails if it is closed.
class VideoCardService final : public IRewardedVideoService, public Trackable {
public:
    void Initialize(const RewardedVideoSetup& /*setup*/) override { _isInitialized = true; }
    bool IsAvailable() const override { return _isInitialized && !_card; }

    void Show(std::string_view /*placement*/) override {
        if (!_isInitialized) {
            Happened.Raise(RewardedVideoEvent::Failed);
        } else if (!_card) {
            _card = &Resources::RequireTemplate("Services/RewardedVideoCard").Instantiate<RewardedVideoCard>();
            _card->Ended.Subscribe(this, &VideoCardService::OnEnded);
            Happened.Raise(RewardedVideoEvent::Opened);
            Happened.Raise(RewardedVideoEvent::Started);
        }
    }

private:
    void OnEnded(bool isComplete) {
        _card = nullptr;
        Happened.Raise(RewardedVideoEvent::Ended);
        Happened.Raise(isComplete ? RewardedVideoEvent::Rewarded : RewardedVideoEvent::Failed);
        Happened.Raise(RewardedVideoEvent::Closed);
    }

    Handle<RewardedVideoCard> _card;
    bool _isInitialized = false;
};

} // namespace

std::unique_ptr<IRewardedVideoService> MakeVideoCardService() {
    return std::make_unique<VideoCardService>();
}

} // namespace quayvale::inline engine
