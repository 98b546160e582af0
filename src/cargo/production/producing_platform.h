#pragma once

#include "cargo/core/cargo.h"
#include "state/offers/offer_provider.h"

#include <optional>
#include <span>

namespace quayvale::state {
class IOfferFactory;
struct ProducingPlatformStateCollection;
} // namespace quayvale::state

namespace quayvale::cargo {

struct ProducingPlatformConfiguration;

/// A platform collects its crates, packs them, and then waits for the container to be taken away.
enum class ProducingPhase { Receiving, Loading, Waiting };

/// One place of a platform's recipe.
struct RecipeSlot {
    std::string RequiredType;
    /// None while the crate is missing.
    CargoPtr Cargo;
};

/// A platform on which crates are packed into a container. It holds only the container: a crate that lies on it has no
/// holder, and so cannot be taken back.
class IProducingPlatformModel : public ICargoHolder, public ICargoReceiver, public state::IOfferProvider {
public:
    virtual int Index() const = 0;
    virtual bool IsUnlocked() const = 0;
    /// The one of `Offers()`.
    virtual const std::shared_ptr<state::IOffer>& UnlockOffer() const = 0;

    virtual ProducingPhase Phase() const = 0;
    /// Seconds; 0 in the phases that do not end by time.
    virtual double PhaseDuration() const = 0;

    virtual std::span<const RecipeSlot> CargoData() const = 0;
    /// The first empty slot that would take a crate of this type now.
    virtual std::optional<int> FindSlotFor(std::string_view cargoType) const = 0;
    virtual const CargoPtr& Container() const = 0;
    /// What the container will be once it is packed.
    virtual const std::string& ContainerType() const = 0;

    virtual Event<>& Unlocked() = 0;
    virtual Event<IProducingPlatformModel*>& CargoRequirementsCompleted() = 0;
};

/// The producing platforms of one logistics centre. It deals out their recipes and pays for their crates.
class IProducingPlatformController : public ICargoHolder, public ICargoReceiver, public state::IOfferProvider {
public:
    virtual void Initialize(state::ProducingPlatformStateCollection& states,
                            const ProducingPlatformConfiguration& configuration,
                            state::IOfferFactory& offerFactory) = 0;
    virtual void Update(float deltaTime) = 0;

    virtual std::span<IProducingPlatformModel* const> Models() const = 0;
    virtual int UnlockedModelsCount() const = 0;

    virtual Event<>& FirstSlotUnlocked() = 0;
    /// The last platform has been bought.
    virtual Event<>& ProgressionCompleted() = 0;
};

} // namespace quayvale::cargo
