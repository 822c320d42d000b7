#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "game/state/GameEnums.h"

namespace kerbside {

class Image;
class RawImage;
class Text;

/// What the chapter screen's download panel was filled in for; the screen itself never reads it.
enum class DOWNLOAD_ASSET_TYPE { PACK_1, ASSET_TYPE_NONE };

/// The older chapter-select screen ("ChapterSelect"): unlock, congratulation and update popups for free drive,
/// challenges, night and seasons, six cross-promotion tiles, and buttons to the garage, the older shop, settings and
/// the older level-select screens. Only its own buttons lead here and away.
class ChapterSelect : public Component {
public:
    static void Describe(Type<ChapterSelect>& type);

    static inline Ref<ChapterSelect> _inst;
    static inline bool HasAskedForPermission = false;
    static constexpr int PromotionTiles = 6;
    static constexpr int CarsForTheGarage = 34;  ///< the garage opens once the catalogue holds more

    void ShowUpdatePopup();
    void UpdateNow();
    void UpdateLater();
    void OpenChapter();
    void OpenAcademy();
    void OpenSeasons();
    void BacktoIntro();
    void OpenStore();
    void OpenSettings();
    void Garage();
    void CheckGarageLoadProgressCancel();
    void BackFromFreeMode();
    void RequestPermission();
    void OnGameCenter();
    /// Opens the address kept for tile 1..6, when it is a web or store address.
    void PromoClick(int tile);
    void promoClick1() { PromoClick(1); }
    void promoClick2() { PromoClick(2); }
    void promoClick3() { PromoClick(3); }
    void promoClick4() { PromoClick(4); }
    void promoClick5() { PromoClick(5); }
    void promoClick6() { PromoClick(6); }
    void UnlockNowUnlocked();
    void ChallengeUnlockedNowUnlocked();
    void ChallengeUnlockedNowUnlockedNight();
    void SeasonsUnlockedNowUnlocked();
    void LaterUnlocked() { HidePopup(FreeDriveUnLockedPopUp); }
    void ChallengeLaterUnlocked() { HidePopup(ChallengeUnLockedPopUp); }
    void LaterUnlockedNight() { HidePopup(NightUnLockedPopUp); }
    void ChallengeLaterUnlockedNight() { HidePopup(NightUnLockedPopUp); }
    void LaterUnlockedSeasons() { HidePopup(SeasonsUnLockedPopUp); }
    void LaterLocked() { HidePopup(FreeDriveLockedPopUp); }
    void ChallegneLaterLocked() { HidePopup(ChallengeLockedPopUp); }
    void NightLaterLocked() { HidePopup(NightLockedPopUp); }
    void SeasonsLaterLocked() { HidePopup(SeasonsLockedPopUp); }
    void LaterCongrats() { HidePopup(CongratsPopUp); }
    void ChallengeLaterCongrats() { HidePopup(ChallengeCongratsPopUp); }
    void NightLaterCongrats() { HidePopup(NightCongratsPopUp); }
    void SeasonsLaterCongrats() { HidePopup(SeasonsCongratsPopUp); }
    void StoreLocked();
    void ChallengeStoreLocked();
    void StartFreeMode();
    void ChallengeDriveNowCongrats();
    void ChallengeDriveNowCongratsNight();
    void SeasonsDriveNowCongrats();
    void StartFreeModeScene(std::string scene);
    /// Hides the object the scene names; the many Later buttons of the popups wire this.
    void HidePopup(Ref<Object> popup);
    void LoadScene(std::string scene);
    static bool GetLoadedSceneByName(const std::string& name);
    /// The promotion tiles' pictures that were found and could be read.
    int ShowPromotionPictures();

    Ref<Text> coinBalance;
    /// The screen's character, smiling, in the location question.
    Ref<Image> CharacterImginPermission;
    Asset<Sprite> happyFace;
    Ref<Object> permissionPopup, updateGamePopup, freeModeSelectPanel, GarageLoadingPopup;
    std::vector<Ref<RawImage>> alsoPlayImg;
    Ref<Object> FreeDriveLockedPopUp, FreeDriveUnLockedPopUp, CongratsPopUp, ChallengeLockedPopUp,
        ChallengeUnLockedPopUp, ChallengeCongratsPopUp, NightLockedPopUp, NightUnLockedPopUp, NightCongratsPopUp,
        SeasonsLockedPopUp, SeasonsUnLockedPopUp, SeasonsCongratsPopUp;
    /// The game's own store page, for the update popup.
    std::string storeAddress = "https://play.google.com/store/apps/details?id=com.kerbside.driving";
    DOWNLOAD_ASSET_TYPE assetType = DOWNLOAD_ASSET_TYPE::ASSET_TYPE_NONE;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void Unlock(std::string_view key, std::initializer_list<Ref<Object>> hidden, const Ref<Object>& congrats);
    void AskForLocation();
    void ShowHappyFace();
    Task WaitForTheCatalogue();
    Task LoadLater(std::string scene, bool additive);
};

/// A chapter badge on the older chapter screen: its stars, or its lock and the stars it needs.
class ChapterStatus : public Component {
public:
    static void Describe(Type<ChapterStatus>& type);
    void HideToast();

    std::string playerprefs_name;
    Ref<Object> lockImage, starImage, toast, lockStatus, lockStar;
    std::vector<Ref<Text>> lockcondition;
    int totalStarsForThisChapter = 60;
    int _totalstars = 0;
    int stars_required = 0;
    int Stars_achived = 0;
    bool isLicence = false;

private:
    void OnStart() override;
    void SetCondition(size_t line, const std::string& text);
};

/// The older mode buttons: each opens its level list behind a loading screen.
class Chapters : public Component {
public:
    static void Describe(Type<Chapters>& type);
    void Parking() { Open("Parking Levels"); }
    void Racing() { Open("Racing Levels"); }
    void TimeTrial() { Open("Time Trial"); }
    void Settings() {}

private:
    static void Open(const std::string& scene);
};

/// The older chapter screen's doodles: each picture takes its sprite at its own size.
class DoodleManager : public Component {
public:
    static void Describe(Type<DoodleManager>& type);

    std::vector<Ref<Image>> images;
    std::vector<Asset<Sprite>> sprites;

private:
    void OnStart() override;
};

/// A chapter's older data: its cities, its intro texts and the cars it takes.
struct ChapterConfig {
    struct CharIntroSettings {
        std::string IntroText;
        int AnimNo = 0;
    };

    std::string name;
    int cityIndex = 0;
    Asset<Sprite> ChapterPopupImage;
    int UnlockXP = 0, UnlockCoins = 0;
    /// The car template the chapter is driven with when none is chosen.
    std::string DefaultVehiclePrefab;
    VehicleCategory _vehicleCategory = VehicleCategory::SUV;
    std::vector<CharIntroSettings> IntroSettings = std::vector<CharIntroSettings>(20);
    std::string FirstDamageText, LastDamageText;
    std::vector<std::string> _environmentScenes, _City1Scenes, _City2Scenes, _ITSLevels;

    std::string GetCityScene(int levelNo);
    bool isITS(int levelNo) const;
    std::string GetIntroTexts(int levelNo) const;
    int GetIntroAnimNo(int levelNo) const;
    bool isVehicleCategory(VehicleCategory category) const;

private:
    bool Names(const std::string& scene, int levelNo) const;
};

/// Keeps one placeholder object alive across scenes; nothing else.
class LevelPNS : public Component {
public:
    static void Describe(Type<LevelPNS>& type);
    static inline Ref<LevelPNS> instance;
    Ref<Object> pnsObj;

private:
    void OnCreate() override;
};

}  // namespace kerbside
