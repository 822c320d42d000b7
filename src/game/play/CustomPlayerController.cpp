/*
 * Decides what each collision of the player car costs. OnCollisionEnter passes a hit through a row
 * of filters, and the order matters because some of them start a cooldown or report the crash
 * before a later one turns the hit away. What is left either takes one point from the hub's
 * currentDamage, which counts the health remaining, or goes to EndsLesson, which sets it to zero.
 * Both ways meet at the check that puts the hub into GAMELOSE.
 */
#include "game/play/CustomPlayerController.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Type.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/play/GamePlayManager.h"
#include "game/play/UIManager.h"
#include "game/state/VeskGameConstants.h"
#include "game/vehicle/VehicleControl.h"

namespace kerbside {

namespace {
// The layer is looked up at the first call and kept for the rest of the run.
bool IsTerrain(const Object& other) {
    // A town without a terrain layer has nothing to ignore here.
    static const int terrain = [] {
        try {
            return LayerNamed("Terrain");
        } catch (const ContentError&) {
            return -1;
        }
    }();
    return other.Layer() == terrain;
}
}  // namespace

void CustomPlayerController::Describe(Type<CustomPlayerController>& type) {
    type.Field("readyToCollide", &CustomPlayerController::readyToCollide)
        .Field("canTakeDamage", &CustomPlayerController::canTakeDamage);
}

void CustomPlayerController::OnStart() {
    msg1 = ToUpper(UIManager::GlobalText("VIPSpecialFirstHealthDamage.Text"));
    msg2 = ToUpper(UIManager::GlobalText("VIPSpecial.LastHealthDamage.Text"));
}

bool CustomPlayerController::EndsLesson(Object& other) {
    auto& hub = *GamePlayManager::gameManager;
    // Climbs at most two parents and stops early at the top of the hierarchy, so it always yields
    // an object.
    const auto grandparent = [&]() -> Object& {
        Object* up = &other;
        for (int i = 0; i < 2 && up->Parent(); ++i) up = up->Parent().Get();
        return *up;
    };
    if (other.HasTag("Pedestrian") || other.HasTag("Pedestrian_mobile")) {
        (other.HasTag("Pedestrian") ? other : grandparent()).SetActive(false);
        VeskGameConstants::gameOverByDamage = false;
        VeskGameConstants::gameOverByPedestrian = true;
    } else if (other.HasTag("Trains")) {
        grandparent().SetActive(false);
        VeskGameConstants::gameOverByTrains = true;
    } else {
        return false;
    }
    // Zero health makes OnCollisionEnter set the lose state after this returns.
    hub.currentDamage = 0;
    noDamage = false;
    if (hub.currentParkingNumber >= 1 && hub.myCarRigidbody) {
        hub.myCarRigidbody->SetVelocity(Vec3(0));
        hub.myCarRigidbody->SetAngularVelocity(Vec3(0));
    }
    return true;
}

void CustomPlayerController::OnCollisionEnter(const Collision& collision) {
    if (!collision.collider) return;
    Object& other = collision.collider->Owner();
    if (other.HasTag("Street") || IsTerrain(other)) return;
    // Comes before the damage filters, so the car reacts to a crash even when the hit costs
    // nothing.
    if (const Ref<VehicleControl> car = Owner().Get<VehicleControl>()) car->CarCrashed();
    auto& hub = GamePlayManager::gameManager;
    const bool academy = VeskGameConstants::gameMode() == GameMode::Academy;
    // The first two lessons take no damage.
    if (academy && GameManager::IsActive() && GameManager::Instance->Levels().Selected()) {
        const int number = GameManager::Instance->Levels().Selected()->Number;
        if (number == 1 || number == 2) return;
    }
    if (hub && hub->currentGameState != AllGameStates::INGAME) return;
    if (hub) hub->ignoredRule = false;
    if (!canTakeDamage) return;
    // Hits turned away further down use up this cooldown too. After a damaging hit at 0 s, one at
    // 0.8 s passes here but fails on readyToCollide, and it blocks further hits until 1.5 s.
    canTakeDamage = false;
    Delay("CanTakeDamage", DamageCooldown, [this] { canTakeDamage = true; });
    if (!readyToCollide || !hub) return;
    const bool instant = other.HasTag("Pedestrian") || other.HasTag("Pedestrian_mobile") || other.HasTag("Trains");
    // Outside the academy only objects tagged "Pedestrian" have consequences.
    if (!academy && !other.HasTag("Pedestrian")) return;
    // EndsLesson has side effects and runs only for the instant tags; other hits take the
    // one-point branch.
    if (!instant || !EndsLesson(other)) {
        Log::Info("other Object Name {}", other.Name());
        --hub->currentDamage;
        hub->notificationTime = 5;
        noDamage = true;
        const int health = hub->currentDamage;
        if (health == hub->maxDamage - 1 || health == 2 || health == 1)
            VeskGameConstants::SelectedInstructorMood.Set("Stern");
        // With maxDamage 5, health 4 and 2 show msg1, 3 shows nothing and 1 shows msg2. With
        // maxDamage 2, health 1 meets this first test and shows msg1.
        if (health == hub->maxDamage - 1 || health == 2) {
            if (UIManager::ui) UIManager::ui->ShowNotificationPanel(msg1, false);
        } else if (health == 1 && UIManager::ui) {
            UIManager::ui->ShowNotificationPanel(msg2, false);
        }
    }
    if (UIManager::ui) UIManager::ui->UpdateDamage();
    hub->ignoredRule = false;
    if (hub->currentDamage < 1) {
        hub->currentGameState = AllGameStates::GAMELOSE;
        Log::Info("death from here");
    }
    readyToCollide = false;
    Delay("Collide", CollideCooldown, [this] { readyToCollide = true; });
    if (other.HasTag("ai")) hub->gotHitwithAi = true;
}

}  // namespace kerbside
