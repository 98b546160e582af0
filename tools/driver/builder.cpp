/*
 * Brings every location to a given level by granting money and reputation and then buying through
 * the game's own purchase signal. For each location it first earns admission, then goes through
 * the segments, unlocks them and buys in rounds until a round achieves nothing. Frames are run in
 * between, because the game reacts to these changes only in its updates.
 */
#include "driver/builder.h"

#include "driver/driver.h"
#include "driver/game_probe.h"
#include "economy/reputation/reputation.h"
#include "framework/mvc/context.h"
#include "playfield/segments/segment.h"
#include "playfield/segments/segment_controller.h"
#include "state/currency/currency_controller.h"
#include "state/model/enumerations.h"
#include "state/offers/offer_signals.h"
#include "tutorial/core/tutorial.h"

namespace quayvale::driver {
namespace {

/// Segments notice that a neighbour is complete in their next update.
constexpr int FramesToSettle = 2;

void Give(MVCSSContext& location, const state::Currency& amount) {
    Service<state::ICurrencyController>(location).AddCurrency(amount, state::CurrencySourceContext::DevAdded);
}

void EarnAdmission(MVCSSContext& location, int index) {
    const std::int64_t needed = Service<economy::IReputationConfiguration>(location).LocationReputationMin.at(index);
    for (const std::string& company : Service<economy::IReputationController>(location).CompanyCode()) {
        const std::int64_t held = Service<state::ICurrencyController>(location).GetCurrency(company).Value;
        // Only the shortfall is given: with 500 needed and 120 held, that is 380. A company that
        // already has enough gets 0 and loses nothing.
        Give(location, {company, std::max<std::int64_t>(needed - held, 0)});
    }
}

bool IsWanted(const state::IOffer& offer, int level) {
    constexpr std::string_view Major = ".Upgrade.Major";
    const std::string name = offer.GetMetaInformation();
    const std::size_t major = name.find(Major);
    // The number in the name must follow the marker directly. At level 5, Major3 is bought, since
    // 4 < 5, and Major4 is not. Offers without the marker count only if their name ends in Unlock.
    return major != std::string::npos ? std::stoi(name.substr(major + Major.size())) + 1 < level
                                      : name.ends_with("Unlock");
}

/// False once there is nothing more to buy.
bool BuyARound(MVCSSContext& location, const playfield::ISegment& segment, int level) {
    bool hasBought = false;
    for (const auto& offer : segment.Offers()) {
        if (offer->IsActual() && offer->InnerRequirements() && IsWanted(*offer, level)) {
            for (const state::Currency& price : offer->RequiredCurrencies()) {
                Give(location, price);
            }
            Service<state::PurchaseOfferSignal>(location).Dispatch(offer);
            // Only an offer that is no longer actual counts as bought. A refused purchase
            // therefore cannot keep the loop in BuildEverything going for ever.
            hasBought |= !offer->IsActual();
        }
    }
    return hasBought;
}

} // namespace

void BuildEverything(Driver& driver, int level) {
    if (!ShownLocation()) {
        throw DriverError("no location is shown");
    }
    Service<tutorial::ITutorialController>(LocationContext(0)).ForceComplete();
    for (int index = 0; index < LocationCount(); ++index) {
        MVCSSContext& location = LocationContext(index);
        EarnAdmission(location, index);
        driver.RunFrames(FramesToSettle);
        const std::vector<playfield::ISegment*> segments = Service<playfield::ISegmentController>(location).Segments();
        for (playfield::ISegment* segment : segments) {
            if (segment->SegmentType() == state::SegmentType::Teaser) {
                continue;
            }
            if (segment->IsLocked()) {
                segment->Unlock();
            }
            // A purchase can bring up further offers, so the frames run before each round, the
            // first one after the unlock included.
            do {
                driver.RunFrames(FramesToSettle);
            } while (BuyARound(location, *segment, level));
        }
    }
}

} // namespace quayvale::driver
