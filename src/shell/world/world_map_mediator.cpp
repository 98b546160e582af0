#include "economy/reputation/reputation.h"
#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "framework/mvc/context_signals.h"
#include "shell/app/app_signals.h"
#include "shell/gui/gui_parameters.h"
#include "shell/world/location_query.h"
#include "shell/world/world_compositions.h"
#include "shell/world/world_map_menu.h"
#include "shell/world/world_signals.h"
#include "state/currency/currency_controller.h"
#include "state/localization/localization.h"
#include "state/model/game_state.h"

namespace quayvale::shell {
namespace {

using Card = WorldMap::LocationContext;
using CompanyTexts = std::array<std::string, Card::CompanyCount>;

constexpr std::string_view CameraPath = "Playfield/Camera/Main Camera";
constexpr const char* WorldMapOverlayPath = "WorldMapOverlayMV";
constexpr std::array LocationColors{"#79B1E2", "#FF5449", "#6DBF53"};
constexpr std::array CompanyColor{"#79B1E2", "#FF5449", "#6DBF53", "#FCDA52"};
constexpr std::array CompanyColorNotEnough{"#BDD1E3", "#FD918A", "#9CCB8D", "#FCDAAE"};

/// Fills the world map's three cards and opens the map whenever the world is on screen.
/// A card counts what opens its location in milestones, not in reputation.
class WorldMapMediator final : public Injectable {
public:
    void PostConstruct() override {
        _context->OnCloseSelected.Subscribe(this, [this] { SwitchTo(_gameState->LastVisitedLocationIndex); });
        for (int index = 0; index < std::ssize(LocationColors); ++index) {
            Card& card = *_context->LocationContexts.emplace_back(std::make_shared<Card>());
            card.Index = index;
            card.LocationSelected.Subscribe(this, &WorldMapMediator::SwitchTo);
            FillTexts(card);
        }
        _enableWorldMap->AddListener(this, &WorldMapMediator::Open);
        _disableWorldMap->AddListener(this, &WorldMapMediator::Close);

        _camera = &Resources::RequireTemplate(CameraPath).Instantiate(_contextRoot.Get(), Keep::WorldPose);
        _camera->SetActive(false);
    }

private:
    void Open() {
        for (const auto& card : _context->LocationContexts) {
            FillTexts(*card);
            card->IsCurrentLocation = card->Index == _gameState->LastVisitedLocationIndex;
            card->IsInteractable = card->Index < std::ssize(_locationQuery->SegmentControllers()) &&
                                   !_locationQuery->IsLocationLocked(card->Index);
        }
        _context->TutorialEnabled = _locationQuery->TutorialOverlayShouldBeActiveOnWorldMap();
        _camera->SetActive(true);
        _createMenu->Dispatch(MakeMenu<WorldMapMenuMV>(_context, WorldMapOverlayPath));
    }

    void Close() {
        _camera->SetActive(false);
        _closeMenu->Dispatch(_context);
    }

    void SwitchTo(int locationIndex) { _switchToLocation->Dispatch(locationIndex); }

    void FillTexts(Card& card) const {
        card.LocationName = LocationName(card.Index);
        card.RequirementTextLocation = card.Index == 0 ? "None" : UnlockText(card.Index);
        const CompanyTexts texts = RequirementTexts(card.Index);
        for (std::size_t company = 0; company < texts.size(); ++company) {
            card.RequirementsReputation[company] = texts[company];
        }
    }

    std::string LocationName(int index) const {
        return _localization->GetText(fmt::format("Location_{}_Name", index + 1));
    }

    std::string UnlockText(int index) const {
        const std::string previous =
            fmt::format("<color={}>{}</color>", LocationColors[index], LocationName(index - 1));
        return ReplaceAll(_localization->GetText("Location_Needed_To_Open"), "{0}", previous);
    }

    CompanyTexts RequirementTexts(int locationIndex) const {
        CompanyTexts texts;
        const economy::IReputationConfiguration& rewards = *_reputationConfiguration;
        if (locationIndex >= std::ssize(rewards.ReputationTypeForLocationCompletion)) {
            Log::Error("Reputation reward for location unlock not exists!");
            texts.fill("0/0");
            return texts;
        }
        for (int id = 0; id < rewards.RewardCount(); ++id) {
            if (rewards.ReputationRewardType[id] != rewards.ReputationTypeForLocationCompletion[locationIndex]) {
                continue;
            }
            const std::size_t company = CompanyIndex(rewards.ReputationForRewardCompany[id]);
            if (company < std::min(texts.size(), _reputation->CompanyCode().size())) {
                texts[company] = RequirementText(company, rewards.ReputationForRewardValue[id]);
            }
        }
        return texts;
    }

    std::size_t CompanyIndex(const std::string& code) const {
        const std::vector<std::string>& codes = _reputation->CompanyCode();
        const auto found = std::ranges::find(codes, code);
        if (found == codes.end()) {
            Log::Error("Not existed company reputation is required for location unlock: {}", code);
            return 0;
        }
        return found - codes.begin();
    }

    std::string RequirementText(std::size_t company, std::int64_t needed) const {
        const std::string& code = _reputation->CompanyCode()[company];
        const std::int64_t current = _currencies->Balance(code);
        return fmt::format("<color={0}>{1}</color><color={2}>/{3}</color>",
                           current < needed ? CompanyColorNotEnough[company] : CompanyColor[company],
                           MilestonesUpTo(code, current), CompanyColor[company], MilestonesUpTo(code, needed));
    }

    int MilestonesUpTo(const std::string& code, std::int64_t reputation) const {
        const economy::IReputationConfiguration& rewards = *_reputationConfiguration;
        int count = 0;
        for (int id = 0; id < rewards.RewardCount(); ++id) {
            if (rewards.ReputationForRewardCompany[id] == code && rewards.ReputationForRewardValue[id] <= reputation) {
                ++count;
            }
        }
        return count;
    }

    Inject<SceneObject> _contextRoot{this, ContextKeys::CONTEXT_VIEW};
    Inject<CreateMenuSignal> _createMenu{this};
    Inject<CloseMenuSignal> _closeMenu{this};
    Inject<SwitchToLocationContextSignal> _switchToLocation{this};
    Inject<EnableWorldMapSignal> _enableWorldMap{this};
    Inject<DisableWorldMapSignal> _disableWorldMap{this};
    Inject<economy::IReputationConfiguration> _reputationConfiguration{this};
    Inject<economy::IReputationController> _reputation{this};
    Inject<state::IGameState> _gameState{this};
    Inject<ILocationQuery> _locationQuery{this};
    Inject<state::ICurrencyController> _currencies{this};
    Inject<state::ILocalizationController> _localization{this};
    std::shared_ptr<WorldMapContext> _context = std::make_shared<WorldMapContext>();
    Handle<SceneObject> _camera;
};

} // namespace

void WorldMapComposition::Compose() {
    Bind<WorldMapMediator>().ToSingleton().InstantiateOnLaunch();
}

} // namespace quayvale::shell
