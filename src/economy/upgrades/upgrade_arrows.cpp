#include "economy/economy_screens.h"
#include "economy/upgrades/upgradable_entity.h"
#include "engine/assets/registry.h"
#include "engine/assets/template.h"
#include "engine/ui/button.h"
#include "framework/mvc/instance_provider.h"
#include "playfield/camera/camera.h"
#include "playfield/interaction/interactable.h"
#include "shell/gui/gui_parameters.h"
#include "shell/gui/screens.h"
#include "shell/gui/view_registry.h"
#include "shell/loop/execution_limiter.h"
#include "state/offers/offer.h"

namespace quayvale::economy {

namespace {

constexpr const char* ArrowIndicatorOverlayPath = "OverlayPrefabs/UpgradeArrowOverlayMV";
/// An arrow comes this share of the screen's width before its entity does.
constexpr float ScreenMargin = 0.1f;
/// As many as a few machines that become affordable together.
constexpr int ArrowsBuiltAhead = 4;

struct UpgradeIndicationContext final : BindingContext {
    /// The entities that should have an arrow at the moment of asking.
    std::function<std::vector<IUpgradableEntityView*>()> Upgradebles;
};

/// A tap on the arrow is a tap on its entity.
class UpgradeArrowView final : public Component {
public:
    Handle<IUpgradableEntityView> LinkedEntity;

private:
    void OnCreated() override {
        Object().RequireComponent<Button>().Clicked.Subscribe(this, &UpgradeArrowView::OnClick);
    }

    void OnClick() {
        if (playfield::IInteractable* entity = LinkedEntity ? LinkedEntity->Entity() : nullptr) {
            entity->Interact();
        }
    }
};

/// Floats an arrow over each entity whose upgrade can be bought. It asks which they are only a few times a second, and
/// moves the arrows in every frame.
class UpgradeArrowOverlayMV final : public shell::OverlayMV {
public:
    void Describe(Fields& fields) override {
        OverlayMV::Describe(fields);
        fields.Required("arrowTemplate", _arrowTemplate);
    }

    // Arrows appear while the player plays, several at once as money comes in: they are built ahead, a little in
    // each frame, rather than in the frame that shows them.
    void OnWrapped() override {
        OverlayMV::OnWrapped();
        _arrowTemplate->Prepare(ArrowsBuiltAhead);
    }

    void Initialize(const ContextPtr& context) override {
        _context = std::dynamic_pointer_cast<UpgradeIndicationContext>(context);
    }

    void ModelUpdate(float deltaTime) override {
        if (_context && _pacing.UpdateCheck(deltaTime)) {
            AssignArrows(_context->Upgradebles());
        }
        for (const Handle<UpgradeArrowView>& arrow : _arrows) {
            if (arrow->LinkedEntity) {
                Place(*arrow);
            }
        }
    }

private:
    void AssignArrows(const std::vector<IUpgradableEntityView*>& entities) {
        while (_arrows.size() < entities.size()) {
            _arrows.emplace_back(&_arrowTemplate->Take<UpgradeArrowView>(&Object()));
        }
        for (std::size_t index = 0; index < _arrows.size(); ++index) {
            const bool isNeeded = index < entities.size();
            _arrows[index]->LinkedEntity = isNeeded ? entities[index] : nullptr;
            _arrows[index]->Object().SetActive(isNeeded);
        }
    }

    void Place(const UpgradeArrowView& arrow) const {
        const Vec3 anchor = arrow.LinkedEntity->UpgradeOverlayWorldSpacePosition();
        arrow.Object().SetPosition(shell::BobbingArrowPosition(_camera->WorldToScreenSpace(anchor), anchor));
    }

    Inject<playfield::ICameraTransformationProvider> _camera{this};
    const Template* _arrowTemplate = nullptr;
    std::shared_ptr<UpgradeIndicationContext> _context;
    shell::TimeUpdateLoopExecutionLimitter _pacing{0.1f, 0.15f};
    std::vector<Handle<UpgradeArrowView>> _arrows;
};

/// Decides which entities of a location deserve an arrow.
class UpgradeIndicationMediator final : public Injectable {
public:
    void PostConstruct() override {
        const auto context = std::make_shared<UpgradeIndicationContext>();
        context->Upgradebles = [this] {
            std::vector<IUpgradableEntityView*> entities = _views->GetViews<IUpgradableEntityView>().ToVector();
            std::erase_if(entities, [this](const IUpgradableEntityView* entity) { return !Qualifies(*entity); });
            return entities;
        };
        _createOverlay->Dispatch(shell::MakeOverlay<shell::OverlayMV>(context, ArrowIndicatorOverlayPath));
    }

private:
    bool Qualifies(const IUpgradableEntityView& entity) const {
        if (!entity.IsUnlocked() || entity.IsLevelMaxed()) {
            return false;
        }
        const float x = _camera->WorldSpaceToViewportSpace(entity.UpgradeOverlayWorldSpacePosition()).x;
        if (x < -ScreenMargin || x > 1 + ScreenMargin) {
            return false;
        }
        const std::shared_ptr<state::IOffer> offer = entity.UpgradeOffer();
        return offer && offer->InnerRequirements() && offer->IsAffordable();
    }

    Inject<shell::CreateOverlaySignal> _createOverlay{this};
    Inject<shell::IViewRegistry> _views{this};
    Inject<playfield::ICameraTransformationProvider> _camera{this};
};

const ComponentType<UpgradeArrowView> upgradeArrowType;
const ComponentType<UpgradeArrowOverlayMV> upgradeArrowOverlayType;

} // namespace

void BindUpgradeIndicationMediator(IInjectionBinder& binder) {
    binder.Bind<UpgradeIndicationMediator>().ToSingleton().InstantiateOnLaunch();
}

} // namespace quayvale::economy
