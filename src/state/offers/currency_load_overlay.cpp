/*
 * Shows what the cargo of each loaded vehicle is worth, as labels that follow the vehicles on the
 * screen. At launch the mediator asks for the overlay if the constants allow it. From then on each
 * model update collects the vehicle views from the registry, projects their positions through the
 * camera and hands out labels in that order. A label therefore belongs to no particular vehicle
 * and may serve another one in the next update.
 */
#include "engine/assets/registry.h"
#include "engine/assets/template.h"
#include "engine/ui/text.h"
#include "playfield/camera/camera.h"
#include "shell/gui/gui_parameters.h"
#include "shell/gui/view_registry.h"
#include "state/config/constants_configuration.h"
#include "state/offers/currency_load_entity_view.h"
#include "state/offers/price_formatter.h"
#include "state/state_compositions.h"

namespace quayvale::state {

namespace {

/// The label over one vehicle.
class CurrencyLoadIndicatorView final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("text", _text); }

    void Show(std::int64_t worth, const Vec2& screenPoint, const IPriceFormatter& formatter) {
        // Formats the text only when the number differs from the one on show. The empty optional
        // equals no number, so the first call always sets the text.
        if (std::exchange(_shownWorth, worth) != worth) {
            _text->SetText(formatter.Format(worth));
        }
        Object().SetActive(true);
        Object().SetPosition(Vec3(screenPoint, 0));
    }

private:
    Handle<Text> _text;
    std::optional<std::int64_t> _shownWorth;
};

/// Labels every loaded vehicle in view with the worth of its cargo. Labels that are not needed wait, hidden, for reuse.
class CurrencyLoadOverlayMV final : public shell::OverlayMV {
public:
    void Describe(Fields& fields) override { fields.Required("indicator", _indicatorTemplate); }

    void ModelUpdate(float /*deltaTime*/) override {
        std::size_t used = 0;
        for (const ICurrencyLoadEntityView* entity : _views->GetViews<ICurrencyLoadEntityView>()) {
            const std::int64_t worth = entity->GetCurrencyLoad();
            if (worth <= 0) {
                continue;
            }
            if (const Vec3 position = entity->CurrencyLoadOverlayWorldSpacePosition(); IsInView(position)) {
                Indicator(used++).Show(worth, _camera->WorldToScreenSpace(position), *_formatter);
            }
        }
        // `used` is now the number of labels in use. With five labels and three vehicles in view
        // it is 3, so the labels at 3 and 4 are hidden.
        for (; used < _indicators.size(); ++used) {
            _indicators[used]->Object().SetActive(false);
        }
    }

private:
    /// A share of the screen's width, by which a label slides in rather than appears.
    static constexpr float Margin = 0.1f;

    // Only the horizontal position decides. With the margin of 0.1, an x of -0.05 still counts as
    // in view and 1.2 does not.
    bool IsInView(const Vec3& position) const {
        const float x = _camera->WorldSpaceToViewportSpace(position).x;
        return x >= -Margin && x <= 1 + Margin;
    }

    // The caller counts up from 0 without gaps, so the index is at most the size of the list, and
    // adding one label is enough.
    CurrencyLoadIndicatorView& Indicator(std::size_t index) {
        if (index == _indicators.size()) {
            _indicators.emplace_back(&_indicatorTemplate->Instantiate<CurrencyLoadIndicatorView>(&Object()));
        }
        return *_indicators[index];
    }

    Inject<shell::IViewRegistry> _views{this};
    Inject<playfield::ICameraTransformationProvider> _camera{this};
    Inject<IPriceFormatter> _formatter{this};
    const Template* _indicatorTemplate = nullptr;
    std::vector<Handle<CurrencyLoadIndicatorView>> _indicators;
};

const ComponentType<CurrencyLoadIndicatorView> indicatorType;
const ComponentType<CurrencyLoadOverlayMV> overlayType;

class CurrencyLoadMediator final : public Injectable {
public:
    void PostConstruct() override {
        // Read once at launch: a later change of the constant neither creates nor removes the
        // overlay.
        if (_constants->CurrencyLoadShow) {
            _createOverlay->Dispatch(
                shell::MakeOverlay<CurrencyLoadOverlayMV>(nullptr, "OverlayPrefabs/CurrencyLoadOverlayMV"));
        }
    }

private:
    Inject<shell::CreateOverlaySignal> _createOverlay{this};
    Inject<IConstantsConfiguration> _constants{this};
};

} // namespace

void BindCurrencyLoadMediator(IInjectionBinder& binder) {
    binder.Bind<CurrencyLoadMediator>().ToSingleton().InstantiateOnLaunch();
}

} // namespace quayvale::state
