/*
 * Runs the things to collect in free drive and the count of distance driven. StarSpawner follows
 * the car, remembers the star points inside its trigger and places a star near one of them on a
 * timer. StarObj lowers that star to the ground and reveals it, and StarPickup removes it on touch
 * or after a delay, paying the player's car through ScoreManager and showing the sum through
 * FreeDriveCoin. Keys, blueprints, the intro texts and the distance counter work independently of
 * the stars and of each other.
 */
#include "game/play/FreeDrivePickups.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/items/Player.h"
#include "game/play/CarLink.h"
#include "game/play/GamePlayManager.h"
#include "game/play/UIManager.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"
#include "game/vehicle/VehicleControl.h"

namespace kerbside {

void StarSpawner::Describe(Type<StarSpawner>& type) {
    type.Field("target", &StarSpawner::target)
        .Field("starToSpawn", &StarSpawner::starToSpawn)
        .Field("range", &StarSpawner::range)
        .Method("SpawnRandomStar", &StarSpawner::SpawnRandomStar);
}

void StarSpawner::OnStart() {
    const float every = static_cast<float>(VeskGameConstants::starRespawnTime());
    Repeat("SpawnRandomStar", every, every, [this] { SpawnRandomStar(); });
}

void StarSpawner::OnFrame() {
    // Without a target set in the scene, the hub's car is taken as soon as it exists; following
    // begins on the next frame.
    if (!target) {
        const auto& hub = GamePlayManager::gameManager;
        if (hub && hub->myCar) target = &CarLink::ObjectOf(*hub->myCar);
        return;
    }
    const Ref<Object> parent = Owner().Parent();
    if (!parent) return;
    // The parent is moved rather than this object, so the spawner keeps its own offset from the
    // car.
    parent->SetPosition(target->Position());
    const Vec3 angles = target->Euler();
    parent->SetEuler({angles.x, angles.y - 90, angles.z});
}

// Together with OnTriggerExit this keeps the list equal to the points now in reach, which
// SpawnRandomStar draws from.
void StarSpawner::OnTriggerEnter(Collider& other) {
    if (other.HasTag("Star")) stars.push_back(&other.Owner());
}

void StarSpawner::OnTriggerExit(Collider& other) {
    if (!other.HasTag("Star")) return;
    std::erase_if(stars, [&](const Ref<Object>& star) { return star.Get() == &other.Owner(); });
}

void StarSpawner::SpawnRandomStar() {
    if (stars.empty() || !starToSpawn) return;
    const Ref<Object> point = stars[static_cast<size_t>(Random::Range(0, static_cast<int>(stars.size())))];
    // The same point is never used twice in a row. A repeated draw skips this round instead of
    // drawing again, so a lone point in reach yields one star until another point has been used.
    if (!point || point == lastStarSpawner) return;
    lastStarSpawner = point;
    for (Ref<Object>& slot : spawnedStars) {
        // The slots cap how many stars exist at once; with all of them taken, nothing is spawned.
        if (slot) continue;
        const Vec3 at = point->Position() + Vec3(Random::Range(-range, range), 0, Random::Range(-range, range));
        slot = &starToSpawn->Instantiate(at, Quat(1, 0, 0, 0));
        return;
    }
}

void StarObj::Describe(Type<StarObj>& type) {
    type.Field("starSpawnHeightFromGround", &StarObj::starSpawnHeightFromGround)
        .Field("moveSpeed", &StarObj::moveSpeed)
        .Field("myStar", &StarObj::myStar)
        .Method("DestroyThisStar", &StarObj::DestroyThisStar);
}

void StarObj::OnCreate() {
    if (myStar) myStar->SetActive(false);
}

// Each step casts a ray along the star's own down direction. Without a hit within
// starSpawnHeightFromGround the star sinks, by 0.2 per 0.02 s step at moveSpeed 10; with a hit it
// rests and is shown. Triggers are ignored, or the spawner's own volume could pass for ground.
void StarObj::OnPhysicsStep() {
    const Vec3 down = -Owner().Up();
    const bool resting =
        Physics::Raycast({Owner().Position(), down}, starSpawnHeightFromGround, LayerMask::All(), QueryTriggers::Ignore)
            .has_value();
    if (!resting) Owner().SetPosition(Owner().Position() + down * (static_cast<float>(moveSpeed) * Time::Delta()));
    if (myStar) myStar->SetActive(resting);
}

void StarPickup::Describe(Type<StarPickup>&) {}

void StarPickup::OnStart() {
    // A star nobody takes removes itself after this delay, which frees its slot in the spawner.
    Delay("SelfDestruct", static_cast<float>(VeskGameConstants::starSelfDestructTime()), [this] {
        if (const Ref<StarObj> star = Owner().GetInParents<StarObj>()) star->DestroyThisStar();
    });
}

void StarPickup::OnTriggerEnter(Collider& other) {
    const bool car = other.HasTag("Car");
    // Traffic cars also take stars away, but only the player's car is counted and paid.
    if (!car && !other.HasTag("ai")) return;
    const Ref<StarObj> star = Owner().GetInParents<StarObj>();
    auto& hub = GamePlayManager::gameManager;
    if (car) {
        if (hub) ++hub->starCollectedInFreeDrive;
        Prefs::SetInt("coll stars", Prefs::GetInt("coll stars") + 1);
        Prefs::Save();
    }
    if (star) {
        star->Owner().Destroy();
        // Switching the object off as well takes it out of play at once, whatever the moment
        // Destroy takes effect.
        star->Owner().SetActive(false);
    }
    if (!car) return;
    const int low = VeskGameConstants::freeDriveStartCoins();
    const int high = VeskGameConstants::freeDriveEndCoins();
    // Equal or reversed bounds pay the low value, so Range is never asked for an empty span.
    const int coins = high > low ? Random::Range(low, high) : low;
    // Must be set before PlayCoinAnimation, which reads the amount from here for its text.
    VeskGameConstants::FreeDriveCoinValue.Set(coins);
    ScoreManager::UpdateCoinBalance(coins);
    VeskGameConstants::CoinsEarned.Set(VeskGameConstants::CoinsEarned() + coins);
    if (FreeDriveCoin::instance) FreeDriveCoin::instance->PlayCoinAnimation();
    if (hub) hub->totalFreeDriveCoinsEarned += coins;
}

void FreeDriveCoin::Describe(Type<FreeDriveCoin>& type) {
    type.Field("myAnimator", &FreeDriveCoin::myAnimator)
        .Field("myText", &FreeDriveCoin::myText)
        .Field("PointTextColor", &FreeDriveCoin::PointTextColor);
}

void FreeDriveCoin::OnStart() {
    // The first instance to start keeps the role; later ones do not replace it.
    if (!instance) instance = this;
    if (myText) myText->SetText("");
}

void FreeDriveCoin::PlayCoinAnimation() {
    if (myText) myText->SetText("+" + std::to_string(VeskGameConstants::FreeDriveCoinValue()) + " coins");
    if (myAnimator) myAnimator->SetTrigger("FreeDriveCoinTake");
}

// Uses the same text and animator trigger as the coin message, so whichever call comes last
// decides what is shown.
void FreeDriveCoin::PlayPointAnimation(int pointGiven) {
    if (VeskGameConstants::gameMode() == GameMode::Academy) return;
    if (myText) {
        myText->SetText("+" + std::to_string(pointGiven));
        myText->SetColor(PointTextColor);
    }
    if (myAnimator) myAnimator->SetTrigger("FreeDriveCoinTake");
}

void FreeDriveIntroManager::Describe(Type<FreeDriveIntroManager>& type) {
    type.Field("introTopKeys", &FreeDriveIntroManager::introTopKeys)
        .Field("introBottonKeys", &FreeDriveIntroManager::introBottonKeys)
        .Field("desc1Text", &FreeDriveIntroManager::desc1Text)
        .Field("desc2Text", &FreeDriveIntroManager::desc2Text);
}

void FreeDriveIntroManager::OnStart() {
    // Titles and descriptions are paired by index, so the shorter list sets the limit: five top
    // keys and four bottom keys give pairs 0 to 3.
    const size_t count = std::min(introTopKeys.size(), introBottonKeys.size());
    if (count == 0) return;
    const auto i = static_cast<size_t>(Random::Range(0, static_cast<int>(count)));
    if (desc1Text) desc1Text->SetText(UIManager::GlobalText(introTopKeys[i]));
    if (desc2Text) desc2Text->SetText(UIManager::GlobalText(introBottonKeys[i]));
}

void BlueprintCollector::Describe(Type<BlueprintCollector>& type) {
    type.Method("CollectBluePrint", &BlueprintCollector::CollectBluePrint);
}

// One blueprint raises the balance, the running count and the overall total together; the save
// comes after all three.
void BlueprintCollector::CollectBluePrint() {
    ScoreManager::UpdateBluePrintBalance(1);
    ++VeskGameConstants::BluePrintsEarned;
    VeskGameConstants::TotalBlueprintsEarned.Set(VeskGameConstants::TotalBlueprintsEarned() + 1);
    Prefs::Save();
}

void KeyPickup::Describe(Type<KeyPickup>& type) {
    type.Field("myNumber", &KeyPickup::myNumber).Field("speed", &KeyPickup::speed);
}

void KeyPickup::OnStart() {
    // A key taken in an earlier run or visit is marked with 1 and disappears as soon as it starts.
    if (Prefs::GetInt(PrefKey()) == 1) Owner().Destroy();
}

// Scaled by the frame time, so speed is the turn per second at any frame rate.
void KeyPickup::OnFrame() { Owner().Rotate({0, speed * Time::Delta(), 0}); }

void KeyPickup::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Car")) return;
    Prefs::SetInt(PrefKey(), 1);
    Prefs::Save();
    Owner().Destroy();
}

void BoundaryScript::OnTriggerEnter(Collider& other) {
    // Matches "Boundary" anywhere in the tag, so a tag such as "LeftBoundary" counts as well.
    if (other.Owner().Tag().find("Boundary") != std::string::npos) Owner().Destroy();
}

void DistanceCalculator::Describe(Type<DistanceCalculator>& type) {
    type.Field("distanceDriven", &DistanceCalculator::distanceDriven).Field("interval", &DistanceCalculator::interval);
}

namespace {
// Null while the game manager is not active, so callers have to check the result.
Player* ThePlayer() { return GameManager::IsActive() ? GameManager::Instance->GetPlayer() : nullptr; }
}  // namespace

void DistanceCalculator::OnStart() {
    // Starts from the saved total, because OnDisable overwrites the counter instead of adding to
    // it.
    if (Player* player = ThePlayer()) distanceDriven = player->GetCounter("DistanceDriven").FloatAmountSaved;
}

void DistanceCalculator::OnFrame() {
    // An interval of 0 or less turns counting off, and testing it first keeps the modulo from
    // dividing by zero.
    if (interval <= 0 || Time::Frame() % interval != 0) return;
    const auto& hub = GamePlayManager::gameManager;
    if (!hub || !hub->myCar || !hub->myCar->activeControl) return;
    timeinHours = Time::FixedDelta / 60 / 60;
    distanceDriven += hub->myCar->speed * timeinHours;
}

// The only place the total is written back; until then the distance lives in this component alone.
void DistanceCalculator::OnDisable() {
    Player* player = ThePlayer();
    if (!player) return;
    player->GetCounter("DistanceDriven").SetFloatAmount(distanceDriven);
    player->UpdatePlayerPrefs();
}

}  // namespace kerbside
