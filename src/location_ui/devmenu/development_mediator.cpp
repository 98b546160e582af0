/*
 * Runs the development menu from launch on: it waits for the open signal, builds a fresh context
 * with its starting values, connects the context's events to gifts and tools, and then asks for
 * the menu to be created with it. The menu's buttons raise those events, and the handlers here
 * turn them into controller calls or signals, or write a new choice back into the context. The
 * context is held from opening to closing, so handlers that can run without a menu test it first.
 * Camera and lighting changes go out as requests, and the names shown are refreshed when the
 * changed signals come back.
 */
#include "cargo/drones/drone_inventory.h"
#include "cargo/drones/drone_inventory_configuration.h"
#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/platform/time.h"
#include "location_ui/devmenu/development_menu_context.h"
#include "location_ui/location_ui_compositions.h"
#include "location_ui/mediator.h"
#include "location_ui/overview/overview_signals.h"
#include "location_ui/queries.h"
#include "playfield/camera/camera.h"
#include "playfield/camera/camera_signals.h"
#include "playfield/location/lighting.h"
#include "playfield/location/location_signals.h"
#include "shell/gui/gui_parameters.h"
#include "shell/gui/gui_signals.h"
#include "shell/gui/screens.h"
#include "shell/loop/loop_signals.h"
#include "shell/services/ads/ads_provider.h"
#include "state/currency/currency_controller.h"
#include "state/model/currency.h"
#include "state/offers/offer_signals.h"
#include "tutorial/core/tutorial.h"

namespace quayvale::location_ui {

namespace {

constexpr std::int64_t QuickGift = 1000;
// 100,000 seconds are 27 hours, 46 minutes and 40 seconds.
constexpr std::int64_t FakedAbsenceSeconds = 100'000;

// Presets are matched by address, not by name or value, so Presets() has to give a view of the
// controller's own elements; copies would never match ActivePreset(). The signal carries such an
// address too. With no presets nothing is dispatched, as there would be no neighbour to
// dereference.
template <class Controller, class ChangeSignal>
void StepPreset(const Controller& controller, ChangeSignal& change, int step) {
    const auto presets = controller.Presets();
    if (!presets.empty()) {
        const auto active =
            std::ranges::find(presets, controller.ActivePreset(), [](const auto& preset) { return &preset; });
        change.Dispatch(&*Neighbour(presets, active, step));
    }
}

// No active preset gives an empty name, so callers can pass ActivePreset() on unchecked.
template <class Preset>
std::string NameOf(const Preset* preset) {
    return preset != nullptr ? preset->Name : "";
}

/// The menu with which developers and testers give themselves things and skip ahead.
class DevelopmentMediator final : public Mediator {
public:
    void PostConstruct() override {
        // These listeners stay for the mediator's whole life, so they also fire while no menu is
        // open; RefreshPresetNames then does nothing.
        _cameraPresetChanged->AddListener(this, &DevelopmentMediator::RefreshPresetNames);
        _lightingPresetChanged->AddListener(this, &DevelopmentMediator::RefreshPresetNames);
        _openMenu->AddListener(this, &DevelopmentMediator::Open);
    }

private:
    void Open() {
        // Each opening gets its own context, so the subscriptions made below start from none and
        // do not pile up from one opening to the next.
        _context = std::make_shared<DevelopmentMenuContext>();
        _context->CurrentCurrencyName = std::string(state::SoftCurrencyCode);
        if (Drones().empty()) {
            Log::Warning("DevelopmentMediator: There is no drone to give.");
        } else {
            // Starting on the first drone in stock lets the give button work before any stepping.
            _context->DroneId = Drones().front();
        }
        RefreshPresetNames();
        ConnectGifts();
        ConnectTools();
        // Dispatched last, so that the menu receives a context whose values are set and whose
        // events are already connected.
        _createMenu->Dispatch(shell::MakeMenu<shell::MenuMV>(_context, "DevelopmentMenuMV"));
    }

    void ConnectGifts() {
        _context->CurrencyStepped.Subscribe(this, &DevelopmentMediator::StepCurrency);
        _context->GetCurrencySelected.Subscribe(this, &DevelopmentMediator::GiveTypedAmount);
        _context->GetHardCurrencySelected.Subscribe(this, [this] {
            _currencies->AddCurrency({state::SoftCurrencyCode, QuickGift}, state::CurrencySourceContext::IdleGains);
        });
        _context->GetIdleGains.Subscribe(this, &DevelopmentMediator::FakeAbsence);
        // Without a drone the three events below stay unconnected. StepDrone relies on this: it
        // dereferences a neighbour in the list without testing for an empty one.
        if (Drones().empty()) {
            return;
        }
        _context->DroneStepped.Subscribe(this, &DevelopmentMediator::StepDrone);
        _context->GetDroneSelected.Subscribe(this, [this] { _droneInventory->AddDrone(_context->DroneId); });
        _context->GetEveryDroneSelected.Subscribe(this, [this] {
            for (const std::string& id : Drones()) {
                _droneInventory->AddDrone(id);
            }
        });
    }

    void ConnectTools() {
        // The exchange happens before the dispatch runs, so whatever the close signal sets off
        // finds no context here, while the pointer handed over keeps the context alive during the
        // call.
        _context->CloseSelected.Subscribe(this, [this] { _closeMenu->Dispatch(std::exchange(_context, nullptr)); });
        Forward(_context->CompleteNextOfferSelected, *_completeNextOffer);
        Forward(_context->OpenProgressOverviewSelected, *_openOverview);
        _context->SkipTutorialSelected.Subscribe(this, [this] { _tutorial->ForceComplete(); });
        _context->ShowRVSelected.Subscribe(this, [this] { _ads->ShowRV(shell::RVContext::None); });
        _context->ToggleFpsSelected.Subscribe(this, &DevelopmentMediator::ToggleFps);
        // This only asks for a change. The name in the menu follows when the changed signal
        // reaches RefreshPresetNames.
        _context->CameraPresetStepped.Subscribe(this,
                                                [this](int step) { StepPreset(*_camera, *_changeCameraPreset, step); });
        _context->LightingPresetStepped.Subscribe(
            this, [this](int step) { StepPreset(*_lighting, *_changeLightingPreset, step); });
    }

    /// Every kind but the first, which is the default drone and no part of any stock.
    std::span<const std::string> Drones() const {
        // A view, not a copy: it refers to the ids in the configuration and must not outlive them.
        const std::span<const std::string> all = _droneConfiguration->DroneId;
        // An offset of 1 is out of range for an empty span, hence the 0. Three ids give the last
        // two, and a single id gives an empty span, which callers treat as no drone at all.
        return all.subspan(all.empty() ? 0 : 1);
    }

    void StepDrone(int step) {
        const std::span<const std::string> drones = Drones();
        _context->DroneId = *Neighbour(drones, std::ranges::find(drones, _context->DroneId()), step);
    }

    void StepCurrency(int step) {
        // CurrentCurrencyName holds a currency code, which is why it is searched among the
        // CurrencyCode fields and can be handed to AddCurrency as it stands.
        const std::vector<state::CurrencyConfiguration>& all = _currencies->CurrencyConfigurationData();
        if (!all.empty()) {
            const auto chosen =
                std::ranges::find(all, _context->CurrentCurrencyName(), &state::CurrencyConfiguration::CurrencyCode);
            _context->CurrentCurrencyName = Neighbour(all, chosen, step)->CurrencyCode;
        }
    }

    void GiveTypedAmount() {
        const std::optional<std::int64_t> amount = ParseInteger(Trim(_context->Currency()));
        // The amount is parsed as 64 bits but must also fit an int. The default "100000" passes
        // and so does 0, while "-5", "12a" and, with a 32-bit int, "3000000000" are logged and
        // give nothing.
        if (!amount || *amount < 0 || !std::in_range<int>(*amount)) {
            Log::Error("Try add currency with unexpected symbols {}", _context->Currency());
            return;
        }
        _currencies->AddCurrency({_context->CurrentCurrencyName(), *amount}, state::CurrencySourceContext::DevAdded);
    }

    void FakeAbsence() {
        // The start is set back by the same span as the duration, so the two agree: an absence
        // that began 100,000 seconds ago and ends now. Time is counted in ticks, so the seconds
        // are multiplied before they are subtracted.
        _idleTimeCalculated->Dispatch({.DurationInSeconds = FakedAbsenceSeconds,
                                       .Source = shell::IdleTimeSource::ApplicationSuspended,
                                       .RealtimeStartTicks = Time::UtcNow() - FakedAbsenceSeconds * TicksPerSecond});
    }

    void RefreshPresetNames() {
        if (_context) {
            _context->CurrentCameraPresetName = NameOf(_camera->ActivePreset());
            _context->CurrentLightingPresetName = NameOf(_lighting->ActivePreset());
        }
    }

    void ToggleFps() {
        // The handle doubles as the on/off state. It is emptied before the counter is destroyed,
        // so the next toggle builds a new one.
        if (_fpsCounter) {
            std::exchange(_fpsCounter, nullptr)->Destroy();
        } else {
            _fpsCounter = &Resources::RequireTemplate("GUI/Canvas Prefabs/FpsCounter").Instantiate();
        }
    }

    Inject<state::ICurrencyController> _currencies{this};
    Inject<cargo::IDroneInventoryConfiguration> _droneConfiguration{this};
    Inject<cargo::IDroneInventoryController> _droneInventory{this};
    Inject<shell::IAdsProvider> _ads{this};
    Inject<playfield::ICameraController> _camera{this};
    Inject<playfield::ILightingController> _lighting{this};
    Inject<tutorial::ITutorialController> _tutorial{this};
    Inject<shell::OpenDevelopmentMenuSignal> _openMenu{this};
    Inject<shell::CreateMenuSignal> _createMenu{this};
    Inject<shell::CloseMenuSignal> _closeMenu{this};
    Inject<shell::IdleTimeCalculatedSignal> _idleTimeCalculated{this};
    Inject<state::CompleteNextOfferSignal> _completeNextOffer{this};
    Inject<playfield::ChangeCameraPresetSignal> _changeCameraPreset{this};
    Inject<playfield::ChangeLightingPresetSignal> _changeLightingPreset{this};
    Inject<playfield::CameraPresetChangedSignal> _cameraPresetChanged{this};
    Inject<playfield::LightingPresetChangedSignal> _lightingPresetChanged{this};
    Inject<OpenLocationOverviewMenuSignal> _openOverview{this};
    // Set from Open until the close event, and null otherwise.
    std::shared_ptr<DevelopmentMenuContext> _context;
    // Kept here rather than in the context, so the counter stays on screen after the menu closes
    // and a later opening can still remove it.
    Handle<SceneObject> _fpsCounter;
};

} // namespace

void DevelopmentComposition::Compose() {
    // The mediator acts on signals, so it has to exist from launch; if it were built on demand,
    // nobody would be listening when the menu is asked for.
    Bind<DevelopmentMediator>().ToSingleton().InstantiateOnLaunch();
}

} // namespace quayvale::location_ui
