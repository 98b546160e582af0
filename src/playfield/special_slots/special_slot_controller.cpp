/*
 * Creates the special trucks of a segment, pays for the cargo dropped on them and runs the one
 * boost that they share. A delivery goes from a model's CargoReceived event to OnDelivery, which
 * pays, dispatches the reward and drop signals and counts it. Update turns that count into the
 * start or end of the boost, copies the result into the models and lets them consume their cargo.
 * Consumed cargo comes back through FinishWithCargo and leaves through FinishedWithCargo.
 * Initialize has to run before Update, which reads the configuration.
 */
#include "cargo/rewards/reward_signals.h"
#include "engine/core/owned_list.h"
#include "location_ui/location_ui_compositions.h"
#include "playfield/special_slots/special_slot_composition.h"
#include "playfield/special_slots/special_slot_configuration.h"
#include "playfield/special_slots/special_slot_model.h"
#include "playfield/special_slots/special_slot_signals.h"
#include "state/boosters/booster_controller.h"
#include "state/currency/currency_controller.h"

namespace quayvale::playfield {
namespace {

using state::CurrencySourceContext;

/// Pays for special cargo and counts it towards the boost. A gem booster from a video takes the boost's place: while it
/// runs, deliveries neither earn the bonus nor count.
class SpecialSlotController final : public ISpecialSlotController, public Injectable {
public:
    void Initialize(state::SpecialSlotState& slotState, const SpecialSlotConfiguration& configuration,
                    state::IOfferFactory& offerFactory, std::function<bool()> additionalRequirements) override {
        // Kept by address, so the configuration has to outlive this controller.
        _configuration = &configuration;
        // The requirements are in place before the loop, because each model's constructor already
        // creates an offer through this factory.
        _offerFactory.emplace(offerFactory).AddInnerRequirements(std::move(additionalRequirements));
        for (int i = 0; i < configuration.SpecialSlotModelCount; ++i) {
            // The models share one slotState, and with it one IsUnlocked flag; the sheet's count
            // is clamped to 1. The handlers below hold a reference to the model, so it must stay
            // where it was created.
            SpecialSlotModel& model = _models.Emplace(slotState, configuration, *_offerFactory);
            model.CargoReceived().Subscribe(
                this, [this, &model](const cargo::CargoPtr& cargo, state::DragType) { OnDelivery(model, cargo); });
            model.Unlocked.Subscribe(this, [this, &model] { _unlocked->Dispatch(&model); });
            model.FinishWithCargo.Subscribe(this,
                                            [this](const cargo::CargoPtr& cargo) { _finishedWithCargo.Raise(cargo); });
        }
    }

    void Update(float deltaTime) override {
        UpdateBoost(deltaTime);
        ShowGauge();
        for (const auto& model : _models) {
            model->Update(deltaTime);
        }
    }

    std::span<ISpecialSlotModel* const> Models() const override { return _models.Items(); }
    bool IsAdsBoosterActive() const override { return _boosters->GetBoostActive(state::BoosterType::HardCurrency); }
    Event<cargo::CargoPtr>& FinishedWithCargo() override { return _finishedWithCargo; }

    state::OfferList Offers() const override {
        state::OfferList offers;
        for (const auto& model : _models) {
            offers.push_back(model->CurrentOffer());
        }
        return offers;
    }

    state::OfferList AllRegistredOffers() const override { return Offers(); }
    Event<>& OfferCreated() override { return _offerCreated; }

private:
    void OnDelivery(SpecialSlotModel& model, const cargo::CargoPtr& cargo) {
        state::Currency reward = model.SpecialCargoReward();
        CurrencySourceContext source = CurrencySourceContext::CargoSpecialTransfer;
        // Tested first, so that a running booster wins over a running boost and the plain reward
        // is paid.
        if (IsAdsBoosterActive()) {
            source = CurrencySourceContext::CargoSpecialTransferADBoosted;
        } else if (model.IsBoosted()) {
            source = CurrencySourceContext::CargoSpecialTransferBoosted;
            reward = reward * model.SpecialCargoBonus();
        }
        _cargoRewarded->Dispatch(cargo, _transactions->AddCurrency(reward, source), source);
        _cargoDropped->Dispatch(&model);
        // Deliveries made during the boost are counted too, but UpdateBoost clears the count when
        // it ends, so they do not help the next one.
        if (!IsAdsBoosterActive()) {
            ++_deliveries;
        }
    }

    void UpdateBoost(float deltaTime) {
        // The delivery that fills the gauge is itself paid without the bonus. With a trigger count
        // of 3, the third delivery finds the boost off, and the next Update switches it on.
        if (!_isBoosted && _deliveries >= _configuration->SpecialCargoBonusTriggerCount) {
            _isBoosted = true;
            Announce(*_boostStarted);
        }
        if (_isBoosted) {
            _boostTime += deltaTime;
        }
        // With a bonus time of 30, the boost ends in the first frame that takes _boostTime past
        // 30. The count must be cleared along with the flag, or the next Update would start the
        // boost again.
        if (_boostTime > static_cast<float>(_configuration->SpecialCargoBonusTime)) {
            _deliveries = 0;
            _boostTime = 0;
            _isBoosted = false;
            Announce(*_boostEnded);
        }
    }

    // The models get the new flag and gauge before the signal goes out, so a listener that asks
    // them sees the state being announced.
    void Announce(Signal<ISpecialSlotModel*>& signal) {
        ShowGauge();
        for (ISpecialSlotModel* model : Models()) {
            signal.Dispatch(model);
        }
    }

    // The gauge rises with deliveries and falls with boost time. With a trigger count of 4, one
    // delivery gives 0.25; 12 seconds into a boost of 30 it shows 1 - 0.4 = 0.6.
    void ShowGauge() {
        const auto share = [](float part, int whole) { return InverseLerp(0, static_cast<float>(whole), part); };
        const float gauge = _isBoosted
                                ? 1 - share(_boostTime, _configuration->SpecialCargoBonusTime)
                                : share(static_cast<float>(_deliveries), _configuration->SpecialCargoBonusTriggerCount);
        for (const auto& model : _models) {
            model->SetBoost(_isBoosted, gauge);
        }
    }

    Inject<state::IBoosterController> _boosters{this};
    Inject<state::ITransactionController> _transactions{this};
    Inject<cargo::CargoRewardedSignal> _cargoRewarded{this};
    Inject<SpecialCargoDroppedSignal> _cargoDropped{this};
    Inject<SpecialSlotBoostStartedSignal> _boostStarted{this};
    Inject<SpecialSlotBoostEndedSignal> _boostEnded{this};
    Inject<SpecialSlotUnlockedSignal> _unlocked{this};

    const SpecialSlotConfiguration* _configuration = nullptr;
    // Empty until Initialize.
    std::optional<state::OfferFactoryDecorator> _offerFactory;
    OwnedList<SpecialSlotModel, ISpecialSlotModel> _models;
    // Deliveries since the last boost ended, including those made while one runs.
    int _deliveries = 0;
    bool _isBoosted = false;
    // Seconds since the boost began, and 0 while none runs.
    float _boostTime = 0;
    Event<cargo::CargoPtr> _finishedWithCargo;
    Event<> _offerCreated;
};

} // namespace

void SpecialSlotComposition::Compose() {
    Bind<ISpecialSlotController>().To<SpecialSlotController>();
    location_ui::BindSpecialSpotIndicationMediator(Binder());
}

} // namespace quayvale::playfield
