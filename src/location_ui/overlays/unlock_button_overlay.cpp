#include "location_ui/overlays/unlock_button_overlay.h"

#include "engine/assets/registry.h"
#include "engine/binding/context_holder.h"
#include "location_ui/queries.h"

namespace quayvale::location_ui {

namespace {

const ComponentType<UnlockButtonOverlayMV> unlockButtonOverlayType;

/// A purchase brings up to two new offers at once, as the special truck's does.
constexpr int ButtonsBuiltAhead = 2;

} // namespace

void UnlockButtonOverlayMV::Describe(Fields& fields) {
    fields.Required("button", _buttonTemplate);
}

// Buttons come and go with every purchase, in the frame of the tap: those are kept ready, a little built in each
// frame. The buttons that stand from the start are built at once, and set no count of copies to keep.
void UnlockButtonOverlayMV::OnWrapped() {
    OverlayMV::OnWrapped();
    _buttonTemplate->Prepare(ButtonsBuiltAhead);
}

void UnlockButtonOverlayMV::Initialize(const ContextPtr& context) {
    _context = std::dynamic_pointer_cast<UnlockButtonContext>(context);
}

void UnlockButtonOverlayMV::ModelUpdate(float /*deltaTime*/) {
    const auto& listed = _context->ButtonContexts;
    for (const std::shared_ptr<ButtonContext>& context : listed) {
        if (std::ranges::find(_buttons, context, &PriceButton::context) == _buttons.end()) {
            auto& holder = _isFilled ? _buttonTemplate->Take<ContextHolder>(&Object())
                                     : _buttonTemplate->Instantiate<ContextHolder>(&Object());
            holder.SetContext(context);
            _buttons.push_back({context, &holder.Object()});
        }
    }
    std::erase_if(_buttons, [&listed](const PriceButton& button) {
        const bool isGone = std::ranges::find(listed, button.context) == listed.end();
        if (isGone) {
            Template::GiveBack(*button.object);
        }
        return isGone;
    });
    _isFilled = true;
    for (const PriceButton& button : _buttons) {
        PlaceOver(*button.object, button.context->UnlockOverlayWorldSpacePosition, *_camera);
    }
}

} // namespace quayvale::location_ui
