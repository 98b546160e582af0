/*
 * Shows arrows over views that call for the player's attention. At launch the mediator collects
 * these views into a context and dispatches a signal to create the overlay, which takes the
 * context in Initialize and goes through the views in every update. Arrows are made on first need
 * and then reused, each tied to its view by LinkedEntity.
 */
#include "engine/assets/registry.h"
#include "engine/assets/template.h"
#include "playfield/camera/camera.h"
#include "shell/gui/gui_parameters.h"
#include "shell/gui/screens.h"
#include "shell/gui/view_registry.h"
#include "tutorial/core/tutorial.h"
#include "tutorial/tutorial_composition.h"

namespace quayvale::tutorial {
namespace {

constexpr const char* ArrowIndicatorOverlayPath = "OverlayPrefabs/CallToActionArrowOverlayMV";

struct CallToActionArrowContext final : BindingContext {
    shell::Views<ICallToActionEntity> CallToActionEntities;
};

class CallToActionArrowView final : public Component {
public:
    Handle<ICallToActionEntity> LinkedEntity;
};

/// Keeps a bobbing arrow for each view that can call to action, and shows it while it does.
class CallToActionArrowMV final : public shell::OverlayMV {
public:
    void Describe(Fields& fields) override { fields.Required("arrowPrefab", _arrowPrefab); }

    void Initialize(const ContextPtr& context) override {
        // A context of another type gives null here, and ModelUpdate then does nothing.
        _arrowContext = std::dynamic_pointer_cast<CallToActionArrowContext>(context);
    }

    void ModelUpdate(float /*deltaTime*/) override {
        if (!_arrowContext) {
            return;
        }
        for (ICallToActionEntity* entity : _arrowContext->CallToActionEntities) {
            SceneObject& arrow = ArrowOf(entity);
            // An arrow is hidden rather than destroyed when its view stops calling, and a hidden
            // one isn't moved.
            arrow.SetActive(entity->CallsToAction());
            if (arrow.IsActiveSelf()) {
                Place(arrow, entity->ArrowOverlayPosition());
            }
        }
    }

private:
    // Finds the entity's arrow by a linear search, or makes one under the overlay's own object.
    // LinkedEntity has to be set on a new arrow, or the next frame would not find it and would
    // make another.
    SceneObject& ArrowOf(ICallToActionEntity* entity) {
        for (const Handle<CallToActionArrowView>& arrow : _arrowInstances) {
            if (arrow->LinkedEntity == entity) {
                return arrow->Object();
            }
        }
        auto& arrow = _arrowPrefab->Instantiate<CallToActionArrowView>(&Object());
        arrow.LinkedEntity = entity;
        return _arrowInstances.emplace_back(&arrow)->Object();
    }

    void Place(SceneObject& arrow, const Vec3& target) const {
        arrow.SetPosition(shell::BobbingArrowPosition(_camera->WorldToScreenSpace(target), target));
    }

    Inject<playfield::ICameraTransformationProvider> _camera{this};
    const Template* _arrowPrefab = nullptr;
    std::vector<Handle<CallToActionArrowView>> _arrowInstances;
    std::shared_ptr<CallToActionArrowContext> _arrowContext;
};

class CallToActionArrowMediator final : public Injectable {
public:
    void PostConstruct() override {
        const auto context = std::make_shared<CallToActionArrowContext>();
        context->CallToActionEntities = _viewRegistry->GetViews<ICallToActionEntity>();
        _createOverlay->Dispatch(shell::MakeOverlay<shell::OverlayMV>(context, ArrowIndicatorOverlayPath));
    }

private:
    Inject<shell::CreateOverlaySignal> _createOverlay{this};
    Inject<shell::IViewRegistry> _viewRegistry{this};
};

const ComponentType<CallToActionArrowView> arrowViewType;
const ComponentType<CallToActionArrowMV> arrowOverlayType;

} // namespace

void CallToActionArrowComposition::Compose() {
    // The mediator is local to this file and nothing here asks for it, so without creation at
    // launch the overlay would never be requested.
    Bind<CallToActionArrowMediator>().ToSingleton().InstantiateOnLaunch();
}

} // namespace quayvale::tutorial
