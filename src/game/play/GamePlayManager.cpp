/*
 * Drives a level from waking to teardown through engine callbacks. WakeUp publishes the hub,
 * clears the static per-level results, lends the lesson's car and loads the HUD on top of the
 * level. OnStart then places the car, so the loan must be settled by that time. From there OnFrame
 * dispatches on currentGameState: play steers the car and runs the clock, while the other states
 * end, revive or slow the level. Disabling the hub gives the lent car back, and destroying it
 * withdraws it as the receiver of bundle cars.
 */
#include "game/play/GamePlayManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Lights.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "game/catalogue/CarDynamicData.h"
#include "game/framework/legacy/GameConstants.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/levels/AcademyLevel.h"
#include "game/play/CarLink.h"
#include "game/play/GuideArrow.h"
#include "game/play/MainParker.h"
#include "game/play/PauseControl.h"
#include "game/play/TimeTrail.h"
#include "game/play/UIManager.h"
#include "game/services/VeskFirebaseHelper.h"
#include "game/state/EnumHelper.h"
#include "game/state/PrefArrayCodec.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"
#include "game/vehicle/CarCameras.h"
#include "game/vehicle/ViewAids.h"

namespace kerbside {

namespace {
// Any tier other than 0 and 1 keeps the full distance.
float CullScaleOfTier(int tier) { return tier == 0 ? 0.7f : tier == 1 ? 0.85f : 1.f; }
}  // namespace

// Each string is the name a member is looked up by, so renaming a C++ member should leave its
// string alone. The car references myCar, curCar and myCarRigidbody are not listed, because code
// fills them in when a car is taken.
void GamePlayManager::Describe(Type<GamePlayManager>& type) {
    type.Field("maxDamage", &GamePlayManager::maxDamage)
        .Field("currentDamage", &GamePlayManager::currentDamage)
        .Field("maxTimeInSeconds", &GamePlayManager::maxTimeInSeconds)
        .Field("timeRemaining", &GamePlayManager::timeRemaining)
        .Field("timeToStartGame", &GamePlayManager::timeToStartGame)
        .Field("hasTimer", &GamePlayManager::hasTimer)
        .Field("isTimetrial", &GamePlayManager::isTimetrial)
        .Field("tt", &GamePlayManager::tt)
        .Field("currentGameState", &GamePlayManager::currentGameState)
        .Field("allParkings", &GamePlayManager::allParkings)
        .Field("currentParkingNumber", &GamePlayManager::currentParkingNumber)
        .Field("ArrowCam", &GamePlayManager::ArrowCam)
        .Field("arrow", &GamePlayManager::arrow)
        .Field("tempCompass", &GamePlayManager::tempCompass)
        .Field("multiParkingLevel", &GamePlayManager::multiParkingLevel)
        .Field("isRaining", &GamePlayManager::isRaining)
        .Field("buttonSensitivity", &GamePlayManager::buttonSensitivity)
        .Field("notificationTime", &GamePlayManager::notificationTime)
        .Field("revived", &GamePlayManager::revived)
        .Field("manualSelect", &GamePlayManager::manualSelect)
        .Field("carCounter", &GamePlayManager::carCounter)
        .Field("tempObject", &GamePlayManager::tempObject)
        .Field("LoanedVehicleName", &GamePlayManager::LoanedVehicleName)
        .Method("WinTheGame", &GamePlayManager::WinTheGame)
        .Method("LoseTheGame", &GamePlayManager::LoseTheGame)
        .Method("TimeUp", &GamePlayManager::TimeUp)
        .Method("SwitchCar", &GamePlayManager::SwitchCar)
        .Method("settimer", &GamePlayManager::settimer)
        .Method("Next", &GamePlayManager::Next);
}

bool GamePlayManager::isFreeMode() const { return VeskGameConstants::gameMode() == GameMode::Open_World; }

// Gives 0 when no world or level is selected. Code that indexes an array by this number minus 1
// must rule out 0 first, as PrepareSpots does.
int GamePlayManager::CurrentLevelNumber() const {
    // A level scene opened without the game's model (a test scene) has no level number.
    if (!GameManager::IsActive() || !GameManager::Instance->Worlds().Selected() ||
        !GameManager::Instance->Levels().Selected())
        return 0;
    return VeskGameConstants::CurrentLevelNumber();
}

bool GamePlayManager::GetLoadedSceneByName(const std::string& name) const { return Scenes::IsLoaded(name); }

void GamePlayManager::OnCreate() { WakeUp(); }

// The order matters here: an old loan is undone first, then the player's own car is read, and the
// new loan comes near the end.
void GamePlayManager::WakeUp() {
    HideLowEndExtras();
    gameManager = this;
    PauseControl::Reset();
    CarBundleReceivers::level = this;
    // Undoes a loan left over from a session that was cut short. It must come before the lookup
    // below, or `car` would describe the lent car instead of the player's own.
    FinishPendingCarRestore();
    if (const auto& catalogue = CarDynamicData::carDynamicData) {
        const auto found = std::ranges::find(catalogue->SortedDynamicCars, VeskGameConstants::CurrentCar(),
                                             &_DynamicCarProperties::_CarName);
        // With no catalogue or no matching name, `car` stays blank and maxDamage keeps the value
        // it already had.
        if (found != catalogue->SortedDynamicCars.end()) {
            car = *found;
            maxDamage = found->_Health;
        }
    }
    // These counters and flags are static and outlive the scene, so without this reset a level
    // would begin with the previous level's results.
    VeskGameConstants::RoadsignsCoinsEarned = 0;
    VeskGameConstants::BluePrintsEarned = 0;
    VeskGameConstants::rewardedCoinsEarned = 0;
    VeskGameConstants::totallevelCoinsDeducted = 0;
    VeskGameConstants::reviveVideoWatched = 0;
    VeskGameConstants::Player_noOfRulesNotFollowed = 0;
    VeskGameConstants::AIRulesFollowed = 0;
    VeskGameConstants::gameOverByPedestrian = false;
    VeskGameConstants::gameOverByTrains = false;
    VeskGameConstants::gameOverByBrakefailRunway = false;
    VeskGameConstants::gameOverByDamage = false;
    VeskGameConstants::gameModePlayed.Set(VeskGameConstants::gameMode());
    // Outside an academy level the pointer is null and difficultyPlayed keeps its earlier value.
    if (const AcademyLevel* level = SelectedAcademyLevel()) VeskGameConstants::difficultyPlayed.Set(level->Difficulty);
    VeskGameConstants::LastPlayedLevelNo.Set(CurrentLevelNumber());
    PlayLevelMusic();
    currentDamage = maxDamage;
    gameOver = false;
    // Read before play starts, so it holds the balance without anything this level pays.
    oldCoinsBalance = ScoreManager::GetCoinBalance();
    if (!isFreeMode()) PrepareSpots();
    if (GameConstants::constants) GameConstants::constants->currentScene = GameConstants::Scenes::LEVEL_SELECT;
    // Without rain the reference stays null, and FollowWithRain then does nothing.
    if (isRaining) rain = Object::Find("Rain");
    // Must follow the catalogue lookup above, since it changes CurrentCar, and precede OnStart,
    // which spawns whatever CurrentCar names.
    if (VeskGameConstants::gameMode() == GameMode::Academy) LendLevelCar();
    if (isFreeMode()) Scenes::Load("StarSpawn", LoadMode::Additive);
    // Additive loading keeps the level itself in place. The HUD may not exist yet when later code
    // runs, hence the null checks on UIManager::ui.
    Scenes::Load("HUD", LoadMode::Additive);
}

void GamePlayManager::HangGuideArrow() {
    if (!_arrow) return;
    // The arrow hangs in front of the camera rig; a lesson without the rig's component uses its main camera. Both
    // come after the hub in a lesson's file, so this waits for the start.
    Ref<Object> rig = CarCameras::instance ? Ref<Object>(&CarCameras::instance->Owner()) : nullptr;
    if (!rig) rig = Object::FindWithTag("MainCamera");
    if (!rig || _arrow->Parent() == rig) return;
    // The local offset is saved and written back after the change of parent, so the arrow keeps
    // the same placement relative to the rig as it had before.
    const Vec3 position = _arrow->LocalPosition();
    const Quat rotation = _arrow->LocalRotation();
    _arrow->SetParent(rig, false);
    _arrow->SetLocalPosition(position);
    _arrow->SetLocalRotation(rotation);
}

void GamePlayManager::HideLowEndExtras() {
    // "LowEnd" holds the scenery a machine with little memory goes without.
    if (VeskGameConstants::QLevel() != 0) return;
    Log::Info("Quality Setting:----> LOW");
    if (const Ref<Object> extras = Object::Find("LowEnd")) extras->SetActive(false);
}

// The number equals the index in allParkings, and an empty entry still uses one up: with spots A,
// none, C, the last gets 2.
void GamePlayManager::InitialiseParkingSpots() {
    for (size_t i = 0; i < allParkings.size(); ++i)
        if (allParkings[i]) allParkings[i]->myParkingNumber = static_cast<int>(i);
}

void GamePlayManager::PrepareSpots() {
    InitialiseParkingSpots();
    if (!allParkings.empty() && allParkings[0]) currentParkingspot = &allParkings[0]->Owner();
    // The copy is made before the searches below, so that a compass arrow carried by the template
    // can be found. A compass already assigned is kept, and a GuideArrow is preferred to a
    // Compass.
    if (ArrowCam) _arrow = &ArrowCam->Instantiate();
    if (!tempCompass) tempCompass = Object::FindOfType<GuideArrow>();
    if (!tempCompass) tempCompass = Object::FindOfType<Compass>();
    const std::vector<int> rules = PrefArrayCodec::GetIntArray(EnumName(VeskGameConstants::gameMode()) + "_rules");
    const int level = CurrentLevelNumber();
    // Levels count from 1 and the array from 0, so level 3 reads rules[2]. Level 0 or a list that
    // is too short leaves totalNoOfRules unchanged.
    if (level > 0 && static_cast<int>(rules.size()) >= level) totalNoOfRules = rules[level - 1];
}

void GamePlayManager::OnStart() {
    HangGuideArrow();
    // A level with several parkings is left without a spawned car here; its car arrives by a
    // handover that OnFrame picks up.
    if (!multiParkingLevel) SpawnPlayerCar();
    // Repeated after the spawn, because placing a car can change maxDamage.
    currentDamage = maxDamage;
    levelEnd = false;
    // The time scale is global, so a pause or slow motion left from earlier would otherwise carry
    // into this level.
    Time::SetScale(1);
    if (arrow && !allParkings.empty() && allParkings[0])
        arrow->SetPosition(allParkings[0]->Owner().Position() + Vec3(0, 5, 0));
    Prefs::SetInt("playcount", Prefs::GetInt("playcount") + 1);
    gotHitwithAi = false;
    if (!isFreeMode() && !allParkings.empty() && allParkings[0]) currentParkingspot = &allParkings[0]->Owner();
    GameConstants::citydamage = 0;
    GameConstants::signaldemage = 0;
    ++GameConstants::gameplayCount;
    if (const Ref<Object> found = Object::Find("Map")) found->SetActive(false);
    VeskGameConstants::GamePlayCounter.Set(VeskGameConstants::GamePlayCounter() + 1);
    VeskFirebaseHelper::LogFireBaseEvent("gameplay", "gplay_count", VeskGameConstants::GamePlayCounter(), true);
    // The key is written on the first start of academy level 1 and left alone on later ones.
    if (VeskGameConstants::gameMode() == GameMode::Academy && CurrentLevelNumber() == 1 &&
        !Prefs::Has("FTUE_start_level_1"))
        Prefs::SetString("FTUE_start_level_1", "oneTime");
    VeskGameConstants::currentStarCount = 0;
    ApplyMemoryTier();
    // The HUD loads separately and may already be up, in which case it needs the health of the car
    // just spawned.
    if (UIManager::ui) UIManager::ui->UpdateDamage();
}

void GamePlayManager::ApplyMemoryTier() {
    // Machines with little memory draw less of the distance, and the smallest go without fog.
    const int tier = VeskGameConstants::QLevel();
    if (const Ref<Camera> camera = Camera::Main()) camera->SetCullDistanceScale(CullScaleOfTier(tier));
    if (tier != 0) return;
    // Fog is switched off on every lighting object found now; one that loads later keeps its own
    // setting.
    for (const Ref<SceneLighting>& lighting : Object::FindAllOfType<SceneLighting>()) lighting->SetFog(false);
}

// A newly handed-over car is adopted first, so the rain and the state's own step work with
// matching controller, root and body in the same frame. States not listed, such as WAITING, do
// nothing more.
void GamePlayManager::OnFrame() {
    AdoptHandedOverCar();
    FollowWithRain();
    switch (currentGameState) {
        case AllGameStates::INGAME: PlayFrame(); break;
        case AllGameStates::GAMEWIN: ProcessWin(); break;
        case AllGameStates::GAMELOSE: ProcessLoss(); break;
        case AllGameStates::REVIVE: ReviveFrame(); break;
        case AllGameStates::OTHER: CreepDrag(); break;
        case AllGameStates::GAMEEND: ProcessRaceEnd(); break;
        default: break;
    }
}

void GamePlayManager::FollowWithRain() {
    if (!rain || !myCar) return;
    rain->SetPosition(CarLink::ObjectOf(*myCar).Position());
}

void GamePlayManager::PlayFrame() {
    // The back button toggles: it pauses a running level and resumes a paused one. It has no
    // effect until the HUD exists.
    if (Input::BackPressed() && UIManager::ui) {
        if (!PauseControl::IsLevelPaused())
            UIManager::ui->_Pause();
        else
            PauseControl::Resume();
    }
    SteerCar();
    if (myCarRigidbody) {
        // Written every frame of play, which also clears the drag CreepDrag has built up once play
        // resumes.
        myCarRigidbody->SetDrag(0);
        myCarRigidbody->SetAngularDrag(0.15f);
    }
    if (UIManager::ui && myCar) UIManager::ui->UpdateSpeed(CarLink::Speed(*myCar));
    // A timed level outside time trial counts from the scene's load and adds its start allowance:
    // with a limit of 120, an allowance of 5 and 30.9 s since load, 120 - 30 + 5 gives 95.
    // Otherwise settimer adds up the frames played.
    if (!hasTimer || isTimetrial) {
        settimer();
    } else {
        timeRemaining = maxTimeInSeconds - static_cast<int>(Time::SinceSceneLoad()) + timeToStartGame;
    }
}

void GamePlayManager::SteerCar() {
    // The stored step indexes an 11-entry table; a value out of its range takes the nearest end.
    const int index = std::clamp(VeskGameConstants::tiltSensitivity(), 0,
                                 static_cast<int>(VeskGameConstants::sensitivity.size()) - 1);
    const float factor = VeskGameConstants::sensitivity[static_cast<size_t>(index)];
    const bool buttons = VeskGameConstants::CurrentControlType() == static_cast<int>(ControlType::TOUCHBUTTONS);
    if (!myCar) return;
    if (buttons) {
        // With a full press at 60 frames a second, the blend is 2/60, so 10 * 0.033 gives about
        // 0.33 before the two sensitivity factors are applied.
        CarLink::Steer(*myCar, Lerp(0.f, buttonSensitivity * 10, 2 * Time::Delta()) *
                                   VeskGameConstants::tiltSensitivityMultiplierTEMP * factor);
    } else if (UIManager::ui && UIManager::ui->steering()) {
        // If neither the buttons nor an on-screen wheel is in use, the car's steering value is
        // left as it was.
        CarLink::Steer(*myCar, CarLink::WheelAngle(*UIManager::ui->steering()) * factor);
    }
    if (!curCar) return;
    const Ref<Object> wheel = CarLink::SteeringWheelMesh(*curCar);
    if (!wheel) return;
    // The x and y angles are written back as read, so the wheel keeps the slant of its column and
    // turns about z alone.
    const Vec3 angles = wheel->LocalEuler();
    // The steering value maps to 200 degrees at full lock with the sign reversed, so 0.5 turns the
    // mesh to -100.
    float z = CarLink::SteerValue(*myCar) * -200;
    if (buttons) {
        const float turn = CarLink::SteerValue(*myCar) * 200;
        if (turn > 180) z = 200;
        if (turn < -180) z = -200;
    }
    wheel->SetLocalEuler({angles.x, angles.y, z});
}

// Brings the car gradually to rest in the OTHER state. Drag grows by 100 a second, so from 0 it
// reaches 250 in about 2.5 s. The linear drag alone decides when both stop growing.
void GamePlayManager::CreepDrag() {
    if (!myCarRigidbody || myCarRigidbody->Drag() >= 250) return;
    myCarRigidbody->SetDrag(myCarRigidbody->Drag() + 100 * Time::Delta());
    myCarRigidbody->SetAngularDrag(myCarRigidbody->AngularDrag() + 100 * Time::Delta());
}

// The cast drops the fraction, so the display changes once per full second: at 2.9 s of a 120 s
// limit, 118 remain.
void GamePlayManager::settimer() {
    timer += Time::Delta();
    timeRemaining = maxTimeInSeconds - static_cast<int>(timer);
}

void GamePlayManager::Next() { Scenes::Load("Loading", LoadMode::Additive); }

// Without a HUD there are no pedals to release, so the call does nothing.
void GamePlayManager::ReleasePedals() {
    if (!UIManager::ui) return;
    UIManager::ui->Accelerator(0);
    UIManager::ui->Brake(0);
}

// Both callbacks ignore their argument and release the pedals on leaving and on returning, since a
// finger lifted while the game was away may go unreported and leave the car accelerating.
void GamePlayManager::OnApplicationPause(bool) { ReleasePedals(); }
void GamePlayManager::OnApplicationFocus(bool) { ReleasePedals(); }

// Runs when the hub is switched off as well as when its scene goes, so the loan ends on either
// path.
void GamePlayManager::OnDisable() { RestoreLentCar(); }

void GamePlayManager::OnDestroy() {
    // The next level's hub may have registered itself before this one is destroyed, so the pointer
    // is cleared only if it is still this hub.
    if (CarBundleReceivers::level == this) CarBundleReceivers::level = nullptr;
}

}  // namespace kerbside
