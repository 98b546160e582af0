#pragma once

#include "economy/reputation/reputation_signals.h"
#include "shell/gui/screens.h"

namespace quayvale::inline engine {
class Animator;
class Image;
class RectTransform;
class Template;
class Text;
} // namespace quayvale::inline engine

namespace quayvale::economy {

class ReputationRewardView;
struct ReputationProgressContext;
struct ReputationScreenContext;

/// A mark on a company's bar. It is lit from the start if the bar has passed it, and lights up with a flourish, once,
/// when the bar gets there.
class ReputationMilestoneView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(std::int64_t reputationNeeded, float barFillToUnlock);
    void CheckWithBarFill(float fill, bool animate);

private:
    Handle<Text> _threshold;
    Handle<Animator> _animator;
    float _barFillToUnlock = 0;
    bool _hasPlayed = false;
};

/// The companies' bars with their marks and cards, which are made at the first opening and kept. A bar glides to where
/// it has got since the player last looked.
class ReputationScreenMV final : public shell::MenuMV {
public:
    void Describe(Fields& fields) override;
    EnablingHandling GetEnablingHandling() const override { return EnablingHandling::EnablingCanvas; }
    void Initialize(const ContextPtr& context) override;
    void ModelUpdate(float deltaTime) override;

private:
    struct Lane {
        void Describe(Fields& fields);
        void ShowFill(float fill, bool animate);

        const Template* markTemplate = nullptr;
        Handle<SceneObject> markRoot;
        Handle<SceneObject> cardRoot;
        Handle<RectTransform> bar;
        Handle<Image> barFill;

        std::shared_ptr<ReputationProgressContext> progress;
        std::vector<Handle<ReputationMilestoneView>> marks;
        std::vector<Handle<ReputationRewardView>> cards;
        float shownFill = 0;
        float glideDistance = 0;
    };

    void OnEnabled() override;
    void Build(const ReputationScreenContext& screen);
    void BuildLane(Lane& lane);
    void RefreshCards();
    void StartGlide();

    Inject<ReputationRewardCollectedSignal> _rewardCollected{this};
    Inject<NewReputationRewardUnlockedSignal> _rewardUnlocked{this};
    std::vector<Lane> _lanes;
    const Template* _cardTemplate = nullptr;
    const Template* _compositeCardTemplate = nullptr;
    Handle<RectTransform> _scrollContent;
    /// By how much the scrolled content is higher than a bar.
    float _roomAroundBar = 0;
    float _glideSecondsLeft = 0;
    bool _isBuilt = false;
};

} // namespace quayvale::economy
