/*
 * Emits particles, moves them in world space and gives the painter one mesh of camera-facing quads
 * for each view. While playing, OnFrame lets the rate build up a count of owed particles and calls
 * Spawn for each whole one; Move then advances and retires the living. Emit goes straight to
 * Spawn, so bursts work while stopped but share the same cap. Collect only reads the particles.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/WorldPainter.h"
#include "engine/scene/Type.h"

namespace kerbside {
namespace {

constexpr int DotSide = 32;

/// A soft round dot, the default picture of a particle.
const Asset<Texture>& SoftDot() {
    static const Asset<Texture> dot = [] {
        Picture picture = Picture::Filled(DotSide, DotSide, Colors::White);
        for (int y = 0; y < DotSide; ++y) {
            for (int x = 0; x < DotSide; ++x) {
                // Distance of the pixel's centre from the middle, in half sides. Pixel 0, 0 gives
                // about 1.37 and is fully clear; pixel 16, 16 gives about 0.04 and is opaque.
                const float reach = Length(Vec2(x + 0.5f, y + 0.5f) / float(DotSide) * 2.f - 1.f);
                picture.Set(x, y, Colors::White.WithAlpha(1 - SmoothStep(0.3f, 1, reach)));
            }
        }
        return Asset<Texture>::Make(std::move(picture));
    }();
    return dot;
}

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Extends<Drawable>()
        .Field("playOnStart", &ParticleSystem::playOnStart)
        .Field("looping", &ParticleSystem::looping)
        .Field("duration", &ParticleSystem::duration)
        .Field("rate", &ParticleSystem::rate)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("lifeSpread", &ParticleSystem::lifeSpread)
        .Field("speed", &ParticleSystem::speed)
        .Field("spread", &ParticleSystem::spread)
        .Field("direction", &ParticleSystem::direction)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("drag", &ParticleSystem::drag)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("endSize", &ParticleSystem::endSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("palette", &ParticleSystem::palette)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("material", &ParticleSystem::material)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Clear", &ParticleSystem::Clear)
        .Method("Emit", &ParticleSystem::Emit)
        .Method("SetRate", &ParticleSystem::SetRate);
}

void ParticleSystem::OnCreate() {
    if (!material.texture) material.texture = SoftDot();
}

void ParticleSystem::OnStart() {
    if (playOnStart) Play();
}

void ParticleSystem::Play() {
    playing = true;
    // Restarts the clock even when already playing; living particles and the owed fraction stay.
    playedFor = 0;
}

void ParticleSystem::Stop() { playing = false; }

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    // At the cap a request is dropped, not kept: with 495 of 500 alive, Emit(30) adds 5.
    if (static_cast<int>(particles.size()) >= maxParticles) return;
    // A direction within the cone: turned off the axis by up to `spread`, then about it at random.
    const Vec3 axis = Normalized(Owner().DirectionToWorld(direction));
    // The cross product of parallel vectors is zero and has no direction, so a nearly vertical
    // axis, such as the default one, is crossed with Right instead.
    const Vec3 side = Normalized(Cross(axis, std::abs(axis.y) < 0.9f ? Axis::Up : Axis::Right));
    const float off = random.Range(0.f, spread) * DegToRad, about = random.Range(0.f, 2 * Pi);
    const Vec3 tilted = AngleAxis(about * RadToDeg, axis) * (AngleAxis(off * RadToDeg, side) * axis);
    // With lifetime 2 and lifeSpread 0.3, lives fall between 1.4 and 2 seconds.
    Particle particle{Owner().Position(), tilted * speed * random.Range(0.7f, 1.f), 0,
                      lifetime * (1 - random.Range(0.f, Clamp01(lifeSpread))), Colors::White};
    if (!palette.empty()) particle.tint = palette[random.Range(0, static_cast<int>(palette.size()))];
    particles.push_back(particle);
}

void ParticleSystem::OnFrame() {
    const float seconds = Time::Delta();
    if (playing) {
        owed += rate * seconds;
        // The fraction carries over, so the rate holds at any frame length: at 10 per second, a
        // frame of 0.25 s owes 2.5, spawns 2 and leaves 0.5; the next spawns 3. Units are used up
        // at the cap too, so no backlog bursts out later.
        for (; owed >= 1; owed -= 1) Spawn();
        playedFor += seconds;
        if (!looping && playedFor >= duration) playing = false;
    }
    // Also runs while stopped, so that living particles finish. Those spawned above get this
    // frame's full step.
    Move(seconds);
}

void ParticleSystem::Move(float seconds) {
    for (Particle& particle : particles) {
        particle.velocity.y -= gravity * seconds;
        // Clamped so that strong drag in a long frame halts a particle rather than reversing it:
        // drag 4 over 0.5 s would give a factor of -1.
        particle.velocity *= std::max(0.f, 1 - drag * seconds);
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds box;
    const float reach = std::max(startSize, endSize) * 0.5f;
    for (const Particle& particle : particles) box.Include(Bounds::Around(particle.position, Vec3(reach * 2)));
    return box;
}

void ParticleSystem::Collect(Vec3 eye, std::vector<Surface>& into) const {
    if (particles.empty()) return;
    std::vector<const Particle*> order;
    for (const Particle& particle : particles) order.push_back(&particle);
    // Farthest first, since a blended quad must be laid over what is behind it.
    std::ranges::sort(order, std::greater<>(), [&](const Particle* p) { return LengthSquared(p->position - eye); });

    std::vector<Vertex> vertices;
    Mesh::Part triangles;
    for (const Particle* particle : order) {
        const float t = particle->age / particle->life;
        const float half = Lerp(startSize, endSize, t) * 0.5f;
        const glm::u8vec4 color = VertexColor(Lerp(startColor, endColor, t) * particle->tint);
        const Vec3 facing = Normalized(eye - particle->position);
        const Vec3 right = Normalized(Cross(facing, Axis::Up)) * half;
        const Vec3 up = Cross(right, facing);
        const auto first = static_cast<uint32_t>(vertices.size());
        const Vec2 corners[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
        for (const Vec2& corner : corners) {
            vertices.push_back({particle->position + right * corner.x + up * corner.y,
                                facing,
                                {corner.x * 0.5f + 0.5f, 0.5f - corner.y * 0.5f},
                                color});
        }
        for (const uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) triangles.push_back(first + corner);
    }
    // The member keeps the mesh alive for the surface below; the next Collect replaces it.
    quads = Asset<Mesh>::Make(std::move(vertices), std::vector<Mesh::Part>{std::move(triangles)});
    // The vertices are already in world space, hence the identity matrix.
    into.push_back({quads.Get(), 0, &material, Mat4(1), false, true});
}

}  // namespace kerbside
