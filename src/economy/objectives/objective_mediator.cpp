/*
 * Turns the running objectives into rows for the HUD overlay and the menu, and passes the player's
 * actions on as signals. A change of objectives, a change of language or the opening of the menu
 * leads to `Rebuild`, which reads the controller's list, finds or makes a row for each objective
 * and splits the rows between the two lists. Between rebuilds a progress event refreshes the
 * figures of its own row. The overlay and the menu get the same context, so both follow the same
 * data.
 */
#include "economy/objectives/objective_compositions.h"
#include "economy/objectives/objective_contexts.h"
#include "economy/objectives/objective_menu.h"
#include "economy/objectives/objective_signals.h"
#include "engine/platform/application.h"
#include "shell/gui/gui_parameters.h"
#include "shell/loop/update_controller.h"
#include "state/config/objective_configuration.h"
#include "state/localization/localization.h"
#include "state/model/feature_states.h"

#include <fmt/format.h>

namespace quayvale::economy {

namespace {

constexpr const char* OverlayPath = "OverlayPrefabs/ObjectiveOverlayMV";
constexpr const char* MenuPath = "MenuPrefabs/ObjectiveMenuMV";

void ShowProgress(ObjectiveContext& row) {
    const IObjective& objective = *row.CurrentObjective;
    // In the menu an unlock shows as done or not done, 0/1 or 1/1. On the HUD the same objective
    // shows money against price, such as 120/300.
    const bool isAllOrNothing = objective.Configuration().DisplayingType == state::ObjectiveDisplayingType::InMenu &&
                                objective.Configuration().ObjectiveType == state::ObjectiveType::UnlockEntity;
    const std::int64_t current = isAllOrNothing ? objective.IsAchieved() : objective.CurrentValue();
    const std::int64_t target = isAllOrNothing ? 1 : objective.TargetValue();
    // A target of 0 would divide by zero, so it shows as full. The result is not limited to 1: a
    // balance of 450 against a price of 300 gives 1.5.
    row.ProgressValueNormalized = target != 0 ? static_cast<float>(current) / static_cast<float>(target) : 1;
    row.ProgressValueString = fmt::format("{}/{}", current, target);
}

/// Shows the running objectives in one location: the tutorial's on the HUD, the others in the menu.
class ObjectiveMediator final : public Injectable {
public:
    void PostConstruct() override {
        // The signal carries the context that the menu was created with, which tells which menu to
        // close.
        _context->CloseSelected.Subscribe(this, [this] { _closeMenu->Dispatch(_context); });
        _currentChanged->AddListener(this, &ObjectiveMediator::Rebuild);
        _openMenu->AddListener(this, &ObjectiveMediator::OpenMenu);
        _guideSpeaks->AddListener(this, &ObjectiveMediator::OnGuideSpeaks);
        _updates->Register({this, &ObjectiveMediator::FollowScreenShape});
        _localization->LanguageChanged().Subscribe(this, &ObjectiveMediator::Rebuild);
        // The rows are filled before the overlay is requested, so it starts with the current lists
        // rather than empty ones.
        Rebuild();
        _createOverlay->Dispatch(shell::MakeOverlay<shell::OverlayMV>(_context, OverlayPath));
    }

private:
    /// A running objective keeps its row, so that the lists keep what they show of it; only its values are read again.
    void Rebuild() {
        // The new lists are built aside, because `RowOf` still searches the old `_rows` for rows
        // to keep. Replacing `_rows` at the end lets go of the rows whose objectives no longer
        // run.
        std::vector<std::shared_ptr<ObjectiveContext>> rows;
        std::vector<std::shared_ptr<ObjectiveContext>> hudRows;
        std::vector<std::shared_ptr<ObjectiveContext>> menuRows;
        for (const auto& objective : _objectives->Objectives()) {
            std::shared_ptr<ObjectiveContext> row = RowOf(objective);
            // Kept rows are refreshed too, since the language, the achievement or the introduced
            // mark may have changed since the last time.
            ShowState(*row);
            const bool isOnHud =
                objective->Configuration().DisplayingType == state::ObjectiveDisplayingType::TutorialHUD;
            (isOnHud ? hudRows : menuRows).push_back(row);
            // Moved only after the display list has taken its copy of the pointer; the other way
            // round it would store null.
            rows.push_back(std::move(row));
        }
        _rows = std::move(rows);
        _context->TutorialObjectiveContexts.Assign(std::move(hudRows));
        _context->MenuObjectiveContexts.Assign(std::move(menuRows));
    }

    std::shared_ptr<ObjectiveContext> RowOf(const std::shared_ptr<IObjective>& objective) {
        // Rows are matched by the identity of the objective, not by its id. Returning the kept row
        // also avoids a second subscription to the same events.
        const auto kept = std::ranges::find(_rows, objective, &ObjectiveContext::CurrentObjective);
        if (kept != _rows.end()) {
            return *kept;
        }
        auto row = std::make_shared<ObjectiveContext>();
        row->CurrentObjective = objective;
        row->RewardClaimed.Subscribe(this, &ObjectiveMediator::Claim);
        // The lambda holds a plain pointer because the row owns the objective. A shared pointer
        // stored in the objective's event would close a cycle, and neither of the two would ever
        // be freed.
        objective->ProgressionChanged().Subscribe(row.get(), [shown = row.get()] { ShowProgress(*shown); });
        return row;
    }

    void ShowState(ObjectiveContext& row) const {
        const IObjective& objective = *row.CurrentObjective;
        // Within this class the achieved and introduced marks are set only here. A progress event
        // updates just the figures, so these marks wait for the next rebuild.
        row.IsAchieved = objective.IsAchieved();
        row.IsNotIntroduced = !objective.State().IsIntroduced;
        row.DescriptionString = Description(objective.Configuration());
        row.IconId = static_cast<int>(objective.Configuration().IconType);
        ShowProgress(row);
    }

    std::string Description(const state::ObjectiveConfiguration& objective) const {
        const std::string text = _localization->GetText(objective.DescriptionKey);
        // Other kinds show their text as it stands, including any placeholders in it.
        if (objective.ObjectiveType != state::ObjectiveType::Currency) {
            return text;
        }
        const state::Currency& target = objective.TargetCurrency;
        // `{0}` becomes the amount and `{1}` the currency code: with 500 and "Coins", "Save {0}
        // {1}" reads "Save 500 Coins".
        return ReplaceAll(ReplaceAll(text, "{0}", std::to_string(target.Value)), "{1}", target.Code);
    }

    void Claim(const std::shared_ptr<IObjective>& objective) { _rewardClaimed->Dispatch(objective); }

    void OnGuideSpeaks(bool speaks) {
        _isGuideSpeaking = speaks;
        // Applied at once rather than at the next update. The elapsed time plays no part, so 0
        // will do.
        FollowScreenShape(0);
    }

    // In a wide window the guide speaks from the middle, clear of the list at the left. A window may turn or change its
    // shape while the guide speaks, and the list follows it.
    void FollowScreenShape(float /*deltaTime*/) {
        const Vec2 screen = Application::Current().ScreenSize();
        // Only a window taller than it is wide makes the list give way: 1080 by 1920 does, 1920 by
        // 1080 and a square one do not.
        _context->MakesWayForGuide = _isGuideSpeaking && screen.x < screen.y;
    }

    /// The rows are made first, so new objectives are still marked as new during this opening.
    void OpenMenu() {
        Rebuild();
        _createMenu->Dispatch(shell::MakeMenu<ObjectiveMenuMV>(_context, MenuPath));
        _menuOpened->Dispatch();
    }

    Inject<IObjectiveController> _objectives{this};
    Inject<state::ILocalizationController> _localization{this};
    Inject<CurrentObjectiveChangedSignal> _currentChanged{this};
    Inject<OpenObjectiveMenuSignal> _openMenu{this};
    Inject<GuideSpeaksSignal> _guideSpeaks{this};
    Inject<ObjectiveMenuOpenedSignal> _menuOpened{this};
    Inject<ObjectiveRewardClaimedSignal> _rewardClaimed{this};
    Inject<shell::CreateOverlaySignal> _createOverlay{this};
    Inject<shell::CreateMenuSignal> _createMenu{this};
    Inject<shell::CloseMenuSignal> _closeMenu{this};
    Inject<shell::IUpdateController> _updates{this};
    std::shared_ptr<ObjectivesCollectionContext> _context = std::make_shared<ObjectivesCollectionContext>();
    /// One for each running objective, in the order they started.
    std::vector<std::shared_ptr<ObjectiveContext>> _rows;
    bool _isGuideSpeaking = false;
};

} // namespace

void ObjectiveComposition::Compose() {
    // Made at launch, because its listeners and the overlay must be in place without anything
    // asking for the mediator.
    Bind<ObjectiveMediator>().ToSingleton().InstantiateOnLaunch();
}

} // namespace quayvale::economy
