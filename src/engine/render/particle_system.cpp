/*
 * Simulates particles and works out how each one looks. Restart starts a round by owing a burst.
 * After that OnFrame first ages what is in the air and then throws what is owed, carrying
 * fractions over between frames. Particles are kept oldest first. In the world they are stored in
 * world space; on a canvas they stay in the object's own space until AppearanceOf places them.
 * Paint draws the canvas kind only.
 */
#include "engine/render/particle_system.h"

#include "engine/assets/registry.h"
#include "engine/assets/template.h"
#include "engine/platform/time.h"
#include "engine/render/world_picture.h"
#include "engine/scene/running.h"

namespace quayvale::inline engine {
namespace {

const ComponentType<ParticleSystem> particleSystemType;

// Limits both the particles in the air and those owed, for each system.
constexpr std::size_t MostParticles = 500;

/// Gives each burst other numbers than the last, and every run the same.
struct ParticleSeeds final : SceneSystem {
    // Raised before use, so the first restart in a scene is seeded with 1. Seeds follow the order
    // in which systems restart.
    std::uint64_t next = 0;
};

// With three items, turn 4 gives the second one. The turn must not be negative, as the cast would
// make it huge.
template <class T>
T InTurn(const std::vector<T>& items, int turn, T fallback) {
    return items.empty() ? fallback : items[static_cast<std::size_t>(turn) % items.size()];
}

} // namespace

void ParticleSystem::Describe(Fields& fields) {
    fields("sprites", _sprites);
    fields("colors", _colors);
    fields("colorOverLife", _colorOverLife);
    fields("sizeOverLife", _sizeOverLife);
    fields("lifetime", _lifetime);
    fields("speed", _speed);
    fields("size", _size);
    fields("spin", _spin);
    fields("area", _area);
    // The angle passes through a local so that the whole Spread is built anew and its radians and
    // leastRise stay in step with it. 60 degrees gives a leastRise of 0.5.
    float spread = _spread.degrees;
    fields("spread", spread);
    _spread = Spread(spread);
    fields("gravity", _gravity);
    fields("drag", _drag);
    fields("rate", _rate);
    fields("duration", _duration);
    fields("burst", _burst);
    fields("loop", _loop);
    fields("playOnEnable", _playOnEnable);
    fields("destroyWhenDone", _destroyWhenDone);
    fields("onCanvas", _onCanvas);
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>()) {
        system->Restart();
    }
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
        system->_emitting = false;
    }
}

// The first change sets the list aside for Rewind, and later ones leave that copy alone. An index
// equal to the size appends; one beyond it, or a negative one, throws from at().
void ParticleSystem::SetSprite(int index, const Sprite* sprite) {
    if (!_spritesAsRead) {
        _spritesAsRead = _sprites;
    }
    if (index == static_cast<int>(_sprites.size())) {
        _sprites.push_back(sprite);
    }
    _sprites.at(index) = sprite;
}

ParticleSystem::Appearance ParticleSystem::AppearanceOf(int index) const {
    const Particle& particle = _particles.at(index);
    // Stays below 1, because Age removes a particle once it reaches its lifetime, and Emit keeps
    // the lifetime above 0.
    const float life = particle.age / particle.lifetime;
    const float growth = _sizeOverLife.Keys().empty() ? 1 : _sizeOverLife.Evaluate(life);
    return {_onCanvas ? Object().TransformPoint(particle.position) : particle.position,
            particle.size * growth * std::abs(Object().WorldScale().x), particle.degrees,
            InTurn(_colors, particle.variant, Color::White()) * _colorOverLife.Evaluate(life),
            InTurn<const Sprite*>(_sprites, particle.variant, nullptr)};
}

void ParticleSystem::Paint(DrawList& list, float alpha) {
    for (int index = 0; _onCanvas && index < ParticleCount(); ++index) {
        const Appearance look = AppearanceOf(index);
        const Vec2 centre(look.position);
        const float angle = glm::radians(look.degrees);
        // Half a side long, so the corners are sums of two vectors. Size 10 at 0 degrees gives
        // right (5, 0) and up (0, 5).
        const Vec2 right = Vec2(std::cos(angle), std::sin(angle)) * (look.size / 2);
        const Vec2 up(-right.y, right.x);
        const Color color = look.color.WithAlpha(look.color.a * alpha);
        list.AddQuad({{{centre - right - up, {0, 0}, color},
                       {centre + right - up, {1, 0}, color},
                       {centre + right + up, {1, 1}, color},
                       {centre - right + up, {0, 1}, color}}},
                     PictureAtAbout(look.sprite, Vec2(look.size)));
    }
}

void ParticleSystem::OnEnabled() {
    Running<ParticleSystem>::Add(this);
    if (_playOnEnable) {
        Restart();
    }
}

void ParticleSystem::OnDisabled() {
    Running<ParticleSystem>::Remove(this);
    _particles.clear();
    _emitting = false;
}

// Ageing comes before throwing, so a new particle is first seen at age 0, where it started.
// `_hasPlayed` keeps a system that is still waiting for Play from being given back.
void ParticleSystem::OnFrame() {
    Age(Time::Delta());
    if (_emitting) {
        EmitDue(Time::Delta());
    } else if (_destroyWhenDone && _hasPlayed && _particles.empty() && HasFinishedWithChildren()) {
        Template::GiveBack(Object());
    }
}

// Its fields but the sprites stay as they were read; what it threw has gone when it was switched off.
void ParticleSystem::Rewind() {
    if (_spritesAsRead) {
        // The exchange also empties the saved copy, so the next SetSprite saves afresh.
        _sprites = *std::exchange(_spritesAsRead, std::nullopt);
    }
    _random = Random();
    _particles.clear();
    _elapsed = 0;
    _owed = 0;
    _emitting = false;
    _hasPlayed = false;
}

// Particles from an earlier round stay in the air and finish their lives.
void ParticleSystem::Restart() {
    _random = Random(++Scene::Current().System<ParticleSeeds>().next);
    _elapsed = 0;
    // Owed rather than thrown at once, so that whoever made the system can still move it.
    _owed = static_cast<float>(_burst);
    _emitting = true;
    _hasPlayed = true;
}

void ParticleSystem::EmitDue(float seconds) {
    // At a rate of 25, a frame of 0.1 seconds owes 2.5: two are thrown and 0.5 waits for the next
    // frame. The limit keeps one long frame from throwing without end.
    _owed = std::min(_owed + _rate * seconds, static_cast<float>(MostParticles));
    for (; _owed >= 1; _owed -= 1) {
        Emit();
    }
    _elapsed += seconds;
    if (_elapsed >= _duration) {
        _elapsed = 0;
        // Comes after the throwing, so a looping system throws this burst in its next frame. One
        // that does not loop stops here, and Restart overwrites the debt.
        _owed += static_cast<float>(_burst);
        _emitting = _loop;
    }
}

void ParticleSystem::Emit() {
    if (_particles.size() >= MostParticles) {
        return;
    }
    Particle particle;
    // Braces evaluate from left to right, so x, y and z take their random numbers in a fixed
    // order.
    particle.position = _area * Vec3{Within({-0.5f, 0.5f}), Within({-0.5f, 0.5f}), Within({-0.5f, 0.5f})};
    // Drawn before the direction in a statement of its own, since the two sides of a product have
    // no fixed order.
    const float speed = Within(_speed);
    particle.velocity = RandomDirection() * speed;
    particle.lifetime = std::max(Within(_lifetime), std::numeric_limits<float>::min());
    particle.size = Within(_size);
    particle.spin = Within(_spin);
    particle.degrees = _spin == Vec2(0) ? 0 : Within({0, 360});
    // The last particle is the youngest, so sprites and colours follow in turn. The count starts
    // again at 0 when the air is empty.
    particle.variant = _particles.empty() ? 0 : _particles.back().variant + 1;
    // In the world a particle is left behind by its source; on a canvas it goes along with it.
    if (!_onCanvas) {
        particle.position = Object().TransformPoint(particle.position);
        particle.velocity = glm::mat3(Object().WorldAffine()) * particle.velocity;
    }
    _particles.push_back(particle);
}

void ParticleSystem::Age(float seconds) {
    const float fall = _gravity * seconds;
    // Dividing slows without ever reversing, if drag is not negative. A drag of 4 over half a
    // second leaves a third of the speed, where multiplying by 1 - 2 would turn it round.
    const float slowing = 1 + _drag * seconds;
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity.y -= fall;
        particle.velocity /= slowing;
        particle.position += particle.velocity * seconds;
        particle.degrees += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

Vec3 ParticleSystem::RandomDirection() {
    if (_onCanvas) {
        const float angle = Within({-_spread.radians, _spread.radians});
        return {std::sin(angle), std::cos(angle), 0};
    }
    // Bands of equal height on a sphere have equal area, so an even choice of rise spreads the
    // directions evenly over the cap.
    const float rise = Within({_spread.leastRise, 1});
    const float around = glm::radians(Within({0, 360}));
    const float across = std::sqrt(std::max(1 - rise * rise, 0.0f));
    return {across * std::sin(around), rise, across * std::cos(around)};
}

bool ParticleSystem::HasFinishedWithChildren() const {
    return std::ranges::none_of(Object().GetComponentsInChildren<ParticleSystem>(), [](const ParticleSystem* system) {
        return system->_emitting || !system->_particles.empty();
    });
}

} // namespace quayvale::inline engine
