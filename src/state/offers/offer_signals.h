#pragma once

#include "framework/mvc/signal.h"
#include "state/offers/offer.h"

namespace quayvale::state {

/// Buys the offer if it can be paid, and otherwise does nothing. The offer must be actual.
struct PurchaseOfferSignal : SharedSignal<std::shared_ptr<IOffer>> {};
struct OfferCompletedSignal : SharedSignal<std::shared_ptr<IOffer>> {};
/// For developers: gives the player the price of the next offer, and buys it.
struct CompleteNextOfferSignal : SharedSignal<> {};

} // namespace quayvale::state
