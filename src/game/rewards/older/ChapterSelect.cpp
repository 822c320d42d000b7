/*
 * Runs an older chapter menu and the pieces around it: badges, mode buttons, doodles and
 * per-chapter lookups. On start the screen goes through its update popup, coin balance, location
 * question and promotion pictures; after that it answers button calls, which mostly load a scene
 * or show and hide a popup. The wait for the car catalogue and the delayed scene loads run as
 * tasks started by the component. Unlocks and the record of having asked for the location go into
 * Prefs, and a badge reads its own key from there when it starts.
 */
#include "game/rewards/older/ChapterSelect.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Alerts.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/Links.h"
#include "engine/platform/Network.h"
#include "engine/platform/Permissions.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/CarDynamicData.h"
#include "game/framework/objects/PersistentInstance.h"
#include "game/results/ResultEvents.h"
#include "game/services/DynamicAlsoPlay.h"
#include "game/services/GameServicesHelper.h"
#include "game/services/GooglePlus.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

constexpr std::string_view LocationPermission = "android.permission.ACCESS_COARSE_LOCATION";
constexpr std::string_view ArtFolder = "art/";
constexpr float PixelsPerUnit = 100;

// An empty reference is skipped, so a popup or badge part that was left unset in the scene does no
// harm to the callers below.
void SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

void NoInternetAlert() {
    Alerts::Show({"NO INTERNET CONNECTION.", "YOU ARE NOT CONNECTED TO INTERNET. TRY AGAIN LATER.", {"OK"}, nullptr});
}

// A catalogue that does not exist yet counts as 0 cars, so the garage button waits for it just as
// it does for one that is still filling.
size_t CatalogueCars() {
    return CarDynamicData::carDynamicData ? CarDynamicData::carDynamicData->SortedDynamicCars.size() : 0;
}

}  // namespace

// The strings are the names the members are registered under, so renaming a C++ member must leave
// its string alone. Two method names have no function of their own: "BacktoAcademy" runs
// BacktoIntro and "DriveNowCongrats" runs StartFreeMode.
void ChapterSelect::Describe(Type<ChapterSelect>& type) {
    type.Field("coinBalance", &ChapterSelect::coinBalance)
        .Field("permissionPopup", &ChapterSelect::permissionPopup)
        .Field("updateGamePopup", &ChapterSelect::updateGamePopup)
        .Field("freeModeSelectPanel", &ChapterSelect::freeModeSelectPanel)
        .Field("GarageLoadingPopup", &ChapterSelect::GarageLoadingPopup)
        .Field("alsoPlayImg", &ChapterSelect::alsoPlayImg)
        .Field("FreeDriveLockedPopUp", &ChapterSelect::FreeDriveLockedPopUp)
        .Field("FreeDriveUnLockedPopUp", &ChapterSelect::FreeDriveUnLockedPopUp)
        .Field("CongratsPopUp", &ChapterSelect::CongratsPopUp)
        .Field("ChallengeLockedPopUp", &ChapterSelect::ChallengeLockedPopUp)
        .Field("ChallengeUnLockedPopUp", &ChapterSelect::ChallengeUnLockedPopUp)
        .Field("ChallengeCongratsPopUp", &ChapterSelect::ChallengeCongratsPopUp)
        .Field("NightLockedPopUp", &ChapterSelect::NightLockedPopUp)
        .Field("NightUnLockedPopUp", &ChapterSelect::NightUnLockedPopUp)
        .Field("NightCongratsPopUp", &ChapterSelect::NightCongratsPopUp)
        .Field("SeasonsLockedPopUp", &ChapterSelect::SeasonsLockedPopUp)
        .Field("SeasonsUnLockedPopUp", &ChapterSelect::SeasonsUnLockedPopUp)
        .Field("SeasonsCongratsPopUp", &ChapterSelect::SeasonsCongratsPopUp)
        .Field("storeAddress", &ChapterSelect::storeAddress)
        .Field("CharacterImginPermission", &ChapterSelect::CharacterImginPermission)
        .Field("assetType", &ChapterSelect::assetType)
        .Method("ShowUpdatePopup", &ChapterSelect::ShowUpdatePopup)
        .Method("UpdateNow", &ChapterSelect::UpdateNow)
        .Method("UpdateLater", &ChapterSelect::UpdateLater)
        .Method("OpenChapter", &ChapterSelect::OpenChapter)
        .Method("OpenAcademy", &ChapterSelect::OpenAcademy)
        .Method("OpenSeasons", &ChapterSelect::OpenSeasons)
        .Method("BacktoIntro", &ChapterSelect::BacktoIntro)
        .Method("BacktoAcademy", &ChapterSelect::BacktoIntro)
        .Method("OpenStore", &ChapterSelect::OpenStore)
        .Method("OpenSettings", &ChapterSelect::OpenSettings)
        .Method("Garage", &ChapterSelect::Garage)
        .Method("CheckGarageLoadProgressCancel", &ChapterSelect::CheckGarageLoadProgressCancel)
        .Method("BackFromFreeMode", &ChapterSelect::BackFromFreeMode)
        .Method("RequestPermission", &ChapterSelect::RequestPermission)
        .Method("OnGameCenter", &ChapterSelect::OnGameCenter)
        .Method("PromoClick", &ChapterSelect::PromoClick)
        .Method("promoClick1", &ChapterSelect::promoClick1)
        .Method("promoClick2", &ChapterSelect::promoClick2)
        .Method("promoClick3", &ChapterSelect::promoClick3)
        .Method("promoClick4", &ChapterSelect::promoClick4)
        .Method("promoClick5", &ChapterSelect::promoClick5)
        .Method("promoClick6", &ChapterSelect::promoClick6)
        .Method("LaterUnlocked", &ChapterSelect::LaterUnlocked)
        .Method("ChallengeLaterUnlocked", &ChapterSelect::ChallengeLaterUnlocked)
        .Method("LaterUnlockedNight", &ChapterSelect::LaterUnlockedNight)
        .Method("ChallengeLaterUnlockedNight", &ChapterSelect::ChallengeLaterUnlockedNight)
        .Method("LaterUnlockedSeasons", &ChapterSelect::LaterUnlockedSeasons)
        .Method("LaterLocked", &ChapterSelect::LaterLocked)
        .Method("ChallegneLaterLocked", &ChapterSelect::ChallegneLaterLocked)
        .Method("NightLaterLocked", &ChapterSelect::NightLaterLocked)
        .Method("SeasonsLaterLocked", &ChapterSelect::SeasonsLaterLocked)
        .Method("LaterCongrats", &ChapterSelect::LaterCongrats)
        .Method("ChallengeLaterCongrats", &ChapterSelect::ChallengeLaterCongrats)
        .Method("NightLaterCongrats", &ChapterSelect::NightLaterCongrats)
        .Method("SeasonsLaterCongrats", &ChapterSelect::SeasonsLaterCongrats)
        .Method("ChallengeDriveNowCongrats", &ChapterSelect::ChallengeDriveNowCongrats)
        .Method("ChallengeDriveNowCongratsNight", &ChapterSelect::ChallengeDriveNowCongratsNight)
        .Method("SeasonsDriveNowCongrats", &ChapterSelect::SeasonsDriveNowCongrats)
        .Method("UnlockNowUnlocked", &ChapterSelect::UnlockNowUnlocked)
        .Method("ChallengeUnlockedNowUnlocked", &ChapterSelect::ChallengeUnlockedNowUnlocked)
        .Method("ChallengeUnlockedNowUnlockedNight", &ChapterSelect::ChallengeUnlockedNowUnlockedNight)
        .Method("SeasonsUnlockedNowUnlocked", &ChapterSelect::SeasonsUnlockedNowUnlocked)
        .Method("StoreLocked", &ChapterSelect::StoreLocked)
        .Method("ChallengeStoreLocked", &ChapterSelect::ChallengeStoreLocked)
        .Method("DriveNowCongrats", &ChapterSelect::StartFreeMode)
        .Method("StartFreeMode", &ChapterSelect::StartFreeMode)
        .Method("StartFreeModeScene", &ChapterSelect::StartFreeModeScene)
        .Method("HidePopup", &ChapterSelect::HidePopup)
        .Method("LoadScene", &ChapterSelect::LoadScene);
}

// The first screen to arrive takes the shared reference; a later one leaves it alone as long as it
// is set.
void ChapterSelect::OnCreate() {
    if (!_inst) _inst = this;
}

void ChapterSelect::OnStart() {
    ShowUpdatePopup();
    // Fills in the coin balance at once instead of leaving the scene's own text until the first
    // frame.
    OnFrame();
    ShowHappyFace();
    AskForLocation();
    if (Scenes::IsLoaded("Pause")) Scenes::Unload("Pause");
    // Time runs at normal speed from here on, whether or not a pause scene was still loaded and
    // whatever scale the previous scene left behind.
    Time::SetScale(1);
    ShowPromotionPictures();
}

// The balance is read anew each frame, so coins spent or won while another scene lies on top show
// up without any event.
void ChapterSelect::OnFrame() {
    if (coinBalance) coinBalance->SetText(std::to_string(ScoreManager::GetCoinBalance()));
}

// For an object named "Ann" the path is "art/Char/Ann_happy". Renaming the scene object therefore
// changes which picture is looked for; without a match the popup keeps the picture it has.
void ChapterSelect::ShowHappyFace() {
    // The screen's object names its character's picture.
    const Asset<Texture> texture = Resources::Load<Texture>(std::string(ArtFolder) + "Char/" + Name() + "_happy");
    if (!texture) return Log::Info("The chapter screen has no smiling picture for \"{}\"", Name());
    happyFace = Asset<Sprite>::Make(Sprite{.texture = texture, .pixelsPerUnit = PixelsPerUnit});
    if (CharacterImginPermission) CharacterImginPermission->SetSprite(happyFace);
}

// Opens the game's own question, not the system's; that one follows from RequestPermission. The
// first time ever, the Prefs key is missing and the question is shown. Later it is shown only if
// the platform advises an explanation and it has not been shown in this run: HasAskedForPermission
// is static, so coming back to the screen does not repeat it.
void ChapterSelect::AskForLocation() {
    if (Permissions::IsGranted(LocationPermission)) return;
    if (!Prefs::Has("LocationPermissionAsked")) {
        Prefs::SetInt("LocationPermissionAsked", 1);
        HasAskedForPermission = true;
        SetActive(permissionPopup, true);
    } else if (Permissions::ShouldExplain(LocationPermission) && !HasAskedForPermission) {
        HasAskedForPermission = true;
        SetActive(permissionPopup, true);
    }
}

int ChapterSelect::ShowPromotionPictures() {
    // Each picture is taken on its own: a missing or damaged one leaves its tile as the scene drew it.
    int shown = 0;
    // Tiles count from 1 and the vector from 0, so tile 6 uses element 5. The second bound lets a
    // scene have fewer than six tiles.
    for (int tile = 1; tile <= PromotionTiles && tile <= static_cast<int>(alsoPlayImg.size()); ++tile) {
        const std::string file = DynamicAlsoPlay::ImageFile(tile);
        if (!DataFiles::Exists(file) || !alsoPlayImg[static_cast<size_t>(tile - 1)]) continue;
        const Result<std::string> bytes = DataFiles::Read(file);
        // A failed read is passed on as a failed texture, so the one check below covers both an
        // unreadable file and bytes that are no picture.
        Result<Asset<Texture>> texture = bytes ? Texture::Decode(*bytes) : Failure{bytes.Error()};
        if (!texture) {
            Log::Info("Promotion picture {} cannot be shown: {}", tile, texture.Error());
            continue;
        }
        alsoPlayImg[static_cast<size_t>(tile - 1)]->SetTexture(*texture);
        ++shown;
    }
    return shown;
}

// The popup opens for an outdated game while the counter stands at 0, 1 or 2, and no longer from 3
// on. The counter rises with each call, also when the game is up to date and nothing was shown, so
// it counts visits rather than popups.
void ChapterSelect::ShowUpdatePopup() {
    if (VeskGameConstants::ApplicationVersion() < VeskGameConstants::LatestAppVersion() &&
        VeskGameConstants::TimesUpdatePopupShown() <= 2)
        SetActive(updateGamePopup, true);
    VeskGameConstants::TimesUpdatePopupShown.Set(VeskGameConstants::TimesUpdatePopupShown() + 1);
}

// The popup closes even when the store page could not be opened; the failure only reaches the log.
void ChapterSelect::UpdateNow() {
    if (!Links::Open(storeAddress)) Log::Info("The store page cannot be opened: {}", storeAddress);
    SetActive(updateGamePopup, false);
}

void ChapterSelect::UpdateLater() { SetActive(updateGamePopup, false); }
void ChapterSelect::OpenChapter() { Scenes::Load("LevelSelect"); }
void ChapterSelect::OpenAcademy() { Scenes::Load("ChapterSelect"); }
void ChapterSelect::OpenSeasons() { Scenes::Load("LevelSelect_Seasons"); }
void ChapterSelect::BacktoIntro() { Scenes::Load("Intro"); }
// The store and the settings load additively, so this screen stays loaded beneath them with its
// state and running tasks.
void ChapterSelect::OpenStore() { Scenes::Load("Store", LoadMode::Additive); }
void ChapterSelect::OpenSettings() { Scenes::Load("Settings", LoadMode::Additive); }
void ChapterSelect::BackFromFreeMode() { SetActive(freeModeSelectPanel, false); }
void ChapterSelect::HidePopup(Ref<Object> popup) { SetActive(popup, false); }
void ChapterSelect::LoadScene(std::string scene) { Scenes::Load(scene); }
bool ChapterSelect::GetLoadedSceneByName(const std::string& name) { return Scenes::IsLoaded(name); }

// With CarsForTheGarage at 34, a catalogue of 35 cars opens the garage at once, while one of 34
// shows the loading popup and starts the wait.
void ChapterSelect::Garage() {
    if (CatalogueCars() > CarsForTheGarage) {
        Scenes::Load("Garage");
        return;
    }
    SetActive(GarageLoadingPopup, true);
    Start(WaitForTheCatalogue());
}

// Looks once a second and has no time limit: it ends when the catalogue is large enough or when
// CheckGarageLoadProgressCancel stops it. The first look comes after a second, since Garage has
// just checked.
Task ChapterSelect::WaitForTheCatalogue() {
    for (;;) {
        co_await Seconds(1);
        if (CatalogueCars() <= CarsForTheGarage) continue;
        Scenes::Load("Garage");
        SetActive(GarageLoadingPopup, false);
        co_return;
    }
}

void ChapterSelect::CheckGarageLoadProgressCancel() {
    // The wait has to end along with the popup; otherwise the garage would still open later, after
    // the player had cancelled. StopTasks names no single task, so it is not limited to the
    // catalogue wait.
    StopTasks();
    SetActive(GarageLoadingPopup, false);
}

// The popup is closed first and the system's question follows half a second later, so the two do
// not appear together. The result is not listened for: the callback is null.
void ChapterSelect::RequestPermission() {
    SetActive(permissionPopup, false);
    Delay("RequestPermission", 0.5f, [] { Permissions::Request(LocationPermission, nullptr); });
}

void ChapterSelect::OnGameCenter() {
    if (!Network::IsReachable()) return NoInternetAlert();
    if (GameServicesHelper::isAuthenticated()) return GameServicesHelper::showAchievements();
    // Set before signing in starts, so that the wish to see the achievements is already on record
    // whenever the sign-in finishes.
    GameServicesHelper::shouldShowAchievement = true;
    GameServicesHelper::authenticate();
}

// Tile 3 reads the key "also_play_click_url_3"; with no such key the game's own store page is
// used. Numbers outside 1 to 6 are dropped before a key is built.
void ChapterSelect::PromoClick(int tile) {
    if (!Network::IsReachable()) return NoInternetAlert();
    if (tile < 1 || tile > PromotionTiles) return;
    // The address comes from remote data: only web and store addresses are opened, never through a shell.
    const std::string address = Prefs::GetString("also_play_click_url_" + std::to_string(tile), storeAddress);
    // The order matters: Open is reached only for an address that has passed IsOpenable.
    if (!Links::IsOpenable(address) || !Links::Open(address))
        Log::Info("Promotion {} has no address that can be opened: {}", tile, address);
}

// Shared by the four unlock buttons. The key is written and saved before any popup changes, so the
// unlock is already stored when the congratulation appears. Both the locked and the unlocked popup
// are hidden because either may have led here. It does not check a price or a condition; that is
// up to whoever shows the button.
void ChapterSelect::Unlock(std::string_view key, std::initializer_list<Ref<Object>> hidden,
                           const Ref<Object>& congrats) {
    Prefs::SetInt(key, 1);
    Prefs::Save();
    for (const Ref<Object>& popup : hidden) SetActive(popup, false);
    SetActive(congrats, true);
    OnFrame();
}

void ChapterSelect::UnlockNowUnlocked() {
    Unlock("IsFreeDriveUnlocked", {FreeDriveUnLockedPopUp, FreeDriveLockedPopUp}, CongratsPopUp);
}
void ChapterSelect::ChallengeUnlockedNowUnlocked() {
    Unlock("IsChallengesUnlocked", {ChallengeUnLockedPopUp, ChallengeLockedPopUp}, ChallengeCongratsPopUp);
}
void ChapterSelect::ChallengeUnlockedNowUnlockedNight() {
    Unlock("IsNightUnlocked", {NightUnLockedPopUp, NightLockedPopUp}, NightCongratsPopUp);
}
void ChapterSelect::SeasonsUnlockedNowUnlocked() {
    Unlock("IsSeasonsUnlocked", {SeasonsUnLockedPopUp, SeasonsLockedPopUp}, SeasonsCongratsPopUp);
}

// The popups are closed first because the store loads on top of this screen, which would otherwise
// still show them when the store is left.
void ChapterSelect::StoreLocked() {
    for (const Ref<Object>& popup : {FreeDriveLockedPopUp, FreeDriveUnLockedPopUp, CongratsPopUp})
        SetActive(popup, false);
    OpenStore();
}

// Serves both the challenge and the night popups, so it closes all six; hiding one that is not
// open changes nothing.
void ChapterSelect::ChallengeStoreLocked() {
    for (const Ref<Object>& popup : {ChallengeLockedPopUp, ChallengeUnLockedPopUp, ChallengeCongratsPopUp,
                                     NightLockedPopUp, NightUnLockedPopUp, NightCongratsPopUp})
        SetActive(popup, false);
    OpenStore();
}

void ChapterSelect::StartFreeMode() {
    Log::Info("added loading scene");
    Start(LoadLater("LevelSelect_FreeMode", false));
}

void ChapterSelect::ChallengeDriveNowCongrats() { Scenes::Load("LevelSelect_missions"); }
void ChapterSelect::ChallengeDriveNowCongratsNight() { Scenes::Load("LevelSelect_night"); }
void ChapterSelect::SeasonsDriveNowCongrats() { Scenes::Load("LevelSelect_Seasons"); }

// The loading scene is put on top first, and the wanted scene follows after LoadLater's short
// pause. Both are additive, so this screen is not replaced by either of them.
void ChapterSelect::StartFreeModeScene(std::string scene) {
    Scenes::Load("Loading", LoadMode::Additive);
    Start(LoadLater(std::move(scene), true));
}

// The name is taken by value because the task outlives the call: a reference could point to a
// string that is gone once the 0.1 s pause is over.
Task ChapterSelect::LoadLater(std::string scene, bool additive) {
    co_await Seconds(0.1f);
    Scenes::Load(scene, additive ? LoadMode::Additive : LoadMode::Single);
}

void ChapterStatus::Describe(Type<ChapterStatus>& type) {
    type.Field("playerprefs_name", &ChapterStatus::playerprefs_name)
        .Field("lockImage", &ChapterStatus::lockImage)
        .Field("starImage", &ChapterStatus::starImage)
        .Field("toast", &ChapterStatus::toast)
        .Field("lockStatus", &ChapterStatus::lockStatus)
        .Field("lockStar", &ChapterStatus::lockStar)
        .Field("lockcondition", &ChapterStatus::lockcondition)
        .Field("totalStarsForThisChapter", &ChapterStatus::totalStarsForThisChapter)
        .Field("stars_required", &ChapterStatus::stars_required)
        .Field("Stars_achived", &ChapterStatus::Stars_achived)
        .Field("isLicence", &ChapterStatus::isLicence)
        .Field("_totalstars", &ChapterStatus::_totalstars)
        .Method("HideToast", &ChapterStatus::HideToast);
}

void ChapterStatus::SetCondition(size_t line, const std::string& text) {
    if (line < lockcondition.size() && lockcondition[line]) lockcondition[line]->SetText(text);
}

void ChapterStatus::OnStart() {
    const std::string stars = std::to_string(Stars_achived) + "/" + std::to_string(totalStarsForThisChapter);
    // A licence badge shows just its stars, such as "12/60", and leaves its lock, star and toast
    // objects as the scene set them.
    if (isLicence) return SetCondition(0, stars);
    // Only the value 1 counts as unlocked; a missing key is handled as whatever GetInt gives by
    // default. The state is read once, so an unlock made while the badge is on screen does not
    // change it.
    if (Prefs::GetInt(playerprefs_name) == 1) {
        SetActive(lockImage, false);
        SetCondition(0, stars);
        SetActive(starImage, true);
        SetActive(lockStar, false);
        if (playerprefs_name == "unlockFree") SetActive(lockStatus, false);
    } else {
        SetActive(lockImage, true);
        SetActive(starImage, false);
        SetCondition(1, "NEED " + std::to_string(stars_required));
        SetCondition(0, std::to_string(stars_required));
        SetActive(lockStar, true);
    }
    SetActive(toast, false);
}

void ChapterStatus::HideToast() { SetActive(toast, false); }

void Chapters::Describe(Type<Chapters>& type) {
    type.Method("Parking", &Chapters::Parking)
        .Method("Racing", &Chapters::Racing)
        .Method("TimeTrial", &Chapters::TimeTrial)
        .Method("Settings", &Chapters::Settings);
}

// The loading scene is requested first so that it covers the screen while the level list comes in.
void Chapters::Open(const std::string& scene) {
    Scenes::Load("Loading", LoadMode::Additive);
    Scenes::Load(scene);
}

void DoodleManager::Describe(Type<DoodleManager>& type) {
    type.Field("images", &DoodleManager::images).Field("sprites", &DoodleManager::sprites);
}

void DoodleManager::OnStart() {
    LogEvent("select_content", {{"content_name", VeskGameConstants::ChapterPlayed()}, {"chapter_state", "unlocked"}});
    // Pictures and sprites are paired by position and the shorter list sets the end: with 5
    // pictures and 3 sprites the last two pictures stay as they are.
    for (size_t at = 0; at < images.size() && at < sprites.size(); ++at) {
        if (!images[at]) continue;
        images[at]->SetSprite(sprites[at]);
        // Has to come after SetSprite, since the native size is that of the sprite the picture
        // holds.
        images[at]->SetNativeSize();
    }
}

// Compares the whole name, so level 1 does not match a scene ending in "_Level_12". Both
// spellings, "_Level_" and "_level_", occur as accepted forms; no other difference in case is
// tolerated.
bool ChapterConfig::Names(const std::string& scene, int levelNo) const {
    const std::string number = std::to_string(levelNo);
    return scene == name + "_Level_" + number || scene == name + "_level_" + number;
}

// Not a plain lookup: it also changes cityIndex. A level found in both lists ends up with city 1,
// as the second loop runs last, and a level found in neither keeps the index from before. If level
// 5 is in _City2Scenes the result is _environmentScenes[1], or an empty string when only one
// environment is listed.
std::string ChapterConfig::GetCityScene(int levelNo) {
    for (const std::string& scene : _City1Scenes)
        if (Names(scene, levelNo)) cityIndex = 0;
    for (const std::string& scene : _City2Scenes)
        if (Names(scene, levelNo)) cityIndex = 1;
    return cityIndex >= 0 && cityIndex < static_cast<int>(_environmentScenes.size())
               ? _environmentScenes[static_cast<size_t>(cityIndex)]
               : std::string();
}

bool ChapterConfig::isITS(int levelNo) const {
    return std::any_of(_ITSLevels.begin(), _ITSLevels.end(),
                       [&](const std::string& scene) { return Names(scene, levelNo); });
}

// Levels count from 1, so level 20 reads entry 19. Level 0 and levels past the list give an empty
// text.
std::string ChapterConfig::GetIntroTexts(int levelNo) const {
    if (levelNo < 1 || levelNo > static_cast<int>(IntroSettings.size())) return {};
    return IntroSettings[static_cast<size_t>(levelNo - 1)].IntroText;
}

// Out of range gives 0, which is also the default of an entry, so the caller cannot tell a missing
// level from one without a number set.
int ChapterConfig::GetIntroAnimNo(int levelNo) const {
    if (levelNo < 1 || levelNo > static_cast<int>(IntroSettings.size())) return 0;
    return IntroSettings[static_cast<size_t>(levelNo - 1)].AnimNo;
}

// A bus is accepted by any chapter, while a bus chapter accepts nothing else. An SUV chapter
// therefore takes every category, and a bus chapter refuses an SUV.
bool ChapterConfig::isVehicleCategory(VehicleCategory category) const {
    return category == VehicleCategory::BUS || _vehicleCategory != VehicleCategory::BUS;
}

void LevelPNS::Describe(Type<LevelPNS>& type) { type.Field("pnsObj", &LevelPNS::pnsObj); }

void LevelPNS::OnCreate() {
    if (!TakePersistentInstance(instance, *this)) return;
}

}  // namespace kerbside
