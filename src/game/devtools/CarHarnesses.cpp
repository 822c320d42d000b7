/*
 * Holds two developer harnesses that report through the log. The fall test is a coroutine: for
 * each name it drops a built-in template or waits for a bundle, lets the car settle, then judges
 * and destroys it, with the car, its name and the waiting flag shared between these steps. The
 * level test is driven by keys and works through the level's parking spots with one counter, which
 * both the collider check and the parking check move on.
 */
#include "game/devtools/CarHarnesses.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "game/catalogue/CarDynamicData.h"
#include "game/catalogue/LevelPackManager.h"
#include "game/devtools/ColliderCheck.h"
#include "game/devtools/DevOnly.h"
#include "game/play/AllCarsContainer.h"
#include "game/play/CarLink.h"
#include "game/play/GamePlayManager.h"
#include "game/play/MainParker.h"
#include "game/state/VeskGameConstants.h"
#include "game/vehicle/VehicleControl.h"

namespace kerbside {
namespace {

constexpr float DropLift = 0.55f;        ///< m above the tool where a car is let go
constexpr float FirstTestDelay = 2;      ///< s of game time before the first car
constexpr float MostTilt = 0.8f;         ///< the car's up axis must keep at least this much of the world's
constexpr float MostSink = 1.5f;         ///< m a car may end below where it was let go
constexpr float StillSpeed = 0.5f;       ///< m/s
constexpr float BundleWaitSeconds = 30;  ///< game time a bundle car may take to arrive
constexpr std::string_view Red = "<color=red>", End = "</color>";
constexpr std::string_view CarOkay = "CARSTATUS, <color=green>--- car is Okay! : </color> CARNAME, ";
constexpr std::string_view CarMissing = "CARSTATUS, <color=red> DEBUG Automation can't find the car </color>CARNAME, ";
constexpr std::string_view HeightPass = "<color=green>--- Collider is placed sufficiently high : </color>";
constexpr std::string_view HeightFault = "<color=red>--- Collider is not placed high enough : </color>";
constexpr std::string_view ReachPass = "<color=green>--- Collider is bigger than distance from ground : </color>";
constexpr std::string_view ReachFault = "<color=red>--- Collider is smaller than distance from ground : </color>";
constexpr std::string_view ParkedPass = "<color=green>--- checkpoint is okay! : </color>";
constexpr std::string_view ParkedFault = "<color=red>--- Something wrong with checkpoint : </color>";

/// The shipped cars, by name: every built-in template, then every catalogue car that comes only as a bundle.
std::vector<std::string> ShippedCars() {
    std::vector<std::string> names;
    const std::string folder(LevelPackManager::TemplateFolder);
    for (const std::string& file : Resources::List(folder)) {
        // Names are listed with their folder, which is cut off here. What is left must be a .json
        // file directly in the folder: "A.json" gives "A", while "sub/A.json" is passed over.
        const std::string rest = file.substr(folder.size());
        if (rest.find('/') != std::string::npos || !rest.ends_with(".json")) continue;
        names.push_back(rest.substr(0, rest.size() - 5));
    }
    if (!CarDynamicData::carDynamicData) return names;
    for (const _DynamicCarProperties& car : CarDynamicData::carDynamicData->SortedDynamicCars) {
        // A car that has a built-in template as well is already in the list and is not added
        // twice.
        if (car._IsAssetBundle && std::ranges::find(names, car._CarName) == names.end()) names.push_back(car._CarName);
    }
    return names;
}

bool IsBundleCar(const std::string& name) {
    const CarDynamicData* catalogue = CarDynamicData::carDynamicData.Get();
    if (!catalogue) return false;
    return std::ranges::any_of(catalogue->SortedDynamicCars, [&](const _DynamicCarProperties& car) {
        return car._CarName == name && car._IsAssetBundle;
    });
}

}  // namespace

void CarFallTest::Describe(Type<CarFallTest>& type) {
    type.Field("carNames", &CarFallTest::carNames)
        .Field("totalNumOfCars", &CarFallTest::totalNumOfCars)
        .Field("autoStart", &CarFallTest::autoStart)
        .Field("settleSeconds", &CarFallTest::settleSeconds)
        .Field("timeScale", &CarFallTest::timeScale)
        .Field("carsOkay", &CarFallTest::carsOkay)
        .Field("carsFaulty", &CarFallTest::carsFaulty)
        .Field("carsMissing", &CarFallTest::carsMissing)
        .Field("finished", &CarFallTest::finished)
        .Method("StartRun", &CarFallTest::StartRun)
        .Method("keyPress", &CarFallTest::keyPress);
}

void CarFallTest::OnStart() {
    if (!IsDevelopmentRun()) return;
    // Names set in the scene take precedence. The list must be filled before the pass starts,
    // since Total is counted from it.
    if (carNames.empty()) carNames = ShippedCars();
    if (autoStart) StartRun();
}

// Held to the list's length so that the counter stays a valid index: 10 asked of 6 names gives 6,
// and zero or less gives all 6.
int CarFallTest::Total() const {
    const int listed = static_cast<int>(carNames.size());
    return totalNumOfCars > 0 ? std::min(totalNumOfCars, listed) : listed;
}

void CarFallTest::keyPress() { StartRun(); }

void CarFallTest::StartRun() {
    if (!IsDevelopmentRun()) return;
    // A second start begins the pass again rather than running two at once over the same cars.
    running.Stop();
    // A pass that was stopped midway never reached DestroyCar, so its car may still be standing
    // here.
    if (temp) temp->Destroy();
    temp = nullptr;
    waitingForBundle = false;
    counter = carsOkay = carsFaulty = carsMissing = 0;
    finished = false;
    running = Start(Run());
}

Task CarFallTest::Run() {
    co_await Seconds(FirstTestDelay);
    // At a scale of 6, the 4.5 s of game time that a car settles take about 0.75 s of real time.
    Time::SetScale(timeScale);
    Log::Info("LEVELNO, {}", GamePlayManager::gameManager ? VeskGameConstants::CurrentLevelNumber() : 0);
    // The level's own car makes way, because Drop hands each test car to the hub as the player's
    // car.
    if (auto& hub = GamePlayManager::gameManager; hub && hub->myCar) CarLink::ObjectOf(*hub->myCar).Destroy();
    // StartTest moves the counter on itself, whatever becomes of the car, so this loop needs no
    // step of its own.
    while (counter < Total()) {
        StartTest();
        // A built-in car is dropped within StartTest and skips this wait. For a bundle it ends
        // when BundleArrived clears the flag or when the time is up.
        for (float waited = 0; waitingForBundle && waited < BundleWaitSeconds; waited += Time::Delta())
            co_await NextFrame();
        // A bundle that took too long counts as missing, and clearing the flag ends the wait for
        // it.
        if (waitingForBundle) Missing();
        // A missing car goes through this wait too, after which DestroyCar finds no name and
        // judges nothing.
        co_await Seconds(settleSeconds);
        DestroyCar();
    }
    // The scale is global, so it has to be put back before the next scene loads.
    Time::SetScale(1);
    finished = true;
    Log::Info("CARSTATUS, {} cars okay, {} faulty, {} missing", carsOkay, carsFaulty, carsMissing);
    // With a game manager present, the pass ends like a won level and goes to the closing scene;
    // without one, the current scene stays.
    if (auto& hub = GamePlayManager::gameManager; hub) {
        hub->currentGameState = AllGameStates::GAMEWIN;
        VeskGameConstants::Level_win_lose = true;
        Scenes::Load("GameOver");
    }
}

void CarFallTest::StartTest() {
    // Past the end of the list there is nothing to drop.
    if (counter >= Total()) {
        Log::Info("CARSTATUS, every car has been dropped");
        return;
    }
    tempName = carNames[static_cast<size_t>(counter++)];
    // The built-in template is tried first, so a car that has one is never downloaded.
    if (const Ref<Object> carTemplate =
            Resources::LoadTemplate(std::string(LevelPackManager::TemplateFolder) + tempName)) {
        Drop(*carTemplate);
        return;
    }
    const Ref<LevelPackManager> packs = LevelPackManager::Instance;
    // Without a catalogue entry marked as a bundle, a pack manager and a pack of that name, there
    // is nowhere to fetch the car from.
    if (!IsBundleCar(tempName) || !packs || packs->PackIndex(tempName) < 0) return Missing();
    // Set before the download starts, because BundleArrived ignores a car that arrives while the
    // flag is down, even one delivered at once.
    waitingForBundle = true;
    // The callback tests its reference to this component before use, since a download may outlast
    // it.
    Start(packs->DownloadAssetToPersistentDataPath(packs->PackIndex(tempName), true,
                                                   [self = Ref<CarFallTest>(this)](Ref<Object> carTemplate) {
                                                       if (self) self->BundleArrived(std::move(carTemplate));
                                                   }));
}

void CarFallTest::BundleArrived(Ref<Object> carTemplate) {
    // Nothing is waited for after a timeout or a restart, so a bundle that comes then is not
    // dropped.
    if (!waitingForBundle) return;
    waitingForBundle = false;
    if (!carTemplate) return Missing();
    Drop(*carTemplate);
}

void CarFallTest::Missing() {
    waitingForBundle = false;
    Log::Info("{}{}", CarMissing, tempName);
    ++carsMissing;
    // The empty name tells DestroyCar that there is no car to judge in this round.
    tempName.clear();
}

void CarFallTest::Drop(const Object& carTemplate) {
    const Ref<Object> holder = AllCarsContainer::instance ? Ref<Object>(&AllCarsContainer::instance->Owner()) : nullptr;
    // Kept for the verdict: with the tool at a height of 2 m, the car is let go at 2.55 m.
    dropHeight = Owner().Position().y + DropLift;
    Object& car = carTemplate.Instantiate(Owner().Position() + Vec3(0, DropLift, 0), Owner().Rotation(), holder);
    // A template may be stored inactive, and its copy would then neither fall nor settle.
    car.SetActive(true);
    temp = &car;
    if (auto& hub = GamePlayManager::gameManager; hub) hub->TakeCar(car);
}

// Judges the car as it is at this moment, so it must be called after the settling time. All three
// conditions have to hold, and a car without a rigid body counts as still.
void CarFallTest::DestroyCar() {
    if (!temp || tempName.empty()) return;
    const Ref<Rigidbody> body = temp->Get<Rigidbody>();
    // The height of a unit up axis is the cosine of the tilt, so 0.8 allows a lean of about 37
    // degrees.
    const bool upright = temp->Up().y >= MostTilt;
    // The lift cancels out, which puts the limit 1.5 m below the tool: with the tool at 2 m, the
    // car must be at 0.5 m or higher.
    const bool above = temp->Position().y >= dropHeight - DropLift - MostSink;
    const bool still = !body || Length(body->Velocity()) <= StillSpeed;
    if (upright && above && still) {
        ++carsOkay;
        Log::Info("{}{}", CarOkay, tempName);
    } else {
        ++carsFaulty;
        Log::Warning("CARSTATUS, {}--- car did not come to rest on its wheels : {} CARNAME, {} (up {:.2f}, y {:.2f})",
                     Red, End, tempName, temp->Up().y, temp->Position().y);
    }
    temp->Destroy();
    temp = nullptr;
}

void CarLevelTest::Describe(Type<CarLevelTest>& type) {
    type.Field("playerOffset", &CarLevelTest::playerOffset)
        .Field("counter", &CarLevelTest::counter)
        .Field("faultySpots", &CarLevelTest::faultySpots)
        .Field("goodSpots", &CarLevelTest::goodSpots)
        .Method("CheckAll", &CarLevelTest::CheckAll)
        .Method("CheckNext", &CarLevelTest::CheckNext)
        .Method("MeasureCar", &CarLevelTest::MeasureCar)
        .Method("ParkOnCurrent", &CarLevelTest::ParkOnCurrent);
}

void CarLevelTest::OnStart() {
    counter = 0;
    if (!IsDevelopmentRun()) return;
    // The downward rays used here test all layers, so a traffic car under a spot could be taken
    // for the ground.
    if (const Ref<Object> traffic = Object::Find("TrafficCarsContainer")) traffic->SetActive(false);
}

// Gives an empty list without a game manager, which makes the index checks in the callers fail and
// the checks do nothing.
std::vector<Ref<MainParker>> CarLevelTest::Spots() const {
    return GamePlayManager::gameManager ? GamePlayManager::gameManager->allParkings : std::vector<Ref<MainParker>>{};
}

void CarLevelTest::OnFrame() {
    if (!IsDevelopmentRun()) return;
    // Looked for on each frame until a car turns up, as it may be spawned after this component
    // starts.
    if (!playerCar) {
        if (const Ref<VehicleControl> car = Object::FindOfType<VehicleControl>()) playerCar = &car->Owner();
    }
    if (Input::KeyDown(Key::Digit0)) MeasureCar();
    // CheckAll leaves the counter alone, so the car is parked on the spot that the counter has
    // reached. Press 0 beforehand, because ParkOnCurrent uses the height measured there.
    if (Input::KeyDown(Key::Digit1)) {
        CheckAll();
        ParkOnCurrent();
    }
    if (Input::KeyDown(Key::L)) CheckNext();
}

// An index past the end or an empty entry returns false without entering either tally, so the two
// need not add up to the number of spots.
bool CarLevelTest::Check(size_t index) {
    const std::vector<Ref<MainParker>> spots = Spots();
    if (index >= spots.size() || !spots[index]) return false;
    const ColliderCheck check = CheckParkingCollider(*spots[index]);
    Log::Info("{}{}", check.highEnough ? HeightPass : HeightFault, index);
    Log::Info("difference between height and collider : {}", check.reach - check.height);
    Log::Info("{}{}", check.reachesGround ? ReachPass : ReachFault, index);
    const bool good = check.found && check.highEnough && check.reachesGround;
    // The tallies keep growing from call to call. CheckAll sets them to zero first, while
    // CheckNext adds to what is there.
    ++(good ? goodSpots : faultySpots);
    return good;
}

int CarLevelTest::CheckAll() {
    faultySpots = goodSpots = 0;
    for (size_t i = 0; i < Spots().size(); ++i) Check(i);
    return faultySpots;
}

void CarLevelTest::CheckNext() {
    // Past the last spot there is nothing more to check.
    if (counter < 0 || static_cast<size_t>(counter) >= Spots().size()) {
        Log::Info("Every spot of this level has been checked");
        return;
    }
    if (playerCar) {
        // A kinematic body no longer answers to gravity or pushes, so the car holds still until
        // CheckPark releases it.
        if (const Ref<Rigidbody> body = playerCar->Get<Rigidbody>()) body->SetKinematic(true);
    }
    Check(static_cast<size_t>(counter++));
}

void CarLevelTest::MeasureCar() {
    if (!playerCar) return;
    if (const Ref<Rigidbody> body = playerCar->Get<Rigidbody>()) body->SetKinematic(true);
    const std::optional<RaycastHit> hit = Physics::Raycast({playerCar->Position(), Vec3(0, -1, 0)}, Physics::Unlimited,
                                                           LayerMask::All(), QueryTriggers::Ignore);
    if (hit) Log::Info("Found an object - distance: {}", hit->distance);
    // With nothing below the car the offset goes back to 0, and ParkOnCurrent would then put the
    // car's origin right at ground level.
    playerOffset = hit ? hit->distance : 0;
    if (const Ref<Object> traffic = Object::Find("TrafficCarsContainer")) traffic->SetActive(false);
}

void CarLevelTest::ParkOnCurrent() {
    const std::vector<Ref<MainParker>> spots = Spots();
    if (!playerCar || counter < 0 || static_cast<size_t>(counter) >= spots.size() ||
        !spots[static_cast<size_t>(counter)])
        return;
    Object& spot = spots[static_cast<size_t>(counter)]->Owner();
    if (const Ref<Rigidbody> body = playerCar->Get<Rigidbody>()) body->SetKinematic(true);
    const std::optional<RaycastHit> hit = Physics::Raycast({spot.Position(), Vec3(0, -1, 0)}, Physics::Unlimited,
                                                           LayerMask::All(), QueryTriggers::Ignore);
    // With the spot at 1.2 m, the ground 1.0 m below it and an offset of 0.4 m, the car's origin
    // goes to 1.2 - 1.0 + 0.4 = 0.6 m. If the ray meets nothing, the car keeps its present height.
    const float ground = hit ? spot.Position().y - hit->distance + playerOffset : playerCar->Position().y;
    Vec3 at = spot.Position();
    at.y = ground;
    playerCar->SetPosition(at);
    // The bay's own +X is the way a parked car's nose points.
    playerCar->SetRotation(spot.Rotation() * AngleAxis(90, Axis::Up));
    // The verdict waits a second, so that the spot has time to notice the car before its state is
    // read.
    Delay("CheckPark", 1, [this] { CheckPark(); });
}

void CarLevelTest::CheckPark() {
    const std::vector<Ref<MainParker>> spots = Spots();
    const size_t index = static_cast<size_t>(counter);
    if (GamePlayManager::gameManager && index + 2 < spots.size() && spots[index]) {
        // A spot whose object has been switched off is taken as having accepted the car.
        const bool parked = !spots[index]->Owner().IsActiveSelf();
        Log::Info("{}{}", parked ? ParkedPass : ParkedFault, counter);
    }
    // Moves on whether or not a verdict was given, so the next press of 1 parks on the following
    // spot.
    ++counter;
    if (playerCar) {
        if (const Ref<Rigidbody> body = playerCar->Get<Rigidbody>()) body->SetKinematic(false);
    }
}

}  // namespace kerbside
