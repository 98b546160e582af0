/*
 * Keeps a pool of hidden coins and, when the HUD reports collected idle cash, sends them one by
 * one along a curved path from the start object to the end object. `JoinHud` builds the pool once
 * the HUD context is there, `Play` picks and shuffles coin indices, and a routine calls
 * `LaunchWhenDue` until that list is empty. Each flight ends in `Land`, which hides the coin
 * again. `Play`, the routine and the landings share the pool and the waiting list through indices,
 * so the pool must not shrink or be reordered after it is built.
 */
#include "engine/animation/tween.h"
#include "engine/assets/registry.h"
#include "engine/assets/template.h"
#include "engine/binding/context_holder.h"
#include "engine/platform/time.h"
#include "engine/render/particle_system.h"
#include "location_ui/hud/hud_context.h"

namespace quayvale::economy {

namespace {

constexpr float FlightSeconds = 1;
constexpr float ShortestPause = 0.01f;
constexpr float LongestPause = 0.1f;
/// How far a coin may swerve to either side, as a share of the distance across.
constexpr float Swerve = 0.7f;

/// Flies coins across the HUD to the balance when idle gains are collected, and more of them after a video.
class IdleCashEffectsBehaviour final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("contextHolder", _contextHolder);
        fields.Required("start", _start);
        fields.Required("end", _end);
        fields.Required("cashVariants", _cashVariants);
        fields.Required("burstParticles", _burstParticles);
        fields.Required("arrivalParticles", _arrivalParticles);
        fields("cashCount", _cashCount);
        fields("boostRepetitionMultiplier", _boostRepetitionMultiplier);
    }

private:
    void OnCreated() override {
        _contextHolder->ContextChanged.Subscribe(this, &IdleCashEffectsBehaviour::JoinHud);
        // Called directly as well, because the context may have been set before the subscription
        // and would then raise no change.
        JoinHud();
    }

    void JoinHud() {
        const auto hud = _contextHolder->ContextAs<location_ui::HudContext>();
        // A filled pool means the HUD has been joined, so a later context change neither
        // subscribes a second time nor builds more coins.
        if (!hud || !_coins.empty() || _cashVariants.empty()) {
            return;
        }
        hud->IdleCashGained.Subscribe(this, &IdleCashEffectsBehaviour::Play);
        // The pool is sized for the boosted case: with the defaults, 1.5 * 10 gives 15 coins. The
        // variants take turns, so with three of them coin 4 is made from variant 1.
        const int poolSize = Saturate<int>(std::nearbyint(_boostRepetitionMultiplier * static_cast<float>(_cashCount)));
        for (int index = 0; index < poolSize; ++index) {
            _coins.push_back({&_cashVariants[index % _cashVariants.size()]->Instantiate(&Object()), {}});
            _coins.back().object->SetActive(false);
        }
    }

    void Play(bool boosted) {
        // Ends a launch routine that is still running. Two of them would draw from the same
        // `_waiting` list and disturb each other's pauses.
        StopRoutines();
        if (!IsActiveAndEnabled()) {
            return;
        }
        _waiting = ShuffledCoins();
        // With the defaults 14 coins are waiting: a boosted run flies them all, a plain one is cut
        // to 10. The size check matters, since `resize` on a shorter list would pad it with zeros
        // and launch coin 0 repeatedly.
        if (!boosted && std::ssize(_waiting) > _cashCount) {
            _waiting.resize(_cashCount);
        }
        _nextLaunchAt = 0;
        _hasLaunched = false;
        _burstParticles->Play();
        StartRoutine([this] { return LaunchWhenDue(); });
    }

    /// The last coin of the pool never flies.
    std::vector<int> ShuffledCoins() {
        std::vector<int> order;
        for (int index = 0; index + 1 < std::ssize(_coins); ++index) {
            // The list holds `index` entries at this point, so offsets 0 through `index` are valid
            // places to insert.
            order.insert(order.begin() + _random.Range(0, index + 1), index);
        }
        return order;
    }

    bool LaunchWhenDue() {
        if (Time::RealSeconds() < _nextLaunchAt) {
            return true;
        }
        if (_waiting.empty()) {
            _burstParticles->Stop();
            _arrivalParticles->Stop();
            return false;
        }
        // `exchange` returns the old flag, so the first launch of a run passes true and later ones
        // false. Only that coin starts the arrival particles when it lands.
        Launch(_waiting.back(), !std::exchange(_hasLaunched, true));
        _waiting.pop_back();
        _nextLaunchAt = Time::RealSeconds() + _random.Range(ShortestPause, LongestPause);
        return true;
    }

    void Launch(int index, bool isFirst) {
        const Vec3 start = _start->Position();
        const Vec3 end = _end->Position();
        const Vec3 span = glm::abs(end - start);
        // The middle point lies half the height above the start and swerves sideways. From (0, 0)
        // to (200, 400) it has y = 200 and x between -140 and 140.
        const std::array path{start, start + Vec3(_random.Range(-Swerve, Swerve) * span.x, span.y / 2, 0), end};

        Coin& coin = _coins[index];
        // The coin may still be flying from an earlier `Play`. Its old tween has to go before a
        // new one moves the same object.
        coin.flight.Kill();
        coin.object->SetActive(true);
        coin.object->SetPosition(start);
        coin.flight = Tween::Path(*coin.object, path, FlightSeconds)
                          .SetEase(EaseType::CircularInOut)
                          .OnComplete([this, index, isFirst] { Land(index, isFirst); });
    }

    void Land(int index, bool isFirst) {
        _coins[index].object->SetActive(false);
        if (isFirst) {
            _arrivalParticles->Play();
        }
    }

    struct Coin {
        Handle<SceneObject> object;
        Tween flight;
    };

    Handle<ContextHolder> _contextHolder;
    Handle<SceneObject> _start;
    Handle<SceneObject> _end;
    std::vector<const Template*> _cashVariants;
    Handle<ParticleSystem> _burstParticles;
    Handle<ParticleSystem> _arrivalParticles;
    int _cashCount = 10;
    float _boostRepetitionMultiplier = 1.5f;

    Random _random;
    std::vector<Coin> _coins;
    std::vector<int> _waiting;
    float _nextLaunchAt = 0;
    bool _hasLaunched = false;
};

const ComponentType<IdleCashEffectsBehaviour> idleCashEffectsType;

} // namespace

} // namespace quayvale::economy
