#include "economy/boosters/booster_grant.h"
#include "economy/boosters/booster_sequence_signals.h"
#include "economy/boosters/profit_booster_menu.h"
#include "economy/economy_screens.h"
#include "economy/sheet_checks.h"
#include "framework/mvc/instance_provider.h"
#include "shell/gui/gui_parameters.h"
#include "shell/services/ads/ads_provider.h"
#include "state/boosters/booster_configuration.h"
#include "state/boosters/booster_controller.h"
#include "state/localization/localization.h"
#include "tutorial/core/tutorial.h"
#include "tutorial/core/tutorial_signals.h"

namespace quayvale::economy {

namespace {

constexpr const char* MenuPath = "MenuPrefabs/ProfitBoosterMenuMV";
constexpr int UsualBoosterRow = 0;
constexpr int TutorialBoosterRow = 2;
constexpr double SecondsPerMinute = 60;
constexpr double SecondsPerHour = 3600;

/// Sells profit boosters for videos, and stays open for more. The limit is kept by the template's button alone.
class ProfitBoosterMenuMediator final : public Injectable {
public:
    void PostConstruct() override {
        if (_sheet->BoosterProfitMultiplier.empty() || _sheet->BoosterProfitDuration.empty() ||
            _sheet->BoosterProfitMaxCount.empty()) {
            Log::Error("ProfitBoosterMenuMediator: The sheet describes no profit booster.");
            return;
        }
        _context->SingleBoosterTime = static_cast<float>(Seconds());
        _context->MaxProfitDoublersTime = static_cast<float>(Seconds() * MaxCount());
        _context->AdIncentive = _adIncentive->Context();
        _context->CloseSelected.Subscribe(this, &ProfitBoosterMenuMediator::Close);
        _context->AddTimeSelected.Subscribe(this, &ProfitBoosterMenuMediator::OnAddTimeSelected);
        _open->AddListener(this, &ProfitBoosterMenuMediator::Open);
        _boostersChanged->AddListener(this, &ProfitBoosterMenuMediator::UpdateButton);
        _localization->LanguageChanged().Subscribe(this, &ProfitBoosterMenuMediator::UpdateTexts);
        UpdateButton();
        UpdateTexts();
    }

private:
    double Seconds() const { return _sheet->BoosterProfitDuration[UsualBoosterRow]; }
    int MaxCount() const { return _sheet->BoosterProfitMaxCount[UsualBoosterRow]; }

    void UpdateButton() {
        using enum ProfitBoosterMenuContext::AddButtonState;
        _context->ButtonState = std::ssize(_boosters->ActiveBoosterModels()) < MaxCount() ? CanAdd : MaximumReached;
    }

    void UpdateTexts() {
        try {
            _context->Header = FormatText(_localization->GetText("Boost_Menu_Header"),
                                          {_sheet->BoosterProfitMultiplier[UsualBoosterRow]});
            _context->Description = Description();
        } catch (const FormatException&) {
            Log::Error("ProfitBoosterMenuMediator: Unable to format description string for language {}.",
                       EnumName(_localization->Language()));
        }
    }

    std::string Description() const {
        const std::string text = _localization->GetText("Boost_Menu_Description");
        if (_localization->Language() == state::Language::German) {
            return FormatText(text,
                              {Saturate<int>(Seconds() / SecondsPerMinute), std::fmod(Seconds(), SecondsPerMinute)});
        }
        return FormatText(text, {Seconds() / SecondsPerHour});
    }

    void Open() {
        _adIncentive->SetParentContext(_context);
        _createMenu->Dispatch(shell::MakeMenu<ProfitBoosterMenuMV>(_context, MenuPath));
    }

    void Close() {
        _adIncentive->SetParentContext(nullptr);
        _closeMenu->Dispatch(_context);
    }

    void OnAddTimeSelected() {
        if (_tutorial->TutorialState() == state::TutorialState::ProfitBooster) {
            AddBooster(TutorialBoosterRow);
            _tutorialBoosterActivated->Dispatch();
        } else {
            _ads->ShowRV(shell::RVContext::BoostTime, {this, &ProfitBoosterMenuMediator::OnVideoEnded});
        }
    }

    void OnVideoEnded(shell::RVResult result) {
        if (result == shell::RVResult::Success) {
            AddBooster(UsualBoosterRow);
        }
    }

    void AddBooster(int row) {
        const auto multiplier = CellAt(_sheet->BoosterProfitMultiplier, row);
        const auto seconds = CellAt(_sheet->BoosterProfitDuration, row);
        const auto code = CellAt(_sheet->BoosterCurrencyCode, row);
        if (!multiplier || !seconds || !code) {
            Log::Error("ProfitBoosterMenuMediator: Row {} of the sheet is incomplete.", row);
        } else if (*code == state::SoftCurrencyCode) {
            _grant.Give(*multiplier, SecondsToTicks(*seconds), state::BoosterType::SoftCurrency);
        } else if (*code == state::HardCurrencyCode) {
            _grant.Give(*multiplier, SecondsToTicks(*seconds), state::BoosterType::HardCurrency);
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
    BoosterGrant _grant{this};
    std::shared_ptr<ProfitBoosterMenuContext> _context = std::make_shared<ProfitBoosterMenuContext>();
};

} // namespace

void BindProfitBoosterMenuMediator(IInjectionBinder& binder) {
    binder.Bind<ProfitBoosterMenuMediator>().ToSingleton().InstantiateOnLaunch();
}

} // namespace quayvale::economy
