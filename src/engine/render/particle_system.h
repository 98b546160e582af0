#pragma once

#include "engine/animation/curve.h"
#include "engine/core/random.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"

#include <optional>

namespace quayvale::inline engine {

class Sprite;

/// Throws out small pictures that face the viewer: coins, stars, smoke. Below a canvas, set `onCanvas`.
/// It draws its own random numbers, so it never changes the course of the game.
class ParticleSystem final : public Component, public IScreenPainter {
public:
    /// One particle as it looks now, in the world or in screen pixels.
    struct Appearance {
        Vec3 position{};
        float size = 0;
        float degrees = 0;
        Color color;
        /// None for a soft dot.
        const Sprite* sprite = nullptr;
    };

    void Describe(Fields& fields) override;
    bool Rewinds() const override { return true; }

    /// Starts from the beginning, as do the systems below this one.
    void Play();
    /// Emits no more, nor do the systems below; what is in the air lives out its time.
    void Stop();
    bool IsOnCanvas() const { return _onCanvas; }

    void SetSprite(int index, const Sprite* sprite);

    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    Appearance AppearanceOf(int index) const;
    void Paint(DrawList& list, float alpha) override;

private:
    struct Particle {
        Vec3 position{};
        Vec3 velocity{};
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float degrees = 0;
        float spin = 0;
        int variant = 0;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void Rewind() override;

    void Restart();
    void EmitDue(float seconds);
    void Emit();
    void Age(float seconds);
    Vec3 RandomDirection();
    float Within(const Vec2& range) { return _random.Range(range.x, range.y); }
    bool HasFinishedWithChildren() const;

    std::vector<const Sprite*> _sprites;
    /// The sprites as the template gave them, once they have been changed.
    std::optional<std::vector<const Sprite*>> _spritesAsRead;
    std::vector<Color> _colors;
    Gradient _colorOverLife;
    AnimationCurve _sizeOverLife;
    Vec2 _lifetime{1};
    Vec2 _speed{1};
    Vec2 _size{1};
    Vec2 _spin{0};
    Vec3 _area{0};
    /// How far from straight up, or from up the canvas, a particle is thrown, and what each throw works out from it.
    struct Spread {
        explicit Spread(float degrees)
            : degrees(degrees), radians(glm::radians(degrees)), leastRise(std::cos(radians)) {}
        float degrees;
        float radians;
        float leastRise;
    };
    Spread _spread{30};
    float _gravity = 0;
    float _drag = 0;
    float _rate = 0;
    float _duration = 1;
    int _burst = 0;
    bool _loop = false;
    bool _playOnEnable = true;
    bool _destroyWhenDone = false;
    bool _onCanvas = false;

    Random _random;
    std::vector<Particle> _particles;
    float _elapsed = 0;
    float _owed = 0;
    bool _emitting = false;
    bool _hasPlayed = false;
};

} // namespace quayvale::inline engine
