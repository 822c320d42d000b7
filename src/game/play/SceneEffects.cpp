/*
 * Gives scenes their ambient behaviour through small components that the engine drives by its
 * start, frame and trigger callbacks. Weather tracks the car held by GamePlayManager, while the
 * effect spawner keeps its turn in Prefs so that it outlives the scene. The spinners and the
 * particle pull scale their step by Time::Delta, so their speed doesn't depend on the frame rate.
 * The Describe functions register fields and methods under string names that must stay in step
 * with the scenes using them.
 */
#include "game/play/SceneEffects.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Prefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Type.h"
#include "game/play/CarLink.h"
#include "game/play/GamePlayManager.h"

namespace kerbside {

void WeatherParticles::Describe(Type<WeatherParticles>& type) {
    type.Field("myParticleType", &WeatherParticles::myParticleType).Field("rainHeight", &WeatherParticles::rainHeight);
}

void WeatherParticles::OnStart() { initialPos = Owner().Position() - Vec3(0, 0.4f, 0); }

void WeatherParticles::OnFrame() {
    // The car may be placed after the weather starts, or change; follow whichever car is driven now.
    const auto& hub = GamePlayManager::gameManager;
    if (hub && hub->myCar) target = &CarLink::ObjectOf(*hub->myCar);
    // The last car stays the target while the manager has none, so the weather stops moving only
    // before a first car is known or once that object is gone.
    if (!target) return;
    const Vec3 car = target->Position();
    heightDiff = initialPos.y - car.y;
    // Both offsets are fixed and measured from the car's origin. With the car at height 2, rain
    // sits at 1.6 and snow at 7.
    if (myParticleType == particlesTypes::rain) Owner().SetPosition(car + Vec3(0, -0.4f, 0));
    if (myParticleType == particlesTypes::snow) Owner().SetPosition(car + Vec3(0, 5, 0));
}

void StartStopParticles::Describe(Type<StartStopParticles>& type) {
    type.Field("start", &StartStopParticles::start).Field("stop", &StartStopParticles::stop);
}

void ParticleAttractor::Describe(Type<ParticleAttractor>& type) {
    type.Field("systems", &ParticleAttractor::systems)
        .Field("radius", &ParticleAttractor::radius)
        .Field("power", &ParticleAttractor::power)
        .Field("maxPower", &ParticleAttractor::maxPower)
        .Field("speed", &ParticleAttractor::speed);
}

void ParticleAttractor::OnFrame() {
    const Vec3 centre = Owner().Position();
    for (const Ref<ParticleSystem>& system : systems) {
        if (!system) continue;
        for (ParticleSystem::Particle& particle : system->Particles()) {
            const Vec3 toCentre = centre - particle.position;
            const float distance = Length(toCentre);
            // The distance test keeps the division below from dividing by zero when a particle
            // sits exactly on the centre.
            if (distance > 0 && radius > 0 && maxPower > 0) {
                // The pull falls linearly from the centre to zero at the radius. Beyond it the
                // term turns negative and the clamp makes it zero, which leaves the velocity
                // alone. With power 50, maxPower 100, radius 10 and distance 5 it is 0.25 a
                // second, or 0.005 for a frame of 0.02 s.
                const float pull = std::clamp(power * (1 - distance / radius) / maxPower * Time::Delta(), 0.f, 1.f);
                particle.velocity = Lerp(particle.velocity, toCentre / distance * speed, pull);
            }
            if (distance < SwallowDistance) particle.age = particle.life;
        }
    }
}

void ParticleSpawner::Describe(Type<ParticleSpawner>& type) {
    type.Field("_particleSystems", &ParticleSpawner::_particleSystems);
}

int ParticleSpawner::_pindex() { return Prefs::GetInt("pindex"); }

void ParticleSpawner::Set_pindex(int index) {
    Prefs::SetInt("pindex", index);
    Prefs::Save();
}

void ParticleSpawner::OnStart() {
    // The stored index is shared by every spawner, so it is brought into this one's range first.
    const int count = static_cast<int>(_particleSystems.size());
    if (count == 0) return;
    // The remainder of a negative number is negative in C++, so the count is added and the
    // remainder taken again. With three effects a stored 7 gives 1 and a stored -1 gives 2.
    const int index = ((_pindex() % count) + count) % count;
    if (_particleSystems[static_cast<size_t>(index)])
        spawnedParticle = &_particleSystems[static_cast<size_t>(index)]->Instantiate();
    // The turn moves on even when the chosen slot is empty, so an empty slot can't hold up the
    // effects after it.
    Set_pindex((index + 1) % count);
}

void RotateDecales::Describe(Type<RotateDecales>& type) { type.Field("spinSpeed", &RotateDecales::spinSpeed); }
void RotateDecales::OnFrame() { Owner().Rotate({0, Time::Delta() * static_cast<float>(spinSpeed), 0}); }

void RotateObject::Describe(Type<RotateObject>& type) { type.Field("spinSpeed", &RotateObject::spinSpeed); }
void RotateObject::OnFrame() { Owner().Rotate({0, 0, Time::Delta() * static_cast<float>(spinSpeed)}); }

void CameraFacingBillboard::Describe(Type<CameraFacingBillboard>& type) {
    type.Field("m_Camera", &CameraFacingBillboard::m_Camera);
}

void CameraFacingBillboard::OnFrame() {
    if (!m_Camera) return;
    // The point looked at lies straight ahead along the camera's own direction, so the object ends
    // up parallel to the view wherever it stands on screen. Passing the camera's up vector makes
    // it roll with the camera too.
    Owner().LookAt(Owner().Position() + m_Camera->Forward(), m_Camera->Up());
}

void RandomObjectEnabler::Describe(Type<RandomObjectEnabler>& type) {
    type.Field("ObjectList", &RandomObjectEnabler::ObjectList);
}

void RandomObjectEnabler::OnStart() {
    // Empty entries are skipped below but still count towards the range of the draw.
    const int count = static_cast<int>(ObjectList.size());
    for (int i = 0; i < count; ++i)
        if (ObjectList[static_cast<size_t>(i)])
            ObjectList[static_cast<size_t>(i)]->SetActive(Random::Range(0, count) == i);
}

void ObjectEnableTrigger::Describe(Type<ObjectEnableTrigger>& type) {
    type.Field("OnTriggerAction", &ObjectEnableTrigger::OnTriggerAction)
        .Field("delay", &ObjectEnableTrigger::delay)
        .Method("ActionInvoke", &ObjectEnableTrigger::ActionInvoke);
}

void ObjectEnableTrigger::OnStart() {
    // A delay of zero or less means no timed firing at all, which leaves the trigger as the way
    // in. The car's entry doesn't cancel the timed firing.
    if (delay > 0) Delay("ActionInvoke", delay, [this] { ActionInvoke(); });
}

void ObjectEnableTrigger::OnTriggerEnter(Collider& other) {
    if (other.HasTag("Car")) OnTriggerAction();
}

void TickmarkScript::Describe(Type<TickmarkScript>& type) {
    type.Method("showTickMark", &TickmarkScript::showTickMark);
}
void TickmarkScript::showTickMark() { Start(Show()); }

Task TickmarkScript::Show() {
    Owner().SetActive(true);
    co_await Seconds(2);
    Owner().SetActive(false);
}

}  // namespace kerbside
