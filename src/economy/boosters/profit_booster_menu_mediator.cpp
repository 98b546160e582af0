#include "economy/boosters/booster_grant.h"
#include "economy/boosters/booster_sequence_signals.h"
#include "economy/boosters/profit_booster_menu.h"
#include "economy/economy_screens.h"
#include "engine/core/log.h"
#include "framework/mvc/instance_provider.h"
#include "shell/gui/gui_parameters.h"
#include "shell/services/ads/ads_provider.h"
#include "state/boosters/booster_configuration.h"
#include "state/boosters/booster_controller.h"
#include "state/localization/localization.h"
#include "tutorial/core/tutorial.h"
#include "tutorial/core/tutorial_signals.h"

#include <cmath>

namespace quayvale::economy {

namespace {

constexpr const char* MenuPath = "MenuPrefabs/ProfitBoosterMenuMV";
constexpr double SecondsPerMinute = 60;
constexpr double SecondsPerHour = 3600;
constexpr int ShownDigits = 2;

/// A count of hours or minutes as a number that reads well before its unit: half an hour is 0.5 and ten minutes 0.17
/// hours, to two decimals, or to two significant digits where that shows more.
double Readable(double count) {
    if (!(count > 0) || !std::isfinite(count)) {
        return count;
    }
    const int decimals = std::max(ShownDigits, ShownDigits - 1 - static_cast<int>(std::floor(std::log10(count))));
    const double scale = std::pow(10.0, decimals);
    return std::round(count * scale) / scale;
}

/// Sells profit boosters for videos, and stays open for more. The limit is kept by the template's button alone.
class ProfitBoosterMenuMediator final : public Injectable {
public:
    void PostConstruct() override {
        _context->AdIncentive = _adIncentive->Context();
        _context->CloseSelected.Subscribe(this, &ProfitBoosterMenuMediator::Close);
        _context->AddTimeSelected.Subscribe(this, &ProfitBoosterMenuMediator::OnAddTimeSelected);
        _open->AddListener(this, &ProfitBoosterMenuMediator::Open);
        // What the card shows may change while it is open: a boost started or run out, the tutorial's free boost
        // given and its step over, another language.
        _boostersChanged->AddListener(this, &ProfitBoosterMenuMediator::UpdateContext);
        _tutorialStateChanged->AddListener(this, &ProfitBoosterMenuMediator::UpdateContext);
        _localization->LanguageChanged().Subscribe(this, &ProfitBoosterMenuMediator::UpdateContext);
        UpdateContext();
    }

private:
    /// What the button gives: in the tutorial's step the tutorial's booster, and otherwise that of a video. A sheet
    /// that offers neither leaves nothing to describe.
    const state::ProfitBooster* Shown() const {
        if (ShowsTutorialBooster()) {
            return &*_sheet->TutorialBooster;
        }
        return _sheet->VideoBooster ? &*_sheet->VideoBooster : nullptr;
    }

    bool ShowsTutorialBooster() const {
        return _tutorial->TutorialState() == state::TutorialState::ProfitBooster && _sheet->TutorialBooster;
    }

    void UpdateContext() {
        UpdateButton();
        UpdateTexts();
    }

    void UpdateButton() {
        using enum ProfitBoosterMenuContext::AddButtonState;
        const bool canAdd = _sheet->VideoBooster && std::ssize(_boosters->ActiveBoosterModels()) < _sheet->MaxCount;
        _context->ButtonState = canAdd ? CanAdd : MaximumReached;
    }

    void UpdateTexts() {
        const state::ProfitBooster* shown = Shown();
        const double seconds = shown ? TicksToSeconds(shown->Duration) : 0;
        _context->IsOffered = shown != nullptr;
        _context->SingleBoosterTime = static_cast<float>(seconds);
        _context->MaxProfitDoublersTime = static_cast<float>(seconds * _sheet->MaxCount);
        try {
            if (!shown) {
                _context->Header = _localization->GetText("Boost_Menu_Start");
                _context->Description = _localization->GetText("Boost_Menu_Unavailable");
                return;
            }
            _context->Header =
                FormatText(_localization->GetText("Boost_Menu_Header"), {shown->Multiplier}, _localization->Numbers());
            _context->Description = Description(seconds, ShowsTutorialBooster());
        } catch (const FormatException&) {
            Log::Error("ProfitBoosterMenuMediator: Unable to format description string for language {}.",
                       EnumName(_localization->Language()));
        }
    }

    /// German counts minutes and seconds, or only minutes where there are no seconds; the other languages count
    /// hours. The tutorial's free boost is a new player's first and is short: unless it lasts whole hours, it is told
    /// in minutes, where a fraction of an hour would puzzle.
    std::string Description(double seconds, bool isTutorialBooster) const {
        const bool isGerman = _localization->Language() == state::Language::German;
        if (isGerman && std::fmod(seconds, SecondsPerMinute) == 0) {
            return FormatText(_localization->GetText("Boost_Menu_Description_Minutes"),
                              {Saturate<int>(seconds / SecondsPerMinute)}, _localization->Numbers());
        }
        if (isGerman) {
            return FormatText(_localization->GetText("Boost_Menu_Description"),
                              {Saturate<int>(seconds / SecondsPerMinute), std::fmod(seconds, SecondsPerMinute)},
                              _localization->Numbers());
        }
        if (isTutorialBooster && std::fmod(seconds, SecondsPerHour) != 0) {
            return FormatText(_localization->GetText("Boost_Menu_Description_Minutes"),
                              {Readable(seconds / SecondsPerMinute)}, _localization->Numbers());
        }
        return FormatText(_localization->GetText("Boost_Menu_Description"), {Readable(seconds / SecondsPerHour)},
                          _localization->Numbers());
    }

    void Open() {
        UpdateContext();
        _adIncentive->SetParentContext(_context);
        _createMenu->Dispatch(shell::MakeMenu<ProfitBoosterMenuMV>(_context, MenuPath));
    }

    void Close() {
        _adIncentive->SetParentContext(nullptr);
        _closeMenu->Dispatch(_context);
    }

    void OnAddTimeSelected() {
        if (_tutorial->TutorialState() == state::TutorialState::ProfitBooster) {
            Give(_sheet->TutorialBooster);
            _tutorialBoosterActivated->Dispatch();
        } else if (_sheet->VideoBooster) {
            _ads->ShowRV(shell::RVContext::BoostTime, {this, &ProfitBoosterMenuMediator::OnVideoEnded});
        }
    }

    void OnVideoEnded(shell::RVResult result) {
        if (result == shell::RVResult::Success) {
            Give(_sheet->VideoBooster);
        }
    }

    void Give(const std::optional<state::ProfitBooster>& booster) const {
        if (booster) {
            _grant.Give(booster->Multiplier, booster->Duration, booster->Type);
        }
    }

    Inject<state::IBoosterConfiguration> _sheet{this};
    Inject<state::IBoosterController> _boosters{this};
    Inject<state::ILocalizationController> _localization{this};
    Inject<shell::IAdsProvider> _ads{this};
    Inject<tutorial::ITutorialController> _tutorial{this};
    Inject<IAdIncentiveController> _adIncentive{this};
    Inject<shell::CreateMenuSignal> _createMenu{this};
    Inject<shell::CloseMenuSignal> _closeMenu{this};
    Inject<OpenProfitBoosterMenuSignal> _open{this};
    Inject<state::BoostersStateChangedSignal> _boostersChanged{this};
    Inject<tutorial::TutorialBoosterActivatedSignal> _tutorialBoosterActivated{this};
    Inject<tutorial::TutorialStateChangedSignal> _tutorialStateChanged{this};
    BoosterGrant _grant{this};
    std::shared_ptr<ProfitBoosterMenuContext> _context = std::make_shared<ProfitBoosterMenuContext>();
};

} // namespace

void BindProfitBoosterMenuMediator(IInjectionBinder& binder) {
    binder.Bind<ProfitBoosterMenuMediator>().ToSingleton().InstantiateOnLaunch();
}

} // namespace quayvale::economy
