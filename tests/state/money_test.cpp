/*
 * Checks parsing and arithmetic of amounts, shortened prices, credits and deductions, offers, and
 * the boosters that multiply earnings. The fixture composes a context around a currency sheet that
 * tests fill by hand. Tests act through the wallet, the transaction controller or dispatched
 * signals, and then look at balances, analytics and the string that the signal listeners build up.
 * Booster time passes when a test moves the host's clock. A test that uses the currency sheet
 * fills it before it first asks the wallet for anything.
 */
#include "shell/loop/loop_compositions.h"
#include "shell/loop/timers.h"
#include "state/boosters/booster_controller.h"
#include "state/boosters/booster_signals.h"
#include "state/currency/currency_configuration.h"
#include "state/currency/currency_controller.h"
#include "state/currency/currency_signals.h"
#include "state/offers/offer_factory.h"
#include "state/offers/offer_provider.h"
#include "state/offers/offer_signals.h"
#include "state/offers/price_formatter.h"
#include "state/offers/unlock_requirements.h"
#include "state/state_compositions.h"
#include "state_test.h"

namespace quayvale::state {

namespace {

// Hands out one list through both queries, null entries and offers that are no longer actual
// included. What is missing from a composite's answers is therefore the composite's doing and not
// the stall's.
struct Stall final : IOfferProvider, Trackable {
    OfferList Offers() const override { return offers; }
    OfferList AllRegistredOffers() const override { return offers; }
    Event<>& OfferCreated() override { return created; }

    OfferList offers;
    Event<> created;
};

class MoneyTest : public StateTest {
protected:
    MoneyTest() { Start(); }

    // Kept apart from the constructor because a test that relaunches the game calls it again on a
    // fresh context. The listeners join after the context has started, so signals sent during the
    // start are not recorded.
    void Start() {
        BindGame();
        // Bound by address: the constructor has already run this when a test fills in the sheet,
        // and the wallet still finds the rows that were added later.
        context->Binder().Bind<ICurrencyConfigurationCollection>().ToValue(&currencySheet);
        Compose<shell::ClockComposition, shell::TimerComposition, CurrencyComposition, EconomyComposition,
                BoostersComposition, OfferComposition>();
        context->Start();
        Get<CurrencyGainedSignal>().AddListener(this, [this] { signals += "gained "; });
        Get<CurrencyDeductedSignal>().AddListener(this, [this] { signals += "deducted "; });
        Get<CurrencyStateChangedSignal>().AddListener(this, [this] { signals += "changed "; });
    }

    ICurrencyController& Wallet() { return Get<ICurrencyController>(); }
    IBoosterController& Boosters() { return Get<IBoosterController>(); }
    std::int64_t Balance(std::string_view code) { return Wallet().GetCurrency(code).Value; }
    void Give(const Currency& amount) { Wallet().AddCurrency(amount, CurrencySourceContext::DevAdded); }
    /// Asks for the offer with what the wallet holds.
    void AskToBuy(const std::shared_ptr<IOffer>& offer) { Get<PurchaseOfferSignal>().Dispatch(offer); }

    std::shared_ptr<IOffer> OfferFor(std::int64_t coins) {
        return context->Binder().CreateInstance<IOfferFactory>()->CreateOffer({{"SC", coins}}, {}, {"Thing"});
    }

    std::int64_t Earn(const Currency& amount, CurrencySourceContext source = CurrencySourceContext::CargoScanned) {
        return Get<ITransactionController>().AddCurrency(amount, source).Value;
    }

    void BuyBooster(double multiplier, int minutes, BoosterType type = BoosterType::SoftCurrency) {
        // Asked for just to have the controller in place before the two signals go out; the result
        // is not used.
        Boosters();
        Get<AddBoosterSignal>().Dispatch(multiplier, minutes * TicksPerMinute, type);
        Get<ActivateBoosterSignal>().Dispatch(multiplier, type);
    }

    void PassMinutes(int minutes) {
        // The clock moves first, so that the frame and the timers' update after it both see the
        // later moment. The update itself is passed 0.
        host.Advance(minutes * TicksPerMinute);
        application->RunFrame();
        Get<shell::ITimerController>().Update(0);
    }

    ICurrencyConfigurationCollection currencySheet;
    std::string signals;
};

TEST_F(MoneyTest, AnAmountHasItsCodeBeforeOrAfterItsDigits) {
    Currency amount;
    for (const char* text : {"sc100", "100SC", " S C 1 00 ", "100 sc"}) {
        EXPECT_TRUE(Currency::TryParse(text, amount)) << text;
        EXPECT_EQ(amount, Currency("SC", 100));
    }
    for (const char* text : {"SC-5", "-5SC", "SC1O0", "1SC2", "SC1.5", " "}) {
        EXPECT_FALSE(Currency::TryParse(text, amount)) << text;
    }
    // A code with no digits, or with 20 of them where 64 bits hold at most 19, still parses. It
    // yields the largest amount and logs an error, so the returned true does not tell a caller of
    // it.
    for (const char* text : {"SC", "SC99999999999999999999"}) {
        EXPECT_TRUE(Currency::TryParse(text, amount));
        EXPECT_EQ(amount.Value, LargestAmount);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("long.Maximum")));
    }

    std::vector<Currency> price;
    EXPECT_TRUE(Currency::TryParse("HC7;SC10", price));
    EXPECT_THAT(price, ElementsAre(Currency("HC", 7), Currency("SC", 10)));
    EXPECT_FALSE(Currency::TryParse("HC7;", price));
}

TEST(Currency, ArithmeticKeepsToOneCodeAndToTheFactorsPrecision) {
    EXPECT_EQ(Currency("SC", 5) - Currency("SC", 7), Currency("SC", -2));
    EXPECT_THROW(Currency("SC", 5) + Currency("HC", 5), std::domain_error);
    // 16'777'217 is 2^24 + 1, the first whole number that a float cannot hold, so the float factor
    // makes it 16'777'216 while the double factor keeps it exact. A product beyond 64 bits stops
    // at the largest amount rather than wrapping.
    EXPECT_EQ((Currency("SC", 16'777'217) * 1.0f).Value, 16'777'216);
    EXPECT_EQ((Currency("SC", 16'777'217) * 1.0).Value, 16'777'217);
    EXPECT_EQ((Currency("SC", -10) * 0.25f).Value, -2);
    EXPECT_EQ((Currency("SC", LargestAmount) * 2.0f).Value, LargestAmount);
}

TEST(Prices, GetASuffixForEverySixCharacters) {
    // The suffix follows from the number of characters, the minus sign included: up to six have
    // none, 7 to 12 take k, 13 to 18 take M and 19 or 20 take G. Hence -10'000, with six, stays
    // whole and -100'000, with seven, becomes -100k. It is chosen before rounding to one decimal:
    // 999'999'999'999 rounds up to 1000000000k and does not move on to M.
    const std::pair<std::int64_t, std::string_view> cases[]{
        {0, "0"},
        {999'999, "999999"},
        {1'000'000, "1000k"},
        {1'234'550, "1234.6k"},
        {999'999'999'999, "1000000000k"},
        {1'000'000'000'000, "1000000M"},
        {LargestAmount, "9223372036.9G"},
        {-LargestAmount - 1, "-9223372036.9G"},
        {-10'000, "-10000"},
        {-100'000, "-100k"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(ShortFormNotationPriceFormatter().Format(value), text);
    }
}

TEST_F(MoneyTest, ACreditIsAnnouncedUnlessItIsNothingAndStopsAtTheLargestAmount) {
    currencySheet.CurrencyCode = currencySheet.CurrencyName = currencySheet.CurrencyIconId = {"SC", "HC", "CA"};
    currencySheet.CurrencyIsReputation = {false, false, true};
    Give({"CA", 0});
    EXPECT_THAT(game.CurrencyState.State.Entries(), ElementsAre(Currency("CA", 0)));
    EXPECT_EQ(signals, "");

    // The lower-case code lands on HC. SC is then brought exactly to the limit, which is no error
    // yet. The 1 after it is lost and logged but still signalled, hence three pairs of signals for
    // three credits.
    Give({"hc", 5});
    Give({"SC", LargestAmount});
    EXPECT_THAT(analytics.errors, IsEmpty());
    Give({"SC", 1});
    EXPECT_EQ(Balance("hc"), 5);
    EXPECT_EQ(Balance("SC"), LargestAmount);
    EXPECT_THAT(analytics.events, ElementsAre("earned HC5"));
    EXPECT_THAT(analytics.errors, ElementsAre(HasSubstr("SC currency value crossed")));
    EXPECT_EQ(signals, "gained changed gained changed gained changed ");
}

TEST_F(MoneyTest, APriceIsPaidWholeOrNotAtAll) {
    Give({"SC", 150});
    signals.clear();
    // HC is lacking, so the SC that would suffice is not touched. Repeated codes are added up
    // before the check: 100 + 100 exceeds 150. Two of the largest amounts would wrap to -2 in 64
    // bits, which 150 would cover, so the sum must not wrap.
    EXPECT_FALSE(Wallet().TryDeductCurrency({{"SC", 100}, {"HC", 5}}, "a drone"));
    EXPECT_FALSE(Wallet().TryDeductCurrency({{"SC", 100}, {"SC", 100}}, "a drone"));
    EXPECT_FALSE(Wallet().TryDeductCurrency({{"SC", LargestAmount}, {"SC", LargestAmount}}, "a drone"));
    EXPECT_EQ(Balance("SC"), 150);

    // The parts come to exactly the 150 held, and the part of 0 needs no balance. The parts above
    // 0 are reported one by one, while the signals go out once for the whole price.
    EXPECT_TRUE(Wallet().TryDeductCurrency({{"SC", 100}, {"HC", 0}, {"SC", 50}}, "a lane"));
    EXPECT_EQ(Balance("SC"), 0);
    EXPECT_THAT(analytics.events, ElementsAre("spent SC100 on a lane", "spent SC50 on a lane"));
    EXPECT_EQ(signals, "deducted changed ");
}

TEST_F(MoneyTest, ARunOfChangesIsShownOnceWhenTheLastRunEnds) {
    std::string shown;
    Get<CurrencySettledSignal>().AddListener(this, [&] { shown += "settled "; });
    Get<CurrencyStateChangedSignal>().AddListener(this, [&] { shown += "changed "; });
    Give({"SC", 100});
    EXPECT_EQ(shown, "changed settled ");

    shown.clear();
    {
        // A credit of 0 within a run shows nothing. The end of the inner run settles nothing, for
        // the outer one still holds; its end settles once for the three changes before it. The
        // balance comes to 100 + 5 - 20 = 85.
        const CurrencyRun outer(Wallet());
        Give({"SC", 0});
        EXPECT_EQ(shown, "");
        {
            const CurrencyRun inner(Wallet());
            Give({"SC", 5});
            EXPECT_TRUE(Wallet().TryDeductCurrency({{"SC", 20}}, "a lane"));
        }
        Give({"HC", 1});
        EXPECT_EQ(shown, "changed changed changed ");
    }
    EXPECT_EQ(shown, "changed changed changed settled ");
    EXPECT_EQ(Balance("SC"), 85);

    shown.clear();
    {
        const CurrencyRun nothing(Wallet());
        Give({"HC", 0});
        EXPECT_FALSE(Wallet().TryDeductCurrency({{"SC", 1000}}, "a lane"));
    }
    EXPECT_EQ(shown, "");
}

TEST_F(MoneyTest, AnIncompleteCurrencyIsReportedAndLeftOut) {
    currencySheet.CurrencyCode = currencySheet.CurrencyName = {"SC", "CA", "CB"};
    // One icon short: CB, at the third position, has none, and is dropped with an error that names
    // it.
    currencySheet.CurrencyIconId = {"SC", "CA"};
    currencySheet.CurrencyIsReputation = {false, true, true};
    EXPECT_EQ(Wallet().CurrencyConfigurationData().size(), 2u);
    EXPECT_THAT(analytics.errors, ElementsAre(HasSubstr("CB")));
    EXPECT_EQ(Wallet().GetCurrencyConfig("ca"), nullptr);

    Give({"SC", 1});
    EXPECT_FALSE(Wallet().HasAnyReputationCurrency());
    Give({"CA", 1});
    EXPECT_TRUE(Wallet().HasAnyReputationCurrency());
}

TEST_F(MoneyTest, OnlyACurrencyThatASheetListsIsCredited) {
    currencySheet.CurrencyCode = currencySheet.CurrencyName = currencySheet.CurrencyIconId = {"SC", "CA"};
    currencySheet.CurrencyIsReputation = {false, true};
    Wallet().AcceptCode("CE");

    // Four refused credits bring three errors, because the second SX is not reported again.
    for (const char* code : {"", "SX", "CB", "SX"}) {
        Give({code, 5});
    }
    Give({"CA", 2});
    Give({"CE", 3});
    Give({"HC", 1});

    EXPECT_THAT(game.CurrencyState.State.Entries(),
                ElementsAre(Currency("CA", 2), Currency("CE", 3), Currency("HC", 1)));
    EXPECT_THAT(analytics.errors,
                ElementsAre(HasSubstr("currency \"\""), HasSubstr("currency \"SX\""), HasSubstr("currency \"CB\"")));
    EXPECT_EQ(Balance("SX"), 0);
    EXPECT_FALSE(Wallet().CanDeductCurrency({{"SX", 1}}));
    EXPECT_THAT(game.CurrencyState.State.Entries(), testing::SizeIs(3))
        << "asking opens no balance that no sheet lists";
}

TEST_F(MoneyTest, AnOfferGathersTheNamesAndGatesOfEveryLevelAndIsBoughtOnce) {
    bool isSegmentOpen = false;
    const auto factory = context->Binder().CreateInstance<IOfferFactory>();
    OfferFactoryDecorator segment(*factory);
    segment.AddMetaInformation("Segment1").AddInnerRequirements([&] { return isSegmentOpen; });
    OfferFactoryDecorator crane(segment);
    crane.AddMetaInformation("Crane");

    std::string heard;
    std::shared_ptr<IOffer> offer;
    // The callback gives up the test's own reference to the offer in the middle of the purchase,
    // so the purchase has to keep the offer alive until the listener added next has run too.
    offer = crane.CreateOffer({{"SC", 10}}, {this, [&] {
                                                 std::exchange(offer, nullptr)->SetIsActual(false);
                                                 heard += "owner ";
                                             }});
    offer->AddMetaInformation("Unlock").SuccessfulPurchase().Subscribe(this, [&] { heard += "objective"; });
    std::shared_ptr<IOffer> completed;
    Get<OfferCompletedSignal>().AddListener(this, [&](const std::shared_ptr<IOffer>& bought) { completed = bought; });

    Give({"SC", 25});
    AskToBuy(offer);
    EXPECT_EQ(Balance("SC"), 25);
    isSegmentOpen = true;
    AskToBuy(offer);
    EXPECT_EQ(heard, "owner objective");
    EXPECT_THAT(analytics.events, ElementsAre("spent SC10 on Segment1.Crane.Unlock"));
    EXPECT_THROW(AskToBuy(completed), std::invalid_argument);
    EXPECT_EQ(Balance("SC"), 15);
    EXPECT_THROW(factory->CreateOffer({}, {}), std::invalid_argument);
}

TEST_F(MoneyTest, ALockedSegmentShowsOnlyItsNextOfferWithItsConditions) {
    Stall stall;
    // The null entry and the offer made stale on the next line are to be skipped: a composite of
    // type SingleOffer shows the first actual offer, here the one at index 2. Among the registered
    // offers the stale one still counts and the null does not, which makes 3.
    stall.offers = {OfferFor(1), nullptr, OfferFor(2), OfferFor(3)};
    stall.offers[0]->SetIsActual(false);
    const auto segment = context->Binder().CreateInstance<IOfferProviderComposite>();
    auto& all = Get<IOfferProviderComposite>(MainOfferProviderComposite);
    segment->SetType(OfferProviderType::SingleOffer);
    segment->Add(stall);
    all.Add(*segment);
    EXPECT_THAT(all.Offers(), ElementsAre(stall.offers[2]));
    EXPECT_EQ(all.AllRegistredOffers().size(), 3u);

    const auto condition = context->Binder().CreateInstance<IUnlockRequirements>(OfferRequirementTypes::UnlockedItems);
    EXPECT_EQ(condition->RequirementId(), "Condition_wasn't_set");
    condition->SetProgress(std::make_shared<Progression>("Trucks", 0, 5));
    EXPECT_EQ(condition->RequirementId(), "Trucks_Segment");
    segment->AddViewRequirements(condition);
    segment->AddViewRequirements(condition);
    EXPECT_THAT(stall.offers[2]->ViewRequirements(), ElementsAre(condition));
    EXPECT_THAT(stall.offers[3]->ViewRequirements(), IsEmpty());
    segment->ClearViewRequirements();
    EXPECT_THAT(stall.offers[2]->ViewRequirements(), IsEmpty());

    int notices = 0;
    all.OfferCreated().Subscribe(this, [&] { ++notices; });
    stall.created.Raise();
    EXPECT_EQ(notices, 1);
}

TEST_F(MoneyTest, AVisitSeesTheRegisteredOffersInTheirOrderAndStopsWhereItIsAnswered) {
    Stall first;
    Stall second;
    Stall third;
    // Null entries are not visited, while the offer made stale below is. The visit also goes past
    // the one offer that the segment would show.
    first.offers = {nullptr, OfferFor(1), OfferFor(2)};
    second.offers = {OfferFor(3), nullptr};
    third.offers = {OfferFor(4)};
    first.offers[1]->SetIsActual(false);
    const auto segment = context->Binder().CreateInstance<IOfferProviderComposite>();
    segment->SetType(OfferProviderType::SingleOffer);
    segment->Add(first);
    segment->Add(second);
    auto& all = Get<IOfferProviderComposite>(MainOfferProviderComposite);
    all.Add(*segment);
    all.Add(third);

    OfferList seen;
    EXPECT_FALSE(all.VisitRegistredOffers([&](const std::shared_ptr<IOffer>& offer) {
        seen.push_back(offer);
        return false;
    }));
    EXPECT_EQ(seen, all.AllRegistredOffers());
    ASSERT_EQ(seen.size(), 4u);

    // Every offer after the one that ends the search is left unseen, also in the composites after it.
    for (std::size_t stop = 0; stop < 4; ++stop) {
        OfferList until;
        EXPECT_TRUE(all.VisitRegistredOffers([&](const std::shared_ptr<IOffer>& offer) {
            until.push_back(offer);
            return offer == seen[stop];
        }));
        EXPECT_EQ(until, OfferList(seen.begin(), seen.begin() + static_cast<std::ptrdiff_t>(stop) + 1)) << stop;
    }
}

TEST_F(MoneyTest, ADeveloperGetsTheNextOfferForFree) {
    Get<CompleteNextOfferSignal>().Dispatch();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nothing to complete")));

    Stall stall;
    IOffer& offer = *stall.offers.emplace_back(OfferFor(40));
    offer.SuccessfulPurchase().Subscribe(this, [&] { offer.SetIsActual(false); });
    Get<IOfferProviderComposite>(MainOfferProviderComposite).Add(stall);
    Get<CompleteNextOfferSignal>().Dispatch();
    EXPECT_FALSE(offer.IsActual());
    EXPECT_EQ(Balance("SC"), 0);
}

TEST_F(MoneyTest, BoostersOfOneKindRunEndToEndAndMultiplyOnlyWhatCargoEarns) {
    // Two boosters of the same kind queue up to 20 minutes of doubling instead of multiplying to
    // 4. The 3 of the other type runs alongside for 5 minutes and does not enter into what SC
    // earns, so 10 becomes 20.
    BuyBooster(2, 10);
    BuyBooster(2, 10);
    BuyBooster(3, 5, BoosterType::RainbowBooster);
    PassMinutes(1);
    EXPECT_EQ(Earn({"SC", 10}), 20);
    EXPECT_EQ(Earn({"HC", 10}), 10);
    EXPECT_EQ(Earn({"SC", 10}, CurrencySourceContext::IdleGains), 10);
    EXPECT_EQ(Boosters().BoostValue(1, BoosterType::RainbowBooster), 3);

    // Minute 19: the second doubling is still on and the other type has run out. Two more minutes
    // lead past the 20.
    PassMinutes(18);
    EXPECT_EQ(Earn({"SC", 10}), 20);
    EXPECT_FALSE(Boosters().GetBoostActive(BoosterType::RainbowBooster));
    PassMinutes(2);
    EXPECT_EQ(Earn({"SC", 10}), 10);
    EXPECT_THAT(game.BoostersPersistentState.Collection.States, IsEmpty());
}

TEST_F(MoneyTest, BoostersThatRanOutDuringAnAbsenceCountTheSameWhetherTheGameWasSuspendedOrClosed) {
    const auto leave = [&] {
        BuyBooster(2, 10);
        BuyBooster(2, 10);
        PassMinutes(4);
        return host.utcNow;
    };
    const auto boostedSince = [&](Ticks left) {
        return Boosters().CalculateBoostedIdleTime(BoosterType::SoftCurrency, left);
    };

    Ticks left = leave();
    // The game stays open for the hour. Of the 20 minutes 4 were played, and the 6 left of the
    // first booster and the 10 of the second come back as one span of 16.
    PassMinutes(60);
    EXPECT_THAT(Boosters().ActiveBoosterModels(), IsEmpty());
    EXPECT_THAT(boostedSince(left), ElementsAre(BoostedSpan{2, 16 * TicksPerMinute}));
    PassMinutes(1);
    EXPECT_THAT(boostedSince(left), IsEmpty());

    // This time the hour passes between two launches, so the new context has to work out the same
    // span from the saved state.
    left = leave();
    Relaunch();
    host.Advance(TicksPerHour);
    NewContext();
    Start();
    EXPECT_THAT(boostedSince(left), ElementsAre(BoostedSpan{2, 16 * TicksPerMinute}));
}

} // namespace

} // namespace quayvale::state
