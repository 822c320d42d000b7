#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// Rain or snow that hangs over the player's car wherever it drives.
class WeatherParticles : public Component {
public:
    static void Describe(Type<WeatherParticles>& type);

    enum class particlesTypes { rain = 0, snow = 1 };
    particlesTypes myParticleType = particlesTypes::rain;
    float rainHeight = -3.36f;  // m; kept for scenes that set it, the emitter's offset is fixed
    Vec3 initialPos{0};
    float heightDiff = 0;  // m

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Object> target;
};

/// Finds the scene's weather; nothing more.
class StartStopParticles : public Component {
public:
    static void Describe(Type<StartStopParticles>& type);

    bool start = false;
    bool stop = false;
    Ref<WeatherParticles> particles;

private:
    void OnStart() override { particles = Object::FindOfType<WeatherParticles>(); }
};

class ParticleSystem;

/// Pulls the particles of its systems towards itself, harder the nearer they are, and swallows those that come close.
class ParticleAttractor : public Component {
public:
    static void Describe(Type<ParticleAttractor>& type);

    std::vector<Ref<ParticleSystem>> systems;
    float radius = 10;     // m; particles farther away keep their course
    float power = 1;       // pull at the centre, in parts of `maxPower`
    float maxPower = 100;  // the pull that turns a particle fully in a second
    float speed = 5;       // m/s the pull steers particles to

    /// Particles nearer than this are taken in.
    static constexpr float SwallowDistance = 20;  // m

private:
    void OnFrame() override;
};

/// Shows the next of its effects at each start of its scene, remembered across runs.
class ParticleSpawner : public Component {
public:
    static void Describe(Type<ParticleSpawner>& type);

    static int _pindex();
    static void Set_pindex(int index);

    std::vector<Ref<Object>> _particleSystems;
    Ref<Object> spawnedParticle;

private:
    void OnStart() override;
};

/// Spins about its own up axis.
class RotateDecales : public Component {
public:
    static void Describe(Type<RotateDecales>& type);
    int spinSpeed = 30;  // degrees a second

private:
    void OnFrame() override;
};

/// Spins about its own forward axis.
class RotateObject : public Component {
public:
    static void Describe(Type<RotateObject>& type);
    int spinSpeed = 30;  // degrees a second

private:
    void OnFrame() override;
};

/// Faces the way its camera faces.
class CameraFacingBillboard : public Component {
public:
    static void Describe(Type<CameraFacingBillboard>& type);
    Ref<Object> m_Camera;

private:
    void OnFrame() override;
};

/// At start shows each listed object by its own draw, so any number of them may show.
class RandomObjectEnabler : public Component {
public:
    static void Describe(Type<RandomObjectEnabler>& type);
    std::vector<Ref<Object>> ObjectList;

private:
    void OnStart() override;
};

/// Fires its action `delay` seconds after start and whenever the player's car enters it.
class ObjectEnableTrigger : public Component {
public:
    static void Describe(Type<ObjectEnableTrigger>& type);

    void ActionInvoke() { OnTriggerAction(); }

    Event<> OnTriggerAction;
    float delay = 10;  // s

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

/// Shows its object for two seconds.
class TickmarkScript : public Component {
public:
    static void Describe(Type<TickmarkScript>& type);
    void showTickMark();

private:
    Task Show();
};

/// Markers that scenes may carry; they do nothing.
class ObstacleHider : public Component {
public:
    static void Describe(Type<ObstacleHider>&) {}
};
class ShadowIgnoreLayers : public Component {
public:
    static void Describe(Type<ShadowIgnoreLayers>&) {}
};
class AutoDestruct : public Component {
public:
    static void Describe(Type<AutoDestruct>&) {}
};

}  // namespace kerbside
