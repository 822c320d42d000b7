#pragma once

#include <span>

#include "engine/core/Random.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace kerbside {

/// Smoke, sparks and confetti: small pictures that always face the camera, thrown from the object along its local
/// `direction`, and which change colour and size over their life. Particles live in the world, so they trail behind a
/// moving emitter.
///
///     sparks.SetStartColor(Colors::Yellow);
///     sparks.Emit(30);        // a burst, playing or not
///     smoke.Stop();           // no new ones; those alive fade out
class ParticleSystem : public Drawable {
public:
    static void Describe(Type<ParticleSystem>& type);

    void Play();
    /// Emission stops; the living particles run out their lives.
    void Stop();
    void Clear() { particles.clear(); }
    void Emit(int count);
    bool IsPlaying() const { return playing; }
    /// Playing, or with particles still alive.
    bool IsAlive() const { return playing || !particles.empty(); }
    size_t ParticleCount() const { return particles.size(); }

    float Rate() const { return rate; }
    void SetRate(float perSecond) { rate = std::max(perSecond, 0.f); }
    Color StartColor() const { return startColor; }
    void SetStartColor(Color color) { startColor = color; }

    Bounds WorldBounds() const override;
    void Collect(Vec3 eye, std::vector<Surface>& into) const override;

    struct Particle {
        Vec3 position{0};  ///< metres, in the world
        Vec3 velocity{0};  ///< metres per second
        float age = 0;     ///< seconds; a particle whose age reaches its life is gone next frame
        float life = 1;    ///< seconds
        Color tint;        ///< from the palette, or white
    };
    /// The living particles, for effects that steer them (an attractor pulling sparks in).
    std::span<Particle> Particles() { return particles; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void Spawn();
    void Move(float seconds);

    bool playOnStart = true;
    bool looping = true;
    float duration = 5;         ///< seconds of emission when not looping
    float rate = 10;            ///< particles per second
    float lifetime = 2;         ///< seconds
    float lifeSpread = 0.3f;    ///< fraction by which a particle's life may be shorter
    float speed = 2;            ///< metres per second
    float spread = 20;          ///< degrees from `direction`
    Vec3 direction = Axis::Up;  ///< local
    float gravity = 0;          ///< metres per second squared, downwards; negative rises
    float drag = 0;             ///< per second
    float startSize = 0.3f;     ///< metres across
    float endSize = 1;
    Color startColor = Colors::White;
    Color endColor = Colors::White.WithAlpha(0);
    std::vector<Color> palette;  ///< each particle tinted by one of these at random, as confetti is
    int maxParticles = 500;
    kerbside::Material material{.lit = false};

    std::vector<Particle> particles;
    bool playing = false;
    float playedFor = 0;  ///< seconds
    float owed = 0;       ///< particles not yet emitted
    RandomSource random{7};
    mutable Asset<Mesh> quads;  ///< rebuilt for each view
};

}  // namespace kerbside
