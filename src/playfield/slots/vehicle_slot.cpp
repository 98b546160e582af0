/*
 * Sells a segment's vehicle slots one after another and lends out the bought ones. The controller
 * first makes the saved states match the configured count, then builds one model per state, and
 * each model writes its unlocking straight into that state. SuccessfulUnlock drops the offer and
 * tells the controller, which sends the signal, opens the other slots if they are sold together,
 * and reports the first opening. Lending is tracked separately and is not saved.
 */
#include "playfield/slots/vehicle_slot.h"

#include "engine/core/log.h"
#include "playfield/slots/vehicle_slot_composition.h"
#include "playfield/slots/vehicle_slot_configuration.h"
#include "playfield/slots/vehicle_slot_signals.h"
#include "state/config/cell_parser.h"
#include "state/model/entity_states.h"
#include "state/offers/offer_factory.h"

namespace quayvale::playfield {
namespace {

// A sheet that is too short is logged and worked around: with three prices, index 4 logs a maximum
// of 2 and gets the price at index 2. An empty sheet has no last price to repeat, so the fallback
// array is used.
std::vector<state::Currency> UnlockPrice(const VehicleSlotConfiguration& configuration, int index) {
    const auto& prices = configuration.VehicleSlotUnlockCostSC;
    if (index < std::ssize(prices)) {
        return prices[index];
    }
    if (prices.empty()) {
        Log::Error("VehicleSlotModel: The sheet prices no slot. Slot {} is offered for {}.", index + 1,
                   state::CellText(state::Currency::FallbackCurrencyArray()));
        return state::Currency::FallbackCurrencyArray();
    }
    Log::Error("VehicleSlotModel: Trying to get UnlockPriceSC for index: {}. Max index defined in Config is {}. Max "
               "Value will be provided.",
               index, std::ssize(prices) - 1);
    return prices.back();
}

class VehicleSlotModel final : public IVehicleSlotModel, public virtual Trackable {
public:
    // Reads saved.Index, which the controller has to set beforehand. In segment 2, with four slots
    // per segment, index 1 gives the global index 2 * 4 + 1 = 9. The saved state is kept by
    // reference and has to outlive the slot.
    VehicleSlotModel(state::VehicleSlotState& saved, const VehicleSlotConfiguration& configuration, int segmentIndex,
                     state::IOfferFactory& segmentOfferFactory, const IVehicleSlotProvider& neighbours)
        : _state(saved), _globalIndex(segmentIndex * configuration.VehicleModelCount + saved.Index) {
        if (IsUnlocked()) {
            return;
        }
        state::OfferFactoryDecorator offerFactory(segmentOfferFactory);
        // A function, so it counts the slots open when it is asked. Slot 2 needs two open slots,
        // slot 0 needs none, which keeps the buying in order.
        offerFactory
            .AddInnerRequirements([&neighbours, index = Index()] { return neighbours.UnlockedSlotCount() >= index; })
            .AddMetaInformation(fmt::format("VehicleSlot{}", Index() + 1));
        _offer =
            offerFactory.CreateOffer(UnlockPrice(configuration, Index()), {this, &VehicleSlotModel::SuccessfulUnlock});
        _offer->AddMetaInformation("Unlock");
    }

    bool IsUnlocked() const override { return _state.IsUnlocked; }
    int Index() const override { return _state.Index; }
    int GlobalIndex() const override { return _globalIndex; }
    std::shared_ptr<state::IOffer> UnlockOffer() const override { return _offer; }
    Event<IVehicleSlotModel*>& SlotUnlocked() override { return _slotUnlocked; }

    state::OfferList Offers() const override { return _offer ? state::OfferList{_offer} : state::OfferList{}; }
    state::OfferList AllRegistredOffers() const override { return Offers(); }
    Event<>& OfferCreated() override { return _offerCreated; }

    void SuccessfulUnlock() override {
        // The flag is set before listeners are told, so a call that comes back here while they
        // run, as from OpenAllSlots, ends at once.
        if (std::exchange(_state.IsUnlocked, true)) {
            return;
        }
        // A slot that started locked got its offer in the constructor, so there is one to retire.
        // It is gone before the event is raised, and listeners find UnlockOffer empty.
        std::exchange(_offer, nullptr)->SetIsActual(false);
        _slotUnlocked.Raise(this);
    }

    bool IsAssigned = false;

private:
    state::VehicleSlotState& _state;
    int _globalIndex;
    std::shared_ptr<state::IOffer> _offer;
    Event<IVehicleSlotModel*> _slotUnlocked;
    Event<> _offerCreated;
};

class VehicleSlotController final : public IVehicleSlotController, public Injectable {
public:
    void Initialize(state::VehicleSlotStateCollection& states, const VehicleSlotConfiguration& configuration,
                    int segmentIndex, state::IOfferFactory& segmentOfferFactory,
                    std::function<bool()> additionalRequirements) override {
        _segmentIndex = segmentIndex;
        _isUnlockedTogether = configuration.IsSlotUnlockedTogether;
        state::OfferFactoryDecorator offerFactory(segmentOfferFactory);
        offerFactory.AddInnerRequirements(std::move(additionalRequirements));

        // Has to come before the loop, because the models keep references to the states. A
        // negative count becomes 0; resize would take it for a huge one.
        Fit(states.States, std::max(configuration.VehicleModelCount, 0));
        _offers->SetType(state::OfferProviderType::SingleOffer);
        for (state::VehicleSlotState& saved : states.States) {
            // The position in the list replaces whatever index was saved.
            saved.Index = static_cast<int>(_models.size());
            VehicleSlotModel& slot = _models.emplace_back(saved, configuration, segmentIndex, offerFactory, *this);
            slot.SlotUnlocked().Subscribe(this, &VehicleSlotController::OnSlotUnlocked);
            _slots.push_back(&slot);
            _offers->Add(slot);
            OfferCreated().Raise();
        }
    }

    int Index() const override { return _segmentIndex; }
    const std::vector<IVehicleSlotModel*>& Slots() const override { return _slots; }
    // Also true for a segment without slots, as 0 equals 0.
    bool AllSlotsUnlocked() const override { return UnlockedSlotCount() == std::ssize(_slots); }
    Event<>& FirstSlotUnlocked() override { return _firstSlotUnlocked; }

    int UnlockedSlotCount() const override {
        return static_cast<int>(std::ranges::count_if(_models, &VehicleSlotModel::IsUnlocked));
    }

    // Slots that are already open are signalled as well. When two slots open together, buying the
    // first leads here, which unlocks the second, whose event leads here again: two signals from
    // the inner pass and two from the outer. The recursion ends because an open slot raises
    // nothing.
    void OpenAllSlots() override {
        for (VehicleSlotModel& slot : _models) {
            slot.SuccessfulUnlock();
            _slotUnlocked->Dispatch(&slot, _segmentIndex);
        }
    }

    bool HasUnAssignedSlot() const override { return std::ranges::any_of(_models, IsFree); }

    IVehicleSlotModel* GetUnAssignedSlot() override {
        const auto slot = std::ranges::find_if(_models, IsFree);
        if (slot == _models.end()) {
            return nullptr;
        }
        slot->IsAssigned = true;
        return &*slot;
    }

    IVehicleSlotModel* GetUnAssignedSlot(int index) const override {
        // Checked before the lookup, so an index out of range gives null.
        const bool exists = index >= 0 && index < std::ssize(_slots);
        return exists && HasUnAssignedSlot() && !_models[index].IsAssigned ? _slots[index] : nullptr;
    }

    void ReturnSlot(const IVehicleSlotModel* slot) override {
        if (slot != nullptr) {
            _models.at(slot->Index()).IsAssigned = false;
        }
    }

    state::OfferList Offers() const override { return _offers->Offers(); }
    state::OfferList AllRegistredOffers() const override { return _offers->AllRegistredOffers(); }
    bool VisitRegistredOffers(const std::function<bool(const std::shared_ptr<state::IOffer>&)>& visit) const override {
        return _offers->VisitRegistredOffers(visit);
    }
    Event<>& OfferCreated() override { return _offers->OfferCreated(); }

private:
    static bool IsFree(const VehicleSlotModel& slot) { return slot.IsUnlocked() && !slot.IsAssigned; }

    // Cuts from the end, so the lower slots keep their saved state, and fills up with default
    // ones. Five states for three slots log 5, then 4.
    static void Fit(std::deque<state::VehicleSlotState>& states, int count) {
        for (; std::ssize(states) > count; states.pop_back()) {
            Log::Error("VehicleSlotController: Phase {} removed, because it exceeds expected entity count {}. "
                       "Shouldn't happen normally.",
                       states.size(), count);
        }
        states.resize(count);
    }

    void OnSlotUnlocked(IVehicleSlotModel* slot) {
        if (_isUnlockedTogether) {
            OpenAllSlots();
        } else {
            _slotUnlocked->Dispatch(slot, _segmentIndex);
        }
        // When slots open together, the count may already be past 1 here, and nested calls arrive
        // as well; the flag keeps it to a single report.
        if ((_isUnlockedTogether || UnlockedSlotCount() == 1) && !std::exchange(_isFirstSlotUnlocked, true)) {
            _firstSlotUnlocked.Raise();
        }
    }

    Inject<VehicleSlotUnlockedSignal> _slotUnlocked{this};
    Inject<state::IOfferProviderComposite> _offers{this};

    // A deque, because adding at its end leaves the earlier slots in place, and _slots holds their
    // addresses.
    std::deque<VehicleSlotModel> _models;
    std::vector<IVehicleSlotModel*> _slots;
    Event<> _firstSlotUnlocked;
    int _segmentIndex = 0;
    bool _isUnlockedTogether = false;
    bool _isFirstSlotUnlocked = false;
};

} // namespace

void VehicleSlotComposition::Compose() {
    Bind<IVehicleSlotController>().To<VehicleSlotController>();
}

} // namespace quayvale::playfield
