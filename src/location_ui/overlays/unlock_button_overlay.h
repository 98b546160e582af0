#pragma once

#include "engine/assets/fields.h"
#include "engine/assets/sprite.h"
#include "engine/assets/template.h"
#include "playfield/camera/camera.h"
#include "shell/gui/screens.h"
#include "state/offers/offer.h"

namespace quayvale::location_ui {

/// The price button over one thing that can be bought. It shows two currencies only if the price has exactly two.
struct ButtonContext final : BindingContext {
    std::shared_ptr<state::IOffer> Offer;
    Vec3 UnlockOverlayWorldSpacePosition{};

    Property<std::int64_t> FirstUnlockPrice{this, "FirstUnlockPrice"};
    Property<const Sprite*> FirstUnlockSprite{this, "FirstUnlockSprite"};
    Property<std::int64_t> SecondUnlockPrice{this, "SecondUnlockPrice"};
    Property<const Sprite*> SecondUnlockSprite{this, "SecondUnlockSprite"};
    Property<bool> IsTwoCurrencies{this, "IsTwoCurrencies"};
    Property<bool> IsInteractable{this, "IsInteractable"};
    Property<Color> PriceColor{this, "PriceColor"};

    Event<> PurchaseActionSelected;
    Operation PurchaseSelected{this, "PurchaseSelected", PurchaseActionSelected};
};

/// The price buttons of a location. The list changes in place, and the overlay reads it in every frame.
struct UnlockButtonContext final : BindingContext {
    std::vector<std::shared_ptr<ButtonContext>> ButtonContexts;
};

/// Keeps a button on screen for every entry of its context. Other signs over the playfield may hang below its object.
class UnlockButtonOverlayMV final : public shell::OverlayMV {
public:
    void Describe(Fields& fields) override;
    void OnWrapped() override;
    void Initialize(const ContextPtr& context) override;
    void ModelUpdate(float deltaTime) override;

private:
    struct PriceButton {
        std::shared_ptr<ButtonContext> context;
        Handle<SceneObject> object;
    };

    Inject<playfield::ICameraTransformationProvider> _camera{this};
    const Template* _buttonTemplate = nullptr;
    std::shared_ptr<UnlockButtonContext> _context;
    std::vector<PriceButton> _buttons;
    bool _isFilled = false;
};

} // namespace quayvale::location_ui
