#pragma once

#include "framework/mvc/composition.h"

namespace quayvale::state {

// Added by the root context. All of them bind for every context.

/// Binds `ILocalizationController`.
class LocalizationComposition final : public Composition {
public:
    void Compose() override;
};

/// Binds `ILocationConfigurationProvider`.
class ConfigurationComposition final : public Composition {
public:
    void Compose() override;
};

/// Binds `IRequirementContoller`.
class RequirementComposition final : public Composition {
public:
    void Compose() override;
};

/// Binds `ITransactionController`.
class EconomyComposition final : public Composition {
public:
    void Compose() override;
};

/// Binds `ICurrencyController`.
class CurrencyComposition final : public Composition {
public:
    void Compose() override;
};

/// Binds `IBoosterController`.
class BoostersComposition final : public Composition {
public:
    void Compose() override;
};

/// Added by the world context: the offer factory, the composites, the unlock conditions and the purchase commands.
class OfferComposition final : public Composition {
public:
    void Compose() override;
};

// Added by each location.

/// The labels that show what the cargo on a vehicle is worth.
void BindCurrencyLoadMediator(IInjectionBinder& binder);

/// The list of running happy hours.
class HappyHourComposition final : public Composition {
public:
    void Compose() override;
};

} // namespace quayvale::state
