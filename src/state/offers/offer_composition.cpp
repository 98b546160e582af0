/*
 * Binds the offer system and carries out its purchases. A purchase signal starts a command that
 * takes the price, runs the offer's own action and then announces the completed offer. A second
 * command finds the first actual offer, credits its price and sends it down that same path. The
 * requirement classes describe what a segment waits for, as a kind and an id built from their
 * progress.
 */
#include "engine/core/log.h"
#include "playfield/segments/segment.h"
#include "state/currency/currency_controller.h"
#include "state/offers/offer_implementations.h"
#include "state/offers/offer_signals.h"
#include "state/offers/unlock_requirements.h"
#include "state/state_compositions.h"

namespace quayvale::state {

namespace {

class SegmentRequirements : public IUnlockRequirements {
public:
    const std::shared_ptr<Progression>& Progress() const override { return _progress; }
    void SetProgress(std::shared_ptr<Progression> progress) override { _progress = std::move(progress); }
    IOfferProvider* OfferProvider() const override { return _segment.Get(); }

    // The provider has to be a segment as well. Anything else is logged and not stored, so
    // `OfferProvider` keeps returning what it did before.
    void Initialize(IOfferProvider& requirementsProvider) override {
        if (dynamic_cast<playfield::ISegment*>(&requirementsProvider) == nullptr) {
            Log::Error("{}: requirementsProvider isn't type of ISegment", ClassNameOf(*this));
            return;
        }
        _segment = &requirementsProvider;
    }

protected:
    // Progress may be null: `ReputationRequirements` starts without one, and its id is then empty.
    std::string ProgressionType() const { return _progress ? _progress->ProgressionType : ""; }

private:
    std::shared_ptr<Progression> _progress;
    Handle<IOfferProvider> _segment;
};

/// The segment waits for another segment's progress. The id is a text key.
class UnlockSegmentRequirements final : public SegmentRequirements {
public:
    // Starts with a blank progress, so that `Progress` gives an object even before the real one is
    // set.
    UnlockSegmentRequirements() { SetProgress(std::make_shared<Progression>()); }

    OfferRequirementTypes Kind() const override { return OfferRequirementTypes::UnlockedItems; }

    std::string RequirementId() const override {
        // A progression type of "Harbor" gives "Harbor_Segment".
        return ProgressionType().empty() ? "Condition_wasn't_set" : ProgressionType() + "_Segment";
    }
};

/// The segment waits for a reputation reward. The id is that reward's type.
class ReputationRequirements final : public SegmentRequirements {
public:
    OfferRequirementTypes Kind() const override { return OfferRequirementTypes::ReputationRequirements; }
    std::string RequirementId() const override { return ProgressionType(); }
};

class PurchaseOfferCommand final : public Command {
public:
    void Execute() override {
        // Held by value, so the offer stays alive even if its owner drops it during the purchase
        // action.
        const auto offer = Payload<std::shared_ptr<IOffer>>();
        // Payment comes first: if it is refused, neither the action nor the signal follows. The
        // action runs before the signal, so listeners find the owner's work already done.
        if (_transactions->TryDeductCurrency(*offer)) {
            offer->SuccessfulPurchaseAction();
            _offerCompleted->Dispatch(offer);
        }
    }

private:
    Inject<ITransactionController> _transactions{this};
    Inject<OfferCompletedSignal> _offerCompleted{this};
};

class CompleteNextOfferCommand final : public Command {
public:
    void Execute() override {
        const OfferList offers = _offers->Offers();
        const auto next = std::ranges::find_if(offers, &IOffer::IsActual);
        if (next == offers.end()) {
            Log::Error("CompleteNextOfferCommand: Nothing to complete");
            return;
        }

        const IOffer& offer = **next;
        // Adds the full price, whatever the player already owns: with 30 coins and a price of 100,
        // the balance is 130 before the purchase.
        for (const Currency& entry : offer.RequiredCurrencies()) {
            _currencies->AddCurrency(entry, CurrencySourceContext::DevAdded);
        }
        _purchase->Dispatch(*next);
        // Relies on the dispatch having run the purchase by the time it returns. The owner turns a
        // bought offer off, so one that is still actual was not completed, and the log tells which
        // condition failed.
        if (offer.IsActual()) {
            Log::Error("CompleteNextOfferCommand: Offer was not completed,\n inner requirements completed: {},\n "
                       "currency requirements completed: {}",
                       offer.InnerRequirements() ? "True" : "False", offer.IsAffordable() ? "True" : "False");
        }
    }

private:
    Inject<IOfferProviderComposite> _offers{this, MainOfferProviderComposite};
    Inject<ICurrencyController> _currencies{this};
    Inject<PurchaseOfferSignal> _purchase{this};
};

} // namespace

void OfferComposition::Compose() {
    Bind<IOfferProviderComposite>().To<OfferProviderComposite>().CrossContext();
    // One for all, because decorators refer to it for longer than whoever asked for it may live.
    Bind<IOfferFactory>().To<OfferFactory>().ToSingleton().CrossContext();
    // The composite that everyone shares under this name, and the one that
    // `CompleteNextOfferCommand` searches. The unnamed binding above is not a singleton.
    Bind<IOfferProviderComposite>()
        .To<OfferProviderComposite>()
        .ToName(MainOfferProviderComposite)
        .ToSingleton()
        .CrossContext();
    // Neither of the two requirement bindings is a singleton, because each object holds the
    // progress and the segment of one owner. In a shared one, the next `Initialize` would replace
    // the segment for everybody.
    Bind<IUnlockRequirements>()
        .To<UnlockSegmentRequirements>()
        .ToName(OfferRequirementTypes::UnlockedItems)
        .CrossContext();
    Bind<IUnlockRequirements>()
        .To<ReputationRequirements>()
        .ToName(OfferRequirementTypes::ReputationRequirements)
        .CrossContext();
    BindCommand<PurchaseOfferSignal>().To<PurchaseOfferCommand>();
    BindCommand<CompleteNextOfferSignal>().To<CompleteNextOfferCommand>();
}

} // namespace quayvale::state
