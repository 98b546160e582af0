#include "tutorial/presentation/overlay_mediator.h"

namespace quayvale::tutorial {
namespace {

/// What a step talks about on screen besides what it points at. The guide leaves these uncovered too.
std::vector<PointType> TalkedAbout(Step step) {
    switch (step) {
    // The steps on the reputation screen speak of the companies, of the rewards that each of them brings, the first of
    // which has just been reached, and of those that they bring together.
    case Step::CompanyReputation:
    case Step::SingleReward:
    case Step::CompositeReward:
    case Step::ReputationInfo:
        return {PointType::CompanyReputation, PointType::SingleReward, PointType::CompositeReward};
    default: return {};
    }
}

} // namespace

bool TutorialOverlayMediator::IsOverlayActive() const {
    return _stage->Hand().Enabled() || _stage->Circle().OverlayEnabled;
}

void TutorialOverlayMediator::Update(float deltaTime) {
    if (const Step step = _tutorialController->TutorialState(); step != _step) {
        Follow(step);
    }
    if (_presentation != nullptr) {
        _presentation->Update(deltaTime);
    }
    if (_stage->Circle().Enabled()) {
        _stage->Circle().ModelUpdate(deltaTime);
    }
}

void TutorialOverlayMediator::ClearStage() {
    _stage->Hand().SetEnabled(false);
    _stage->Circle().OverlayEnabled = false;
    if (_step == Step::Completed) {
        _stage->Hide();
    }
}

void TutorialOverlayMediator::ReenablePresentation() const {
    if (_presentation != nullptr) {
        _presentation->OnEnabled();
    }
}

void TutorialOverlayMediator::Follow(Step step) {
    _step = step;
    ClearStage();
    _stage->Circle().TalkedAbout = TalkedAbout(step);

    const bool isBound = _instances->CanProvideInstance<ITutorialOverlayProcessor>(step);
    auto* next = isBound ? &_instances->GetInstance<ITutorialOverlayProcessor>(step) : nullptr;
    if (next == _presentation) {
        return;
    }
    if (ITutorialOverlayProcessor* previous = std::exchange(_presentation, next)) {
        previous->OnDisabled();
    }
    ReenablePresentation();
}

} // namespace quayvale::tutorial
