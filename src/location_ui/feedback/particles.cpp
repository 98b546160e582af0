#include "cargo/core/cargo_fwd.h"
#include "cargo/core/cargo_services.h"
#include "cargo/core/cargo_view.h"
#include "cargo/rewards/reward_signals.h"
#include "economy/reputation/companies.h"
#include "engine/assets/registry.h"
#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/platform/application.h"
#include "engine/render/particle_system.h"
#include "location_ui/location_ui_compositions.h"
#include "location_ui/queries.h"
#include "playfield/special_slots/special_slot.h"
#include "playfield/special_slots/special_slot_booster_view.h"
#include "playfield/special_slots/special_slot_signals.h"
#include "playfield/vehicles/train_vehicle.h"
#include "playfield/vehicles/train_vehicle_view.h"
#include "playfield/vehicles/vehicle_signals.h"
#include "shell/gui/view_registry.h"
#include "state/model/currency.h"

namespace quayvale::location_ui {

namespace {

constexpr Vec3 MoneyOffset{0, 1.2f, 0.5f};
constexpr Vec3 StarOffset{2, 0, 0};
/// As many as neighbouring wagons paying at once, and trains paid together.
constexpr int MoneyBurstsBuiltAhead = 4;
constexpr int ReputationBurstsBuiltAhead = 2;

/// The burst removes itself when it is over.
ParticleSystem& Spawn(const Template& burst, const Vec3& position) {
    auto& system = burst.Take<ParticleSystem>();
    system.Object().SetPosition(position);
    return system;
}

/// Throws coins, emblems and stars where a location pays out.
class ParticleMediator final : public Injectable {
public:
    // Bursts come while the player plays, several in one frame: the first are built ahead, a little in each frame.
    void PostConstruct() override {
        _money.Prepare(MoneyBurstsBuiltAhead);
        _reputation.Prepare(ReputationBurstsBuiltAhead);
        _stars.Prepare(1);
        _showCargoReward->AddListener(this, &ParticleMediator::OnCargoRewarded);
        _trainRewarded->AddListener(this, &ParticleMediator::OnTrainRewarded);
        _boostStarted->AddListener(this, &ParticleMediator::OnBoostStarted);
    }

private:
    void OnCargoRewarded(const cargo::CargoPtr& cargo, const state::Currency&, state::CurrencySourceContext) {
        if (const auto* view = _cargoViews->FindView(cargo)) {
            Spawn(_money, view->Position() + MoneyOffset);
        }
    }

    void OnTrainRewarded(playfield::ITrainVehicleModel* train, const state::Currency&) {
        if (const auto* view = FindViewOf<playfield::TrainVehicleView>(*_views, train)) {
            const economy::CompanyViewConfiguration& look =
                _companyLooks->GetViewConfiguration(train->CompanyConfiguration().TypeCode);
            Spawn(_reputation, view->ReputationParticlesPosition()).SetSprite(0, look.ReputationSprite);
        }
    }

    void OnBoostStarted(playfield::ISpecialSlotModel* slot) {
        if (const auto* view = FindViewOf<playfield::ISpecialSlotBoosterView>(*_views, slot)) {
            Spawn(_stars, view->IndicatorPosition() + StarOffset);
        }
    }

    /// Looked up once: each payout throws one.
    const Template& _money = Resources::RequireTemplate("Playfield/Particles/MoneyBlastParticle");
    const Template& _reputation = Resources::RequireTemplate("Playfield/Particles/ReputationBlastParticle");
    const Template& _stars = Resources::RequireTemplate("Playfield/Particles/StarParticle");
    Inject<shell::IViewRegistry> _views{this};
    Inject<cargo::ICargoViewLookup> _cargoViews{this};
    Inject<economy::ICompanyViewConfigurationProvider> _companyLooks{this};
    Inject<cargo::ShowCargoRewardSignal> _showCargoReward{this};
    Inject<playfield::TrainRewardedSignal> _trainRewarded{this};
    Inject<playfield::SpecialSlotBoostStartedSignal> _boostStarted{this};
};

/// Scales a particle effect that was authored in the pixels of one screen to the screen at hand.
class UIParticleScaler final : public Component {
private:
    static constexpr float AuthoredScreenHeight = 669;

    void OnCreated() override {
        Object().SetLocalScale(Object().LocalScale() * (Application::Current().ScreenSize().y / AuthoredScreenHeight));
    }
};

const ComponentType<UIParticleScaler> particleScalerType;

} // namespace

void ParticlesComposition::Compose() {
    Bind<ParticleMediator>().ToSingleton().InstantiateOnLaunch();
}

} // namespace quayvale::location_ui
