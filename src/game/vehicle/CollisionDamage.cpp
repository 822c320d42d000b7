/*
 * Turns the player car's collisions into lost health, warnings and a lost level, and lowers the
 * car's speed limit inside marked zones. `OnCollisionEnter` filters each contact, `EndsTheLesson`
 * empties the health for pedestrians and trains, and `TakeDamage` takes the point and decides
 * whether the level is lost. Health and game state live in the `GamePlayManager` hub, so without
 * it no damage is counted. Two timed flags keep one crash from being charged repeatedly.
 */
#include "game/vehicle/CollisionDamage.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Type.h"
#include "game/framework/localisation/GlobalLocalisation.h"
#include "game/gamestructure/GameManager.h"
#include "game/play/GamePlayManager.h"
#include "game/play/MainParker.h"
#include "game/play/UIManager.h"
#include "game/state/VeskGameConstants.h"
#include "game/vehicle/VehicleControl.h"

namespace kerbside {
namespace {

constexpr float LessonTopSpeed = 80;    ///< speed units, before the reduction
constexpr float DamageCooldown = 0.7f;  ///< seconds after any counted collision
constexpr float HitCooldown = 1;        ///< seconds after a damaging one

// A key without a translation is shown itself, in capitals, so a message is not lost.
std::string Upper(std::string_view key) { return ToUpper(GlobalLocalisation::GetText(key).value_or(std::string(key))); }

void Stern() { VeskGameConstants::SelectedInstructorMood.Set("Stern"); }

/// The ground's layer, or -1 while the game names none.
int TerrainLayer() {
    // The lookup runs on the first call only, and its result, -1 included, is kept for the rest of
    // the run.
    static const int layer = [] {
        try {
            return LayerNamed("Terrain");
        } catch (const ContentError&) {
            return -1;
        }
    }();
    return layer;
}

bool Academy() { return VeskGameConstants::gameMode() == GameMode::Academy; }

}  // namespace

void CustomPlayerController::Describe(Type<CustomPlayerController>& type) {
    type.Field("SpeedReduction", &CustomPlayerController::SpeedReduction)
        .Method("CanTakeDamage", &CustomPlayerController::CanTakeDamage)
        .Method("Collide", &CustomPlayerController::Collide);
}

void CustomPlayerController::OnStart() {
    myVehicle = Get<VehicleControl>();
    // With the default share of 0.5 the lesson cap is 0.5 * 80 = 40 speed units.
    if (myVehicle && Academy()) myVehicle->carSetting.LimitForwardSpeed = SpeedReduction * LessonTopSpeed;
    msg1 = Upper("VIPSpecialFirstHealthDamage.Text");
    msg2 = Upper("VIPSpecial.LastHealthDamage.Text");
}

void CustomPlayerController::OnFrame() {
    // A development key: to the current parking spot, when the level has one.
    if (!Input::KeyDown(Key::O)) return;
    GamePlayManager* hub = GamePlayManager::gameManager.Get();
    if (!hub || !myVehicle) return;
    const int spot = hub->currentParkingNumber;
    // A number outside the list or an empty slot leaves the car where it is.
    if (spot < 0 || spot >= static_cast<int>(hub->allParkings.size()) || !hub->allParkings[spot]) return;
    myVehicle->MyRigidbody().MovePosition(hub->allParkings[spot]->Owner().Position());
}

void CustomPlayerController::Notify(const std::string& message) {
    if (UIManager::ui) UIManager::ui->ShowNotificationPanel(message, false);
}

// The order of the tests matters. `CarCrashed` runs before the lesson, state and cooldown tests,
// so a crash that costs nothing still reaches the vehicle. The null tests on the object and the
// hub also cover `EndsTheLesson` and `TakeDamage`, which dereference both.
void CustomPlayerController::OnCollisionEnter(const Collision& collision) {
    if (!collision.object) return;
    Object& other = *collision.object;
    if (other.HasTag("Street") || other.Layer() == TerrainLayer()) return;
    if (myVehicle) myVehicle->CarCrashed();
    GamePlayManager* hub = GamePlayManager::gameManager.Get();
    if (Academy() && GameManager::IsActive()) {
        const int lesson = VeskGameConstants::CurrentLevelNumber();
        if (lesson == 1 || lesson == 2) return;  // the first two lessons take no damage
    }
    if (hub && hub->currentGameState != AllGameStates::INGAME) return;
    if (hub) hub->ignoredRule = false;
    if (!canTakeDamage) return;
    // This cooldown starts even when the hit then costs nothing, and it works together with
    // `readyToCollide`. After damage at 0 s, a hit at 0.8 s passes here but is stopped by
    // `readyToCollide`, and it blocks further hits until 1.5 s. A hit at 1.2 s is therefore
    // ignored, although `readyToCollide` returned at 1 s.
    canTakeDamage = false;
    Delay("CanTakeDamage", DamageCooldown, [this] { CanTakeDamage(); });
    if (!readyToCollide || !hub) return;
    if (VeskGameConstants::gameMode() == GameMode::Open_World && !other.HasTag("Pedestrian")) return;
    if (EndsTheLesson(collision)) {
        if (hub->currentParkingNumber >= 1 && myVehicle) {
            myVehicle->MyRigidbody().SetVelocity(Vec3(0));
            myVehicle->MyRigidbody().SetAngularVelocity(Vec3(0));
        }
    } else if (noDamage && VeskGameConstants::IsInGameDoubleDamageOn() != 0) {
        // Half damage: every second damaging collision is free.
        if (hub->currentDamage == 1) {
            // The last-health warning has to come with this free hit, because `TakeDamage` gives
            // it only while the double-damage option is off.
            Stern();
            Notify(msg2);
        }
        // `noDamage` starts true, so the first hit is free and the second costs a point;
        // `TakeDamage` then sets it again for the next pair.
        noDamage = false;
        return;
    }
    TakeDamage(collision);
}

// True for a pedestrian or a train, after hiding the figure and setting the health to 0. The
// caller still goes on to `TakeDamage`, which is where the level is actually lost.
bool CustomPlayerController::EndsTheLesson(const Collision& collision) {
    Object& other = *collision.object;
    GamePlayManager& hub = *GamePlayManager::gameManager;
    // The walking figure's root is two levels above the collider it is hit by.
    const auto walker = [&]() -> Object& {
        Object* root = &other;
        // The climb stops early at an object without a parent, so a shallower figure hides its
        // topmost object.
        for (int up = 0; up < 2 && root->Parent(); ++up) root = root->Parent().Get();
        return *root;
    };
    if (other.HasTag("Pedestrian")) {
        Log::Info("Normal Pedestrain");
        other.SetActive(false);
        VeskGameConstants::gameOverByDamage = false;
        VeskGameConstants::gameOverByPedestrian = true;
    } else if (other.HasTag("Pedestrian_mobile")) {
        walker().SetActive(false);
        VeskGameConstants::gameOverByDamage = false;
        VeskGameConstants::gameOverByPedestrian = true;
        Log::Info("Mobile Pedestrain");
    } else if (other.HasTag("Trains")) {
        walker().SetActive(false);
        VeskGameConstants::gameOverByTrains = true;
        Log::Info("Trains hit");
    } else {
        return false;
    }
    hub.currentDamage = 0;
    noDamage = false;
    return true;
}

// `currentDamage` counts the health left, not the damage done. With a `maxDamage` of 5, the first
// warning appears at 4 and again at 2, the last one at 1 if the double-damage option is off, and
// at 0 the level is lost.
void CustomPlayerController::TakeDamage(const Collision& collision) {
    GamePlayManager& hub = *GamePlayManager::gameManager;
    Object& other = *collision.object;
    Log::Info("other Object Name {}", other.Name());
    // A pedestrian or train has already taken the health to 0; this leaves it at -1, which the hub clamps.
    --hub.currentDamage;
    ++DamageRecord::citydamage;
    hub.notificationTime = 5;
    noDamage = true;
    if (hub.currentDamage == hub.maxDamage - 1) {
        Stern();
        Notify(msg1);
    }
    if (hub.currentDamage == 2) {
        Stern();
        Notify(msg1);
    } else if (hub.currentDamage == 1 && VeskGameConstants::IsInGameDoubleDamageOn() == 0) {
        Stern();
        Notify(msg2);
    }
    if (UIManager::ui) UIManager::ui->UpdateDamage();
    hub.ignoredRule = false;
    // While a revive is on offer the state stays as it is, even with no health left.
    if (hub.currentDamage < 1 && !DamageRecord::isReviveOn) {
        hub.currentGameState = AllGameStates::GAMELOSE;
        Log::Info("death from here");
    }
    readyToCollide = false;
    Delay("Collide", HitCooldown, [this] { Collide(); });
    if (other.HasTag("ai")) hub.gotHitwithAi = true;
}

void PlayerCarSpeedLimiter::Describe(Type<PlayerCarSpeedLimiter>& type) {
    type.Field("LimitSpeed", &PlayerCarSpeedLimiter::LimitSpeed);
}

void PlayerCarSpeedLimiter::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Car")) return;
    GamePlayManager* hub = GamePlayManager::gameManager.Get();
    if (!hub || !hub->myCar) return;
    // Only the first of several "Car" colliders saves the limit, so a second entry cannot save the lowered one.
    if (inside++ == 0) {
        OgSpeed = hub->myCar->carSetting.LimitForwardSpeed;
        saved = true;
    }
    // With a limit of 40 and two "Car" colliders, the first entry saves 40 and sets 15, and the
    // second only sets 15 again.
    hub->myCar->carSetting.LimitForwardSpeed = LimitSpeed;
}

void PlayerCarSpeedLimiter::OnTriggerExit(Collider& other) {
    if (!other.HasTag("Car")) return;
    // An entry made while the hub had no car was not counted, so its exit must not push the count
    // below zero.
    if (inside > 0) --inside;
    GamePlayManager* hub = GamePlayManager::gameManager.Get();
    // The limit returns only when the last collider has left, and only if one was saved; otherwise
    // the initial `OgSpeed` of 0 would stop the car.
    if (inside > 0 || !saved || !hub || !hub->myCar) return;
    hub->myCar->carSetting.LimitForwardSpeed = OgSpeed;
    saved = false;
}

}  // namespace kerbside
