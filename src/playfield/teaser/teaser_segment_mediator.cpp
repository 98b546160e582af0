/*
 * Stands for a teaser's scenery in the segment row and opens a menu when it is tapped.
 * `Initialize` links it to its segment and puts it in the view registry, where the code that
 * floats buttons looks for `ITeaserView`. The menu opened by a tap is separate from the popup
 * behind the floating button.
 */
#include "engine/assets/registry.h"
#include "playfield/interaction/interactable.h"
#include "playfield/segments/segment_mediator_base.h"
#include "playfield/teaser/teaser_view.h"
#include "shell/gui/gui_parameters.h"
#include "shell/gui/shared_contexts.h"
#include "shell/gui/view_registry.h"

namespace quayvale::playfield {
namespace {

constexpr const char* TeaserMenuPath = "MenuPrefabs/HarborTeaserMenuMV";

/// A teaser's scenery. A tap on it tells the player that more is to come.
class TeaserSegmentMediator final : public SegmentMediatorBase, public ITeaserView, public IInteractable {
public:
    using Interfaces = shell::ViewInterfaces<ISegmentMediator, ITeaserView>;

    void Describe(Fields& fields) override {
        SegmentMediatorBase::Describe(fields);
        // The width and the icon position must be given, and `IconPosition` dereferences the
        // latter without a test. The overlay flag may be left out and then stays false.
        fields.Required("width", _width);
        fields.Required("teaserIconPosition", _teaserIconPosition);
        fields("showTeaserOverlay", _showTeaserOverlay);
    }

    void Initialize(ISegment& segment) override {
        SetSegmentModel(segment);
        // Subscribed once here and not at each tap, because the same context is passed to every
        // menu this teaser opens.
        _context->Closed.Subscribe(this, [this] { _closeMenu->Dispatch(_context); });
        _viewRegistry->Register(this);
    }

    void OnUpdate(float /*deltaTime*/) override {}
    float WidthX() const override { return _width; }
    Vec3 IconPosition() const override { return _teaserIconPosition->Position(); }
    bool ShowOverlay() const override { return _showTeaserOverlay; }
    // Does not look at `_showTeaserOverlay`: a teaser without a floating button still opens its
    // menu.
    void Interact() override { _createMenu->Dispatch(shell::MakeMenu<shell::DefaultMenuMV>(_context, TeaserMenuPath)); }

private:
    Inject<shell::IViewRegistry> _viewRegistry{this};
    Inject<shell::CreateMenuSignal> _createMenu{this};
    Inject<shell::CloseMenuSignal> _closeMenu{this};

    float _width = 0;
    Handle<SceneObject> _teaserIconPosition;
    bool _showTeaserOverlay = false;
    std::shared_ptr<shell::DefaultMenuCloseOnlyContext> _context =
        std::make_shared<shell::DefaultMenuCloseOnlyContext>();
};

const ComponentType<TeaserSegmentMediator> teaserSegmentMediatorType;

} // namespace
} // namespace quayvale::playfield
