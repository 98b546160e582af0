/*
 * Connects the settings menu with the language, the camera, the music switch and the ads consent.
 * A single mediator, created at launch, owns one context: properties carry values to the menu, and
 * operations raise events that come back to the mediator's handlers. A handler changes the service
 * or the game state itself and keeps no copy, and Refresh then reads the values back into the
 * context. The same context goes out with the pre-initialise, create and close requests, so they
 * all concern one menu.
 */
#include "engine/assets/registry.h"
#include "engine/platform/application.h"
#include "location_ui/location_ui_compositions.h"
#include "location_ui/mediator.h"
#include "location_ui/queries.h"
#include "playfield/camera/camera.h"
#include "shell/gui/gui_parameters.h"
#include "shell/gui/gui_signals.h"
#include "shell/gui/screens.h"
#include "shell/services/sound_signals.h"
#include "state/localization/localization.h"
#include "state/model/enumerations.h"
#include "state/model/feature_states.h"
#include "state/model/game_state.h"
#include "state/startup/consent_signals.h"

namespace quayvale::location_ui {

namespace {

struct SettingsContext final : BindingContext {
    Property<std::string> CurrentLanguage{this, "CurrentLanguage"};
    Property<std::string> CameraMovementName{this, "CameraMovementName"};
    Property<std::string> ApplicationVersion{this, "ApplicationVersion"};
    Property<bool> DevButtonEnabled{this, "DevButtonEnabled"};
    Property<bool> IsPersonalizedAdsOn{this, "IsPersonalizedAdsOn"};
    Property<bool> IsMusicEnabled{this, "IsMusicEnabled"};
    Property<bool> IsCameraSwitchEnabled{this, "IsCameraSwitchEnabled"};

    Event<> CloseSelected;
    Event<> OpenDevelopmentMenuSelected;
    Event<> OpenTermsSelected;
    Event<> LanguageNextSelected;
    Event<> LanguagePreviousSelected;
    Event<> CameraMovementNextSelected;
    Event<> CameraMovementPreviousSelected;
    Event<> ChangedAdsConsent;
    Event<> MusicStateChanged;

    // Members are constructed in the order of declaration, so the events stand above and each
    // operation is handed one that already exists.
    Operation Close{this, "Close", CloseSelected};
    Operation OpenDevelopmentMenu{this, "OpenDevelopmentMenu", OpenDevelopmentMenuSelected};
    Operation OpenTerms{this, "OpenTerms", OpenTermsSelected};
    Operation LanguageNext{this, "LanguageNext", LanguageNextSelected};
    Operation LanguagePrevious{this, "LanguagePrevious", LanguagePreviousSelected};
    Operation CameraMovementNext{this, "CameraMovementNext", CameraMovementNextSelected};
    Operation CameraMovementPrevious{this, "CameraMovementPrevious", CameraMovementPreviousSelected};
    Operation ChangeAdsConsent{this, "ChangeAdsConsent", ChangedAdsConsent};
    Operation ChangeMusicState{this, "ChangeMusicState", MusicStateChanged};
};

/// Its bindings do everything; the class gives the menu its name in analytics.
class SettingsMenuMV final : public shell::MenuMV {};

const ComponentType<SettingsMenuMV> settingsMenuType;

/// A location's settings menu. Every choice takes effect at once and goes into the profile with the next save.
class SettingsMediator final : public Mediator {
public:
    void PostConstruct() override {
        _openSettings->AddListener(this, &SettingsMediator::Open);
        _localization->LanguageChanged().Subscribe(this, &SettingsMediator::Refresh);
        ConnectButtons();
        _context->IsPersonalizedAdsOn = _gameState->GDPRState == state::GDPRState::Accepted;
        // The kind of build and the version cannot change while the program runs, so they are
        // written once here and Refresh leaves them out.
        _context->DevButtonEnabled = Application::Current().IsDevelopmentBuild();
        _context->ApplicationVersion = fmt::format("v{}", Application::Version());
        // The context is filled before it goes out with the pre-initialise request, so that a menu
        // built from it does not start with empty values.
        Refresh();
        _preInitializeMenu->Dispatch(Menu(), _context);
    }

private:
    void ConnectButtons() {
        _context->CloseSelected.Subscribe(this, &SettingsMediator::Close);
        // This button has two effects: the settings menu closes and the development menu's signal
        // is sent. The consent button below only forwards, and leaves the settings open.
        _context->OpenDevelopmentMenuSelected.Subscribe(this, &SettingsMediator::Close);
        Forward(_context->OpenDevelopmentMenuSelected, *_openDevelopmentMenu);
        Forward(_context->ChangedAdsConsent, *_showConsentReset);
        _context->OpenTermsSelected.Subscribe(this, [] {
            Application::Current().OpenAddress(Application::Current().Settings().GetString("links.terms"));
        });
        _context->LanguageNextSelected.Subscribe(this, [this] { StepLanguage(1); });
        _context->LanguagePreviousSelected.Subscribe(this, [this] { StepLanguage(-1); });
        _context->CameraMovementNextSelected.Subscribe(this, [this] { StepCameraMovement(1); });
        _context->CameraMovementPreviousSelected.Subscribe(this, [this] { StepCameraMovement(-1); });
        _context->MusicStateChanged.Subscribe(this, &SettingsMediator::ToggleMusic);
    }

    shell::MenuRequest Menu() const { return shell::MakeMenu<SettingsMenuMV>(_context, "MenuPrefabs/SettingsMenuMV"); }

    void Open() {
        Refresh();
        _createMenu->Dispatch(Menu());
    }

    void Close() { _closeMenu->Dispatch(_context); }

    /// Another location's menu may have changed any of these.
    void Refresh() {
        _context->CurrentLanguage = EnumName(_localization->Language());
        _context->CameraMovementName = CameraMovementName();
        // With a single movement type a step would lead back to the same one, so the switch is
        // offered from two upwards.
        _context->IsCameraSwitchEnabled = _camera->AvailableMovementTypes().size() > 1;
        _context->IsMusicEnabled = _gameState->UserSettingsState.MusicEnabled;
    }

    std::string CameraMovementName() const {
        switch (_camera->ActiveMovementType()) {
        case playfield::CameraMovementType::Free: return _localization->GetText("Camera_Movement_Free");
        case playfield::CameraMovementType::Swipe: return _localization->GetText("Camera_Movement_Swipe");
        // None has no name to show, so the text is left empty.
        default: return {};
        }
    }

    void StepLanguage(int step) {
        // Stepping by number needs the languages to have consecutive values, with English the
        // lowest and Swedish the highest. One step past Swedish gives English, and one step before
        // English gives Swedish. A language added outside these two bounds could not be reached by
        // the buttons. The context is not refreshed here, as the LanguageChanged subscription does
        // that.
        const auto language = static_cast<state::Language>(static_cast<int>(_localization->Language()) + step);
        if (language > state::Language::Swedish) {
            _localization->LoadLanguage(state::Language::English);
        } else {
            _localization->LoadLanguage(language < state::Language::English ? state::Language::Swedish : language);
        }
    }

    void StepCameraMovement(int step) {
        const std::span<const playfield::CameraMovementType> modes = _camera->AvailableMovementTypes();
        // Neighbour divides by the size of the list, so an empty one must not reach it. With the
        // modes Free and Swipe, a step of 1 from Swipe gives (1 + 1 + 2) % 2 = 0, which is Free,
        // and a step of -1 from Free gives (0 - 1 + 2) % 2 = 1, which is Swipe.
        if (!modes.empty()) {
            _camera->SetActiveMovementType(
                *Neighbour(modes, std::ranges::find(modes, _camera->ActiveMovementType()), step));
            // No camera event is subscribed to, unlike for the language, so the new name has to be
            // fetched here.
            Refresh();
        }
    }

    void ToggleMusic() {
        // A reference, so that the switch is turned in the game state itself and not in a copy.
        // The signal carries both switches, and the one for effects goes along unchanged.
        state::UserSettingsState& settings = _gameState->UserSettingsState;
        settings.MusicEnabled = !settings.MusicEnabled;
        Refresh();
        _soundStateChanged->Dispatch(settings.SfxEnabled, settings.MusicEnabled);
    }

    Inject<state::IGameState> _gameState{this};
    Inject<state::ILocalizationController> _localization{this};
    Inject<playfield::ICameraController> _camera{this};
    Inject<shell::OpenSettingsSignal> _openSettings{this};
    Inject<shell::PreInitializeMenuSignal> _preInitializeMenu{this};
    Inject<shell::CreateMenuSignal> _createMenu{this};
    Inject<shell::CloseMenuSignal> _closeMenu{this};
    Inject<shell::OpenDevelopmentMenuSignal> _openDevelopmentMenu{this};
    Inject<shell::SoundStateChangedSignal> _soundStateChanged{this};
    Inject<state::ShowGDPRResetPopupSignal> _showConsentReset{this};
    // The handlers are subscribed to this object's events once, in PostConstruct. Putting another
    // context in its place would leave the buttons without handlers.
    std::shared_ptr<SettingsContext> _context = std::make_shared<SettingsContext>();
};

} // namespace

void SettingsComposition::Compose() {
    // The mediator starts listening for the open signal in PostConstruct, so it has to exist
    // before the player first asks for the settings.
    Bind<SettingsMediator>().ToSingleton().InstantiateOnLaunch();
}

} // namespace quayvale::location_ui
