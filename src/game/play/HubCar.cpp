// The level hub's player car: lending the lesson's car, spawning the current car and taking over a bundle car.
#include <algorithm>
#include <filesystem>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Resources.h"
#include "game/catalogue/CarDynamicData.h"
#include "game/catalogue/LevelPackManager.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/levels/AcademyLevel.h"
#include "game/play/AllCarsContainer.h"
#include "game/play/CarLink.h"
#include "game/play/GamePlayManager.h"
#include "game/play/TimeTrail.h"
#include "game/play/UIManager.h"
#include "game/shell/AudioManager.h"
#include "game/state/VeskGameConstants.h"
#include "game/vehicle/CollisionDamage.h"

namespace kerbside {

namespace {

// A lent car is undone by these two keys if the level is never left properly, as when the game is killed mid-lesson.
constexpr std::string_view PendingOwnCar = "LentCarOwnCar";
constexpr std::string_view PendingTestDriveCar = "LentCarTestDriveCar";
// Lifts the car clear of the slot so it settles onto its wheels: a slot at height 2 spawns the car
// at 2.55.
constexpr float SpawnLift = 0.55f;     // m above the first spawn slot
// Counted from the load request; when it runs out without a car, the default car is spawned.
constexpr float BundleCarWait = 10.f;  // s a bundle car may take to arrive

// Returns a pointer into the catalogue's own list, or null when there is no catalogue or no such
// name. The pointer is not owned and must not be kept past a change to that list.
const _DynamicCarProperties* FindRecord(const std::string& name) {
    const auto& catalogue = CarDynamicData::carDynamicData;
    if (!catalogue) return nullptr;
    const auto& cars = catalogue->SortedDynamicCars;
    const auto found = std::ranges::find(cars, name, &_DynamicCarProperties::_CarName);
    return found == cars.end() ? nullptr : &*found;
}

}  // namespace

// The cast gives null both when nothing is selected and when the selected level is of another
// kind, so callers need a single check.
const AcademyLevel* GamePlayManager::SelectedAcademyLevel() {
    if (!GameManager::Instance) return nullptr;
    return dynamic_cast<const AcademyLevel*>(GameManager::Instance->Levels().Selected());
}

// The audio manager and the music source are checked separately, so either can be absent, as in a
// level scene opened alone.
void GamePlayManager::PlayLevelMusic() {
    const bool haveMusic = GameManager::IsActive() && GameManager::Instance->BackGroundAudioSource;
    if (const Ref<AudioManager> audio = AudioManager::instance) {
        if (haveMusic) {
            const Ref<AudioSource> music = GameManager::Instance->BackGroundAudioSource;
            // A new theme is drawn only when there is more than one; otherwise the source keeps
            // its clip. The clip is set before Play below, so the new one is what starts.
            if (audio->BGAudio.size() > 1) music->SetClip(audio->AnyTheme());
            music->SetOutput(audio->InGameMusicMixer);
        }
        // The engine stays silent until play begins or a pedal is pressed.
        audio->AudioDefaultValuesSetForFadeInSFX();
    }
    if (!haveMusic) return;
    // The music source belongs to the game manager; the level only makes it play flat, not from a place.
    GameManager::Instance->BackGroundAudioSource->SetSpatialBlend(0);
    GameManager::Instance->BackGroundAudioSource->Play();
}

// Swaps CurrentCar for the lesson's car and records how to undo it. A lesson whose car is unnamed
// or not in the catalogue returns before anything is saved, and is played in the player's current
// car.
void GamePlayManager::LendLevelCar() {
    const AcademyLevel* level = SelectedAcademyLevel();
    if (!level) return;
    LoanedVehicleName = level->VehicleName;
    if (const _DynamicCarProperties* record = FindRecord(LoanedVehicleName); record && record->_IsAssetBundle) {
        const Ref<LevelPackManager> packs = LevelPackManager::Instance;
        const int status = packs ? packs->GetPackStatus(packs->PackIndex(LoanedVehicleName)) : 0;
        const bool available =
            status == LevelPackManager::IS_DOWNLOADED || status == LevelPackManager::IS_LOADED_IN_MEMORY;
        // The catalogue can be used without a check, since the record just found came from it.
        const auto& categories = CarDynamicData::carDynamicData->SortedCategoryCars;
        const auto category = static_cast<size_t>(record->_CarCategory);
        // If the bundle is not on the device, the first car of the same category stands in. A
        // category out of range or without cars leaves the requested name in place.
        if (!available && category < categories.size() && !categories[category]._SortedCarsList.empty())
            LoanedVehicleName = categories[category]._SortedCarsList[0]._CarName;
    }
    if (LoanedVehicleName.empty()) return;
    Log::Info("checking loaned vehicle {}", LoanedVehicleName);
    if (!FindRecord(LoanedVehicleName)) return;
    Log::Info("using loaned vehicle {}", LoanedVehicleName);
    // During a test drive PreviousSelectedCar holds a value that is overwritten just below, so it
    // is saved first. With previous car P and test car T, the keys end up holding P here and T as
    // the own car.
    if (VeskGameConstants::isTestDriving()) {
        UnlockedCurrentCar = VeskGameConstants::PreviousSelectedCar();
        Prefs::SetString(PendingTestDriveCar, UnlockedCurrentCar);
    }
    VeskGameConstants::isDrivingLevelSpecific = true;
    VeskGameConstants::PreviousSelectedCar.Set(VeskGameConstants::CurrentCar());
    // Stored before CurrentCar is overwritten, as this key is the sole record of which car to go
    // back to.
    Prefs::SetString(PendingOwnCar, VeskGameConstants::CurrentCar());
    VeskGameConstants::CurrentCar.Set(LoanedVehicleName);
    // Saved at once, so the keys are on disk even if the game is killed during the lesson.
    Prefs::Save();
    lentCar = true;
}

// The music goes back to the menu mixer whether or not a car was lent, so this comes before the
// early return.
void GamePlayManager::RestoreLentCar() {
    if (AudioManager::instance && GameManager::IsActive() && GameManager::Instance->BackGroundAudioSource)
        GameManager::Instance->BackGroundAudioSource->SetOutput(AudioManager::instance->MenuMusicMixer);
    if (!lentCar) return;
    // Cleared first, so disabling the hub a second time does not restore again.
    lentCar = false;
    FinishPendingCarRestore();
}

// Shared by the normal end of a loan and by the next level's waking after a killed session. The
// own-car key marks a loan as pending; without it nothing changes.
void GamePlayManager::FinishPendingCarRestore() {
    if (!Prefs::Has(PendingOwnCar)) return;
    VeskGameConstants::CurrentCar.Set(Prefs::GetString(PendingOwnCar));
    VeskGameConstants::PreviousSelectedCar.Set(Prefs::GetString(PendingOwnCar));
    // While a test drive is still on, the car from before it goes back into PreviousSelectedCar.
    // With P and T as saved by LendLevelCar, the current car becomes T and the previous one P.
    if (Prefs::Has(PendingTestDriveCar) && VeskGameConstants::isTestDriving())
        VeskGameConstants::PreviousSelectedCar.Set(Prefs::GetString(PendingTestDriveCar));
    // Both keys go together. One left behind would later overwrite a car the player had since
    // chosen.
    Prefs::Delete(PendingOwnCar);
    Prefs::Delete(PendingTestDriveCar);
    Prefs::Save();
}

// Tries the chosen car's bundle, then its built-in template, then the default car. It needs
// CurrentCar to be settled already, including any loan.
void GamePlayManager::SpawnPlayerCar() {
    if (const Ref<LevelPackManager> packs = LevelPackManager::Instance) packs->Initialize();
    carsContainer = Object::FindOfType<AllCarsContainer>();
    // A level without a first spawn slot has nowhere to put the car; one that places its own car needs none.
    if (!carsContainer || carsContainer->allCars.empty() || !carsContainer->allCars[0]) {
        Log::Info("No spawn slot for the player car");
        return;
    }
    VeskGameConstants::VideoLevelwiseLastLevel.Set(std::to_string(CurrentLevelNumber()));
    VeskGameConstants::VideoLevelwiseLastMode.Set(VeskGameConstants::ChapterPlayed());
    // An empty name would find no record, so the default is stored before the lookup.
    if (VeskGameConstants::CurrentCar().empty()) VeskGameConstants::CurrentCar.Set(VeskGameConstants::DefaultCar);
    const _DynamicCarProperties* record = FindRecord(VeskGameConstants::CurrentCar());
    if (!record) {
        Log::Info("Car Not found");
        SpawnDefaultCar();
        return;
    }
    if (record->_IsAssetBundle) {
        const std::string path = LevelPackManager::BundlePath(record->_CarName);
        // A bundle car whose file is not on disk falls through to the built-in template below.
        if (!path.empty() && LevelPackManager::Instance && std::filesystem::exists(path)) {
            VeskGameConstants::isCacheingFromGarage = false;
            LevelPackManager::Instance->LoadBundle(record->_CarName, false);
            // A loader that never answers still leaves the lesson a car.
            if (!myCar)
                Delay("BundleCarFallback", BundleCarWait, [this] {
                    // Checked again when the wait ends, because the bundle car may have arrived in
                    // the meantime.
                    if (!myCar) SpawnDefaultCar();
                });
            return;
        }
    }
    if (!SpawnTemplateCar(*record)) SpawnDefaultCar();
}

void GamePlayManager::SpawnDefaultCar() {
    // Whatever went wrong with the chosen car, the lesson is still played, in the default car.
    VeskGameConstants::CurrentCar.Set(VeskGameConstants::DefaultCar);
    // The result of the spawn is not passed on: if the default template fails too, myCar stays
    // null, which the per-frame code checks for.
    if (const _DynamicCarProperties* record = FindRecord(VeskGameConstants::DefaultCar); record) {
        SpawnTemplateCar(*record);
        return;
    }
    // Used when the catalogue has no default car. Health is taken from maxDamage, so placing this
    // car leaves the level's health as it was.
    _DynamicCarProperties fallback;
    fallback._CarName = VeskGameConstants::DefaultCar;
    fallback._Health = maxDamage;
    SpawnTemplateCar(fallback);
}

// True means a drivable car is in the level. It is false when there is no template and also when
// the placed object has no controller.
bool GamePlayManager::SpawnTemplateCar(const _DynamicCarProperties& record) {
    const Ref<Object> carTemplate =
        Resources::LoadTemplate(std::string(LevelPackManager::TemplateFolder) + record._CarName);
    if (!carTemplate) {
        Log::Info("No car template for {}", record._CarName);
        return false;
    }
    PlaceCar(*carTemplate, record);
    return myCar != nullptr;
}

void GamePlayManager::PlaceCar(const Object& carTemplate, const _DynamicCarProperties& record) {
    // Without a spawn slot the car is placed at the world's origin, with the same lift.
    Vec3 position{0};
    Quat rotation;
    if (carsContainer && !carsContainer->allCars.empty() && carsContainer->allCars[0]) {
        position = carsContainer->allCars[0]->Position();
        rotation = carsContainer->allCars[0]->Rotation();
    }
    Object& spawned = carTemplate.Instantiate(position + Vec3(0, SpawnLift, 0), rotation);
    spawned.SetActive(true);
    temp = &spawned;
    TakeCar(spawned);
    // A positive health replaces the level's: with maxDamage 3 and a record of 5, both health
    // values become 5. A record of 0 is ignored unless the car is the player's own.
    if (record._Health > 0 || record._CarName == car._CarName) maxDamage = record._Health;
    if (myCar) CarLink::SetTopSpeed(*myCar, record._Speed);
    currentDamage = maxDamage;
    Log::Info("Max damage {}", maxDamage);
    CarLink::AimChaseCamera(spawned);
    if (UIManager::ui) UIManager::ui->ShowGaugeOf(spawned);
}

// Sets the three car references together so they describe the same car. The camera and gauge are
// left to the caller.
void GamePlayManager::TakeCar(Object& carObject) {
    myCar = CarLink::ControllerOf(carObject);
    curCar = CarLink::RootOf(carObject);
    myCarRigidbody = myCar ? CarLink::BodyOf(*myCar) : nullptr;
    // Marks the car as already adopted, so AdoptHandedOverCar does not process it again on the
    // next frame.
    adoptedCar = myCar;
    if (!myCar) return;
    CarLink::SetActiveControl(*myCar, true);
    // A car can be taken more than once, for example when switching back to it, so the component
    // is added only if absent.
    if (!carObject.Get<CustomPlayerController>()) carObject.Add<CustomPlayerController>();
}

void GamePlayManager::AdoptHandedOverCar() {
    // The switch of a lesson of several cars sets only the controller and body; the root, the HUD's controls and
    // gauge and the chase camera follow the car it hands over here.
    if (!myCar || myCar == adoptedCar) return;
    // Works back from the controller to its object, because a handover by controller alone leaves
    // curCar pointing at the old car.
    Object& carObject = CarLink::ObjectOf(*myCar);
    TakeCar(carObject);
    CarLink::AimChaseCamera(carObject);
    if (UIManager::ui) UIManager::ui->ShowGaugeOf(carObject);
}

// Called by the bundle loader through CarBundleReceivers::level. The record is looked up by
// CurrentCar, not by the template, so that name must still be the car that was requested.
void GamePlayManager::InstantiateAssetBundleCar(Ref<Object> carTemplate) {
    Log::Info("IABC");
    const _DynamicCarProperties* record = FindRecord(VeskGameConstants::CurrentCar());
    if (!carTemplate || !record) {
        // A bundle that could not be had still leaves the lesson a car.
        if (!myCar) SpawnDefaultCar();
        return;
    }
    PlaceCar(*carTemplate, *record);
    Log::Info("IABC SetActive");
    // Covers a bundle whose object turns out to have no controller.
    if (!myCar) SpawnDefaultCar();
}

// Runs the load as a routine on the hub, which takes over the request.
void GamePlayManager::InstantiateAssetBundleCarDependency(CarTemplateLoad request) {
    Start(LevelPackManager::LoadDependencyForInGame(std::move(request)));
}

void GamePlayManager::chagecarfortimetrial(Ref<Object> nextCar) {
    // A null car is ignored and the present one stays in use.
    if (nextCar) TakeCar(*nextCar);
}

// `num` counts from 0 into the time trial's cars. A number out of range, an empty entry or a level
// without a time trial changes nothing.
void GamePlayManager::SwitchCar(int num) {
    if (!tt || num < 0 || num >= static_cast<int>(tt->cars.size()) || !tt->cars[static_cast<size_t>(num)]) return;
    Object& next = *tt->cars[static_cast<size_t>(num)];
    // The car is switched on and set to full size before it is taken, since it may have been
    // waiting hidden or scaled.
    next.SetActive(true);
    next.SetLocalScale(Vec3(1));
    TakeCar(next);
}

}  // namespace kerbside
