/*
 * Puts cars on show as still models and sells or lends them for coins. ShowVehiclePopUp has
 * InstantiateVehicle build the car as a child of the stand, keeps its catalogue record and charges
 * the price in that record. NewCarUnlocked places its offered car itself, from CarNoToinstantiate,
 * and takes payment in DriveNow. Order matters: Show or OnStart must pick the car before a
 * purchase, and the balance is checked before coins are taken.
 */
#include "game/garage/CarDisplays.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "game/catalogue/CarDynamicData.h"
#include "game/catalogue/LevelPackManager.h"
#include "game/framework/legacy/GameConstants.h"
#include "game/garage/GarageTexts.h"
#include "game/results/OlderEndScreens.h"
#include "game/services/VeskFirebaseHelper.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"
#include "game/vehicle/CollisionDamage.h"
#include "game/vehicle/VehicleControl.h"

namespace kerbside {
namespace {

constexpr int ForcedDisplayCount = 25;  // cars the display button walks through before it starts again

// Null means no catalogue or no such name. The pointer leads into the catalogue's own list and
// holds only while that list is unchanged, so keep a copy for later use, as Show does.
const _DynamicCarProperties* RecordOf(const std::string& name) {
    const CarDynamicData* catalogue = CarDynamicData::carDynamicData.Get();
    if (!catalogue) return nullptr;
    const auto found = std::ranges::find(catalogue->SortedDynamicCars, name, &_DynamicCarProperties::_CarName);
    return found == catalogue->SortedDynamicCars.end() ? nullptr : &*found;
}

/// A car on a stand is a model: it does not drive, fall or sound.
void StillModel(Object& car) {
    if (const Ref<VehicleControl> control = car.Get<VehicleControl>()) control->SetEnabled(false);
    if (const Ref<CustomPlayerController> damage = car.Get<CustomPlayerController>()) damage->SetEnabled(false);
    if (const Ref<Rigidbody> body = car.Get<Rigidbody>()) body->SetKinematic(true);
    if (const Ref<Object> sound = car.FindChild("EngineSound")) sound->SetActive(false);
}

}  // namespace

void InstantiateVehicle::Describe(Type<InstantiateVehicle>&) {}

Ref<Object> InstantiateVehicle::InstantiateVehiclePrefab(const std::string& name) {
    const _DynamicCarProperties* record = RecordOf(name);
    if (!record) return nullptr;
    if (record->_IsAssetBundle) {
        Log::Info("ASSETBUNDLE-->  GetVehiclePrefabAssetbundle Car {}", name);
        const Ref<LevelPackManager> packs = LevelPackManager::Instance;
        if (!packs) return nullptr;
        // The status affects only the log line: the load is tried either way, and the result stays
        // null when no template arrives.
        const int status = packs->GetPackStatus(packs->PackIndex(name));
        if (status != LevelPackManager::IS_DOWNLOADED && status != LevelPackManager::IS_LOADED_IN_MEMORY)
            Log::Info("{} is not downloaded, go to garage and try again", name);
        // The callback writes to this local by reference, so LoadAsset has to run it before
        // returning. The Ref to this component is tested in case the object has gone by then.
        Ref<Object> made;
        const Ref<InstantiateVehicle> self = this;
        packs->LoadAsset(name, true, [self, &made](Ref<Object> carTemplate) {
            if (self && carTemplate) made = self->InstantiateVehicleObject(*carTemplate);
        });
        return made;
    }
    const Ref<Object> carTemplate = Resources::LoadTemplate(std::string(LevelPackManager::TemplateFolder) + name);
    return carTemplate ? InstantiateVehicleObject(*carTemplate) : nullptr;
}

// The new car becomes a child of this object and takes its position and rotation, so it moves with
// the stand. The caller keeps the reference and destroys the car, as Show does before placing the
// next.
Ref<Object> InstantiateVehicle::InstantiateVehicleObject(const Object& carTemplate) {
    Log::Info("ASSETBUNDLE-->  InstantiateVehicleObject Car {}", Owner().Name());
    Object& car = carTemplate.Instantiate(Owner().Position(), Owner().Rotation(), &Owner());
    StillModel(car);
    car.SetActive(true);
    return &car;
}

void ShowVehiclePopUp::Describe(Type<ShowVehiclePopUp>& type) {
    type.Field("_popup", &ShowVehiclePopUp::_popup, Required)
        .Field("_vehicleDisplay", &ShowVehiclePopUp::_vehicleDisplay, Required)
        .Field("BuyButtonText", &ShowVehiclePopUp::BuyButtonText)
        .Field("LoanButtontext", &ShowVehiclePopUp::LoanButtontext)
        .Field("onVehicleGot", &ShowVehiclePopUp::onVehicleGot)
        .Method("Show", &ShowVehiclePopUp::Show)
        .Method("Buy", &ShowVehiclePopUp::Buy)
        .Method("Loan", &ShowVehiclePopUp::Loan)
        .Method("Hide", &ShowVehiclePopUp::Hide)
        .Method("LoadShopMenu", &ShowVehiclePopUp::LoadShopMenu);
}

void ShowVehiclePopUp::OnCreate() {
    if (!instance) instance = this;
}

void ShowVehiclePopUp::Show(std::string carName) {
    Log::Info("Car to instantiate {}", carName);
    // One car on the stand at a time.
    if (shown) shown->Destroy();
    shown = _vehicleDisplay->InstantiateVehiclePrefab(carName);
    const _DynamicCarProperties* record = RecordOf(carName);
    // An unknown name gives an empty record, which Buy and Loan recognise by its empty _CarName
    // and refuse. The pop-up still opens.
    car = record ? *record : _DynamicCarProperties{};
    if (BuyButtonText) BuyButtonText->SetText(garage::Tr("VehiclePopUp.Button.Buy", car._CoinValue));
    if (LoanButtontext) LoanButtontext->SetText(garage::Tr("VehiclePopUp.Button.Loan", car._LoanCoinValue));
    _popup->SetActive(true);
}

// Takes the coins without checking the balance, so callers must do that first. The total is raised
// before it is reported: 500 already spent and an amount of 200 sends 700.
void ShowVehiclePopUp::Spend(int amount) {
    ScoreManager::UpdateCoinBalance(-amount);
    VeskGameConstants::CoinsSpent.Set(VeskGameConstants::CoinsSpent() + amount);
    VeskFirebaseHelper::UserProperty("total_coins_spent", std::to_string(VeskGameConstants::CoinsSpent()));
}

// A balance equal to the price is enough: at a price of 1000, 1000 coins buy the car and leave 0,
// while 999 take nothing and lead to the shop.
void ShowVehiclePopUp::Buy() {
    if (car._CarName.empty()) return;
    if (ScoreManager::GetCoinBalance() < car._CoinValue) {
        VeskGameConstants::MainMenuState.Set(MENUSTATE::Shop_Menu);
        Delay("LoadShopMenu", 0.1f, [this] { LoadShopMenu(); });
        return;
    }
    Log::Info("VPopup: Buying car");
    Spend(car._CoinValue);
    VeskGameConstants::UnlockCar(car._CarName);
    onVehicleGot();
}

// Charges the loan price but unlocks nothing, so onVehicleGot is the sign that the loan went
// through. Too few coins end it quietly, with no trip to the shop.
void ShowVehiclePopUp::Loan() {
    if (car._CarName.empty() || ScoreManager::GetCoinBalance() < car._LoanCoinValue) return;
    Log::Info("VPopup: Loaning car");
    Spend(car._LoanCoinValue);
    onVehicleGot();
}

void ShowVehiclePopUp::Hide() { _popup->SetActive(false); }

void ShowVehiclePopUp::LoadShopMenu() { Scenes::Load("Menu"); }

void NewCarUnlocked::Describe(Type<NewCarUnlocked>& type) {
    type.Field("popup1", &NewCarUnlocked::popup1)
        .Field("popup2", &NewCarUnlocked::popup2)
        .Field("CarPos_Ros", &NewCarUnlocked::CarPos_Ros, Required)
        .Field("NewCarCoinsText", &NewCarUnlocked::NewCarCoinsText)
        .Method("OK", &NewCarUnlocked::OK)
        .Method("DriveNow", &NewCarUnlocked::DriveNow)
        .Method("ForceDisplayCar", &NewCarUnlocked::ForceDisplayCar)
        .Method("Home", &NewCarUnlocked::Home)
        .Method("StartLevel", &NewCarUnlocked::StartLevel);
}

// A second copy removes its own object and returns before touching instance, so the first stays in
// charge.
void NewCarUnlocked::OnCreate() {
    if (instance) {
        Owner().Destroy();
        return;
    }
    instance = this;
}

void NewCarUnlocked::OnStart() {
    // The end screen's canvas steps aside while the offer shows, when there is one.
    interimCanvas = Object::Find("InterimCanvas");
    if (interimCanvas) interimCanvas->SetActive(false);
    if (popup1) popup1->SetActive(GameConstants::popupNumber == 1);
    if (popup2) popup2->SetActive(GameConstants::popupNumber == 2);
    const CarDynamicData* catalogue = CarDynamicData::carDynamicData.Get();
    if (!catalogue || catalogue->SortedDynamicCars.empty()) return;
    const auto& cars = catalogue->SortedDynamicCars;
    // Turns a garage number into a list index: when entry 4 has garage number 7 and the pop-up
    // number is 7, the index becomes 4. With no match the earlier index stays; a repeated number
    // gives the last match.
    for (size_t i = 0; i < cars.size(); ++i)
        if (cars[i]._CarNumbInGarage == VeskGameConstants::CarUnlockPopUpNumber())
            CarNoToinstantiate = static_cast<int>(i);
    Display(CarNoToinstantiate);
    if (NewCarCoinsText)
        NewCarCoinsText->SetText(
            garage::Tr("Garage.NewCar.Price", cars[static_cast<size_t>(CarNoToinstantiate)]._CoinValue));
}

// The old model goes first, so an index out of range or a missing template leaves the stand empty.
void NewCarUnlocked::Display(int index) {
    if (CarToDisplay) CarToDisplay->Destroy();
    CarToDisplay = nullptr;
    const CarDynamicData* catalogue = CarDynamicData::carDynamicData.Get();
    if (!catalogue || index < 0 || index >= static_cast<int>(catalogue->SortedDynamicCars.size())) return;
    const _DynamicCarProperties& record = catalogue->SortedDynamicCars[static_cast<size_t>(index)];
    const Ref<Object> carTemplate =
        Resources::LoadTemplate(std::string(LevelPackManager::TemplateFolder) + record._CarName);
    if (!carTemplate) return;
    Object& car = carTemplate->Instantiate(CarPos_Ros->Position(), CarPos_Ros->Rotation());
    StillModel(car);
    car.SetActive(true);
    if (const Ref<Object> inside = car.FindChild("Interior")) inside->SetActive(false);
    const bool big = record._CarCategory == VehicleCategory::BUS || record._CarCategory == VehicleCategory::TRUCKS;
    // Buses and trucks are shrunk more than other cars: a length of 12 at scale 1 shows as 2.4,
    // and a length of 4 at 0.3 as 1.2.
    car.SetLocalScale(Vec3(big ? 0.2f : 0.3f));
    CarToDisplay = &car;
}

void NewCarUnlocked::ForceDisplayCar() {
    Display(forced_CarNumb);
    const CarDynamicData* catalogue = CarDynamicData::carDynamicData.Get();
    const int count =
        catalogue ? std::min(ForcedDisplayCount, static_cast<int>(catalogue->SortedDynamicCars.size())) : 0;
    // The wrap uses the smaller of 25 and the list size: 10 cars go from 9 to 0, 40 cars from 24
    // to 0. An empty list gives 0 and avoids a remainder by zero.
    forced_CarNumb = count > 0 ? (forced_CarNumb + 1) % count : 0;
}

void NewCarUnlocked::DriveNow() {
    const CarDynamicData* catalogue = CarDynamicData::carDynamicData.Get();
    if (!catalogue || CarNoToinstantiate >= static_cast<int>(catalogue->SortedDynamicCars.size())) return;
    const _DynamicCarProperties& record = catalogue->SortedDynamicCars[static_cast<size_t>(CarNoToinstantiate)];
    // The car is had for its price or not at all.
    if (ScoreManager::GetCoinBalance() < record._CoinValue) return;
    ScoreManager::UpdateCoinBalance(-record._CoinValue);
    Prefs::SetInt(std::string(KeyPrefixes::KEY_ISCARUNLOCKED) + record._CarName, 1);
    Prefs::Save();
    VeskGameConstants::CarUnlockBlip.Set(false);
}

void NewCarUnlocked::Home() {
    if (const Ref<LevelEnd> screen = Object::FindOfType<LevelEnd>()) screen->Home();
}

// Both scenes are looked up before either loads, so a wrong level name does not leave the loading
// scene up alone.
void NewCarUnlocked::StartLevel(std::string levelNo) {
    if (!Scenes::Exists("Loading") || !Scenes::Exists(levelNo)) {
        Log::Info("No scene {} to start", levelNo);
        return;
    }
    Scenes::Load("Loading", LoadMode::Additive);
    Log::Info("added loading scene");
    // The delay lets the loading scene come up first. levelNo is captured by value because the
    // parameter is gone when this runs.
    Delay("StartLevel", 0.1f, [levelNo] { Scenes::Load(levelNo, LoadMode::Additive); });
}

void NewCarUnlocked::OK() {
    Time::SetScale(1);
    if (interimCanvas) interimCanvas->SetActive(true);
    // The car was placed without a parent, so destroying the owner would not remove it.
    if (CarToDisplay) CarToDisplay->Destroy();
    Owner().Destroy();
    VeskGameConstants::CarUnlockBlip.Set(true);
}

}  // namespace kerbside
